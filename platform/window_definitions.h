#pragma once
// The stored definitions of the main window tamblor and every control on it:
// the window is built from these tables, in their order, before its Load
// event runs. Geometry is in twips (15 to the pixel) relative to the client
// area of the control's container. Among siblings a later row lies above an
// earlier one. No Qt here.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include "assets/asset_names.h"
#include "machine/form_events.h"
#include "machine/toolkit.h"
#include "platform/form_handler.h"

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
inline int pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

enum class Kind : uint8_t {
    Image,          // a picture, drawn unscaled at its top left or stretched
    ReelWindow,     // white, with a border, clipping what it holds
    StripPicture,   // the reel's strip picture, moved by the animation
    Cover,          // black diagonal cross-hatching with a black border
    Overlay,        // a cell overlay showing a picture at its top left
    PictureButton,  // a button whose face is a picture
    TextButton,     // a button with a caption
    Label,
    Panel,
    Slider,
    Line,
};

enum class FontKind : uint8_t {
    window,     // the window's font: MS Sans Serif bold, else a plain sans
    lettering,  // Comic Sans MS bold, else Comic Neue
};

struct Rgb {
    uint8_t r, g, b;
    constexpr bool operator==(const Rgb&) const = default;
};

struct FontDef {
    FontKind kind;
    double points;
};

enum class Align : uint8_t { left, centre };

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr double kWindowFontPoints = 8.25;
inline constexpr FontDef kWindowFont{FontKind::window, kWindowFontPoints};

using machine::FormEvents;

// One control. A row names its fields in this order; a field it does not
// name keeps the default here. Those without a default (the name, the kind,
// the box and the Click handler) every row names.
struct ControlDef {
    std::string_view name;
    int16_t index = 0;                       // 0 outside a control array, else 1..
    Kind kind;
    std::string_view container = "tamblor";  // "tamblor", "Picture1", "panspeed", "flasher13" ...
    int32_t left, top, width, height;
    std::string_view caption = "";
    FontDef font = kWindowFont;
    Rgb colour = kBlack;                     // text or drawing colour
    bool visible = true;                     // at start
    std::string_view picture = "";           // picture name (assets/asset_names.h), or empty
    bool autoSize = false;                   // grows to fit its text, keeping its left edge
    bool stretch = false;                    // the picture fills the control
    Align align = Align::left;
    bool opaque = false;                     // a label on the standard control colour
    int16_t reel = 0;                        // a strip picture's reel, 1..5
    FormHandler click;                       // a button pressed, the slider released over it
    FormHandler change = kNoHandler;         // the slider's value changed by the user
};

inline constexpr std::string_view kWindowCaption = "dovrane's 243 liner (ondrel theme)";
inline constexpr int kClientWidth = 9705;   // twips: 647 pixels
inline constexpr int kClientHeight = 7035;  // twips: 469 pixels
inline constexpr Rgb kWindowBackground{192, 192, 192};
inline constexpr Rgb kWindowText{255, 255, 255};

inline constexpr std::array<std::string_view, 2> kLetteringFamilies{"Comic Sans MS", "Comic Neue"};
inline constexpr std::array<std::string_view, 2> kWindowFamilies{"MS Sans Serif", "DejaVu Sans"};

inline constexpr Rgb kGold{192, 192, 0};
inline constexpr Rgb kPanelText{255, 255, 128};
inline constexpr FontDef kTitleFont{FontKind::lettering, 15.75};
inline constexpr FontDef kValueFont{FontKind::lettering, 14.25};
inline constexpr FontDef kSmallLettering{FontKind::lettering, 8.25};

inline constexpr int kReelWindowTop = 1080;
inline constexpr std::array<int32_t, 6> kReelWindowLeft{0, 840, 2460, 4130, 5795, 7475};
inline constexpr int kCellTwips = 1350;

// Pixel sizes of fonts: points at 96 dots to the inch, the design resolution.
inline int fontPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

constexpr ControlDef reelWindow(std::string_view name, int reel) {
    return {.name = name, .kind = Kind::ReelWindow, .left = kReelWindowLeft[static_cast<size_t>(reel)],
            .top = kReelWindowTop, .width = 1350, .height = 4065, .click = kNoHandler};
}
// Shown unscaled: 90 x 2430 pixels, 27 cells, each the picture of the
// symbol the reel's strip picture shows there.
constexpr ControlDef stripPicture(std::string_view name, std::string_view container, int16_t reel) {
    return {.name = name, .kind = Kind::StripPicture, .container = container, .left = 0, .top = 0,
            .width = 1350, .height = 36450, .reel = reel, .click = kNoHandler};
}
constexpr ControlDef cover(int16_t cell, std::string_view container, int32_t top) {
    return {.name = "Shape", .index = cell, .kind = Kind::Cover, .container = container, .left = 0, .top = top,
            .width = 1350, .height = 1320, .visible = false, .click = kNoHandler};
}
constexpr ControlDef overlay(int16_t cell, std::string_view container, int32_t top) {
    return {.name = "flasher", .index = cell, .kind = Kind::Overlay, .container = container, .left = 0,
            .top = top, .width = 1350, .height = 1350, .visible = false, .click = kNoHandler};
}

inline constexpr auto kControls = std::to_array<ControlDef>({
    // The backdrop (648 x 468 pixels) lies behind everything; the frame
    // around the five reel openings is stretched over its space.
    {.name = "backdrop", .kind = Kind::Image, .left = 0, .top = 0, .width = 9720, .height = 7020,
     .picture = ":/pictures/backdrop", .click = kNoHandler},
    {.name = "picscreen", .kind = Kind::Image, .left = 540, .top = 810, .width = 8580, .height = 4635,
     .picture = ":/pictures/picscreen", .stretch = true, .click = kNoHandler},

    // The meter labels are drawn on the window, beneath its child windows.
    {.name = "Label2", .kind = Kind::Label, .left = 1875, .top = 0, .width = 1965, .height = 375,
     .caption = "CREDIT", .font = kTitleFont, .colour = kGold, .click = kNoHandler},
    {.name = "Label3", .kind = Kind::Label, .left = 3975, .top = 0, .width = 1065, .height = 375,
     .caption = "WIN", .font = kTitleFont, .colour = kGold, .click = kNoHandler},
    {.name = "Label4", .kind = Kind::Label, .left = 5925, .top = 0, .width = 2115, .height = 375,
     .caption = "LAST BET", .font = kTitleFont, .colour = kGold, .click = kNoHandler},
    {.name = "PANELBANK", .kind = Kind::Label, .left = 1875, .top = 360, .width = 0, .height = 0,
     .caption = " ", .font = kValueFont, .colour = kGold, .autoSize = true, .click = kNoHandler},
    {.name = "LABWIN", .kind = Kind::Label, .left = 4050, .top = 375, .width = 0, .height = 0,
     .caption = " ", .font = kValueFont, .colour = kGold, .autoSize = true, .click = kNoHandler},
    {.name = "LABLAST", .kind = Kind::Label, .left = 6500, .top = 375, .width = 0, .height = 0,
     .caption = " ", .font = kValueFont, .colour = kGold, .autoSize = true, .click = kNoHandler},

    // The reel windows: strip picture, covers, overlays, bottom to top.
    reelWindow("Picture1", 1),
    stripPicture("reel1", "Picture1", 1),
    overlay(1, "Picture1", -10), overlay(2, "Picture1", 1340), overlay(3, "Picture1", 2690),
    reelWindow("Picture2", 2),
    stripPicture("reel2", "Picture2", 2),
    cover(4, "Picture2", 0), cover(6, "Picture2", 2710),
    overlay(4, "Picture2", -25), overlay(5, "Picture2", 1325), overlay(6, "Picture2", 2675),
    reelWindow("Picture3", 3),
    stripPicture("reel3", "Picture3", 3),
    cover(7, "Picture3", 0), cover(9, "Picture3", 2710),
    overlay(7, "Picture3", -10), overlay(8, "Picture3", 1340), overlay(9, "Picture3", 2690),
    reelWindow("Picture4", 4),
    stripPicture("reel4", "Picture4", 4),
    cover(10, "Picture4", 0), cover(12, "Picture4", 2710),
    overlay(10, "Picture4", -10), overlay(11, "Picture4", 1340), overlay(12, "Picture4", 2690),
    reelWindow("Picture5", 5),
    stripPicture("reel5", "Picture5", 5),
    cover(13, "Picture5", 0), cover(15, "Picture5", 2710),
    overlay(13, "Picture5", 0), overlay(14, "Picture5", 1340), overlay(15, "Picture5", 2690),
    // A hidden line that lies outside its overlay; nothing touches it.
    {.name = "disapear", .index = 6, .kind = Kind::Line, .container = "flasher13", .left = 1440, .top = 0,
     .width = 0, .height = 1350, .visible = false, .click = kNoHandler},

    // Its box reaches 105 twips into the reel windows: above them, the tops
    // of its capitals show (its background is transparent).
    {.name = "pannomoney", .kind = Kind::Label, .left = 1140, .top = 5040, .width = 7455, .height = 375,
     .caption = "Press Coins Button To Gain Credit", .font = kTitleFont, .colour = Rgb{255, 255, 0},
     .visible = false, .align = Align::centre, .click = kNoHandler},

    // The picture buttons under the reels; the caption is a single space:
    // only the face shows.
    {.name = "line", .index = 1, .kind = Kind::PictureButton, .left = 600, .top = 5520, .width = 1400,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/line1",
     .click = &FormEvents::line_Click},
    {.name = "line", .index = 2, .kind = Kind::PictureButton, .left = 2040, .top = 5520, .width = 1400,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/line2",
     .click = &FormEvents::line_Click},
    {.name = "line", .index = 3, .kind = Kind::PictureButton, .left = 3480, .top = 5520, .width = 1395,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/line3",
     .click = &FormEvents::line_Click},
    {.name = "line", .index = 4, .kind = Kind::PictureButton, .left = 4920, .top = 5520, .width = 1395,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/line4",
     .click = &FormEvents::line_Click},
    {.name = "line", .index = 5, .kind = Kind::PictureButton, .left = 6360, .top = 5520, .width = 1395,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/line5",
     .click = &FormEvents::line_Click},
    {.name = "play", .index = 1, .kind = Kind::PictureButton, .left = 600, .top = 6120, .width = 1395,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/play1",
     .click = &FormEvents::play_Click},
    {.name = "play", .index = 2, .kind = Kind::PictureButton, .left = 2040, .top = 6120, .width = 1395,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/play2",
     .click = &FormEvents::play_Click},
    {.name = "play", .index = 3, .kind = Kind::PictureButton, .left = 3480, .top = 6120, .width = 1400,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/play3",
     .click = &FormEvents::play_Click},
    {.name = "play", .index = 4, .kind = Kind::PictureButton, .left = 4920, .top = 6120, .width = 1400,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/play4",
     .click = &FormEvents::play_Click},
    {.name = "play", .index = 5, .kind = Kind::PictureButton, .left = 6360, .top = 6120, .width = 1400,
     .height = 600, .caption = " ", .colour = kWindowText, .picture = ":/pictures/play5",
     .click = &FormEvents::play_Click},
    {.name = "COINSIN", .kind = Kind::PictureButton, .left = 7800, .top = 5520, .width = 1350, .height = 1200,
     .caption = " ", .colour = kWindowText, .picture = ":/pictures/COINSIN",
     .click = &FormEvents::COINSIN_Click},

    // The speed panel.
    {.name = "panspeed", .kind = Kind::Panel, .left = 2820, .top = 1320, .width = 3525, .height = 1365,
     .caption = "<<Faster   Slower>>", .font = FontDef{FontKind::lettering, 12}, .colour = kPanelText,
     .visible = false, .align = Align::centre, .click = kNoHandler},
    {.name = "Slider1", .kind = Kind::Slider, .container = "panspeed", .left = 480, .top = 360, .width = 2775,
     .height = 585, .click = &FormEvents::Slider1_Click, .change = &FormEvents::Slider1_Change},
    {.name = "Label6", .kind = Kind::Label, .container = "panspeed", .left = 540, .top = 960, .width = 2775,
     .height = 225, .caption = " 2     3     4     5     6     7 ", .font = kSmallLettering,
     .colour = kPanelText, .click = kNoHandler},
    {.name = "Label5", .kind = Kind::Label, .container = "panspeed", .left = 480, .top = -720, .width = 2775,
     .height = 255, .caption = "<<<Faster  Slower>>>", .colour = kPanelText, .click = kNoHandler},

    // The display-mode panel.
    {.name = "screenreso", .kind = Kind::Panel, .left = 2880, .top = 1320, .width = 3375, .height = 1455,
     .caption = "Screen Resolution", .font = FontDef{FontKind::lettering, 9.75}, .colour = kPanelText,
     .visible = false, .align = Align::centre, .click = kNoHandler},
    {.name = "SSCommand2", .kind = Kind::TextButton, .container = "screenreso", .left = 60, .top = 360,
     .width = 1545, .height = 435, .caption = "640 X 480(Large)", .font = kSmallLettering,
     .colour = Rgb{0, 0, 255}, .click = &FormEvents::SSCommand2_Click},
    {.name = "SSCommand1", .kind = Kind::TextButton, .container = "screenreso", .left = 1740, .top = 360,
     .width = 1545, .height = 435, .caption = "800 X 600(small)", .font = kSmallLettering,
     .colour = Rgb{0, 0, 255}, .click = &FormEvents::SSCommand1_Click},
    {.name = "Label1", .kind = Kind::Label, .container = "screenreso", .left = 120, .top = 840, .width = 3135,
     .height = 375, .caption = "Note:- Changing resolution may not suit all Systems", .colour = Rgb{255, 0, 0},
     .opaque = true, .click = kNoHandler},
    {.name = "Label8", .kind = Kind::Label, .container = "screenreso", .left = 120, .top = -720, .width = 3135,
     .height = 375, .caption = "Please Be Aware That Some Systems May Not Support This Option.",
     .colour = kPanelText, .click = kNoHandler},
});

// Only the controls a player works take a handler, and each of them one:
// a button's press, the slider's release and change. A control array's
// handler takes the control's index, any other none.
constexpr bool handlersFitTheirControls() {
    for (const ControlDef& def : kControls) {
        const bool clickable = def.kind == Kind::PictureButton || def.kind == Kind::TextButton ||
                               def.kind == Kind::Slider;
        if (def.click.bound() != clickable) return false;
        if (def.change.bound() != (def.kind == Kind::Slider)) return false;
        if (def.click.bound() && def.click.takesIndex() != (def.index > 0)) return false;
        if (def.change.takesIndex()) return false;
    }
    return true;
}
static_assert(handlersFitTheirControls());

struct TimerDef {
    std::string_view name;
    machine::Timer timer;
    int intervalMs;
    FormHandler tick;
};
// In the order of machine::Timer.
inline constexpr std::array<TimerDef, 4> kTimers{{
    {.name = "Timerkrell", .timer = machine::Timer::Timerkrell, .intervalMs = 60,
     .tick = &FormEvents::Timerkrell_Timer},
    {.name = "Timerscatter", .timer = machine::Timer::Timerscatter, .intervalMs = 10,
     .tick = &FormEvents::Timerscatter_Timer},
    {.name = "timerballflash", .timer = machine::Timer::timerballflash, .intervalMs = 100,
     .tick = &FormEvents::timerballflash_Timer},
    {.name = "Timerflash", .timer = machine::Timer::Timerflash, .intervalMs = 100,
     .tick = &FormEvents::Timerflash_Timer},
}};

constexpr bool everyTimerTicksIntoAHandler() {
    for (size_t i = 0; i < kTimers.size(); ++i)
        if (kTimers[i].timer != static_cast<machine::Timer>(i) || !kTimers[i].tick.bound() ||
            kTimers[i].tick.takesIndex())
            return false;
    return true;
}
static_assert(everyTimerTicksIntoAHandler());

struct ImageListDef {
    std::string_view name;
    int images;
    int resourceList;  // n of the picture names ":/pictures/ImageListn/i"
};
// In the order of machine::ImageList.
inline constexpr std::array<ImageListDef, 3> kImageLists{{
    {"ImageList1", assets::kImageListSizes[1], 1},
    {"ImageList2", assets::kImageListSizes[2], 2},
    {"ImageList3", assets::kImageListSizes[3], 3},
}};

struct MenuDef {
    std::string_view name;
    std::string_view caption;
    std::string_view parent;  // empty: on the menu bar
    FormHandler click;        // none for a menu that only opens its items
};
inline constexpr std::array<MenuDef, 8> kMenus{{
    {.name = "mnuabout", .caption = "&about", .parent = "", .click = &FormEvents::mnuabout_Click},
    {.name = "mnuexit", .caption = "&exit", .parent = "", .click = &FormEvents::mnuexit_Click},
    {.name = "mnutools", .caption = "&Options", .parent = "", .click = kNoHandler},
    {.name = "mnudetails", .caption = "&details", .parent = "mnutools", .click = &FormEvents::mnudetails_Click},
    {.name = "mnuptble", .caption = "&Paytable", .parent = "mnutools", .click = &FormEvents::mnuptble_Click},
    {.name = "mnures", .caption = "&Change Resolution", .parent = "mnutools", .click = &FormEvents::mnures_Click},
    {.name = "mnuadjustspeed", .caption = "&Adjust Speed", .parent = "mnutools",
     .click = &FormEvents::mnuadjustspeed_Click},
    {.name = "mnuzerocredit", .caption = "&Collect (Zero Credit)", .parent = "mnutools",
     .click = &FormEvents::mnuzerocredit_Click},
}};

// A menu that holds items only opens them; every other item has a handler
// that takes no index.
constexpr bool everyMenuItemHasAHandler() {
    for (const MenuDef& def : kMenus) {
        bool hasItems = false;
        for (const MenuDef& item : kMenus) hasItems = hasItems || item.parent == def.name;
        if (def.click.bound() == hasItems || def.click.takesIndex()) return false;
    }
    return true;
}
static_assert(everyMenuItemHasAHandler());

inline constexpr int kSliderMinimum = 2;
inline constexpr int kSliderMaximum = 7;
inline constexpr int kSliderStart = 2;

}  // namespace platform
