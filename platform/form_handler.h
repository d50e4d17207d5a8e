#pragma once
// The handler of machine::FormEvents that an event of a control, a menu item
// or a timer reaches, bound in its definition row: the row names the member
// itself (&FormEvents::COINSIN_Click), so the compiler checks that the
// handler exists and takes what the event gives. A handler of a control
// array (line_Click, play_Click) is given the index of the control that
// raised the event. A row whose events reach nothing says kNoHandler. No Qt
// here.
#include <cstdint>
#include "machine/form_events.h"

namespace platform {

class FormHandler {
public:
    using Plain = void (machine::FormEvents::*)();
    using Indexed = void (machine::FormEvents::*)(int16_t index);

    // Implicit, so that a row reads `.click = &FormEvents::COINSIN_Click`.
    constexpr FormHandler(Plain handler) : plain_(handler) {}      // NOLINT(google-explicit-constructor)
    constexpr FormHandler(Indexed handler) : indexed_(handler) {}  // NOLINT(google-explicit-constructor)

    // No handler: the only way to have none, so that a row must say so.
    static constexpr FormHandler none() { return {}; }

    constexpr bool bound() const { return plain_ != nullptr || indexed_ != nullptr; }
    constexpr bool takesIndex() const { return indexed_ != nullptr; }

    // Calls the handler on `events`, with `index` for a control array's;
    // does nothing when there is none.
    void operator()(machine::FormEvents& events, int16_t index) const {
        if (indexed_ != nullptr)
            (events.*indexed_)(index);
        else if (plain_ != nullptr)
            (events.*plain_)();
    }

private:
    constexpr FormHandler() = default;

    Plain plain_ = nullptr;
    Indexed indexed_ = nullptr;
};

inline constexpr FormHandler kNoHandler = FormHandler::none();

}  // namespace platform
