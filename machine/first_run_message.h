#pragma once
// The message shown while no speed has been chosen, at start-up and by every
// press of a play button.
#include <string_view>

namespace machine {

inline constexpr std::string_view kFirstRunTitle = "               DOVRANE'S 243 LINE POKER MACHINE";
inline constexpr std::string_view kFirstRunText =
    "FIRST TIME USAGE   "
    "As you are using this program for the first time you will have to adjust"
    " the speed to suit your machine's speed.";

static_assert(kFirstRunTitle.size() == 47);
static_assert(kFirstRunText.size() == 131);

}  // namespace machine
