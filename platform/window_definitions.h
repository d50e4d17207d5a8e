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

struct ControlDef {
    std::string_view name;
    int16_t index;               // 0 outside a control array, else 1..
    Kind kind;
    std::string_view container;  // "tamblor", "Picture1", "panspeed", "flasher13" ...
    int32_t left, top, width, height;
    std::string_view caption;
    FontDef font;
    Rgb colour;                  // text or drawing colour
    bool visible;                // at start
    std::string_view picture;    // resource path, or empty
    bool autoSize = false;       // grows to fit its text, keeping its left edge
    bool stretch = false;        // the picture fills the control
    Align align = Align::left;
    bool opaque = false;         // a label on the standard control colour
    int16_t reel = 0;            // a strip picture's reel, 1..5
};

inline constexpr std::string_view kWindowCaption = "dovrane's 243 liner (ondrel theme)";
inline constexpr int kClientWidth = 9705;   // twips: 647 pixels
inline constexpr int kClientHeight = 7035;  // twips: 469 pixels
inline constexpr Rgb kWindowBackground{192, 192, 192};
inline constexpr Rgb kWindowText{255, 255, 255};
inline constexpr double kWindowFontPoints = 8.25;

inline constexpr std::array<std::string_view, 2> kLetteringFamilies{"Comic Sans MS", "Comic Neue"};
inline constexpr std::array<std::string_view, 2> kWindowFamilies{"MS Sans Serif", "DejaVu Sans"};

inline constexpr Rgb kGold{192, 192, 0};
inline constexpr Rgb kPanelText{255, 255, 128};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr FontDef kWindowFont{FontKind::window, kWindowFontPoints};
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
    return {name, 0, Kind::ReelWindow, "tamblor", kReelWindowLeft[static_cast<size_t>(reel)],
            kReelWindowTop, 1350, 4065, "", kWindowFont, kBlack, true, ""};
}
// Shown unscaled: 90 x 2430 pixels, 27 cells, each the picture of the
// symbol the reel's strip picture shows there.
constexpr ControlDef stripPicture(std::string_view name, std::string_view container, int16_t reel) {
    return {name, 0, Kind::StripPicture, container, 0, 0, 1350, 36450, "", kWindowFont, kBlack,
            true, "", false, false, Align::left, false, reel};
}
constexpr ControlDef cover(int16_t cell, std::string_view container, int32_t top) {
    return {"Shape", cell, Kind::Cover, container, 0, top, 1350, 1320, "", kWindowFont, kBlack,
            false, ""};
}
constexpr ControlDef overlay(int16_t cell, std::string_view container, int32_t top) {
    return {"flasher", cell, Kind::Overlay, container, 0, top, 1350, 1350, "", kWindowFont, kBlack,
            false, ""};
}
// The caption is a single space: only the face shows.
constexpr ControlDef pictureButton(std::string_view name, int16_t index, int32_t left, int32_t top,
                                   int32_t width, int32_t height, std::string_view picture) {
    return {name, index, Kind::PictureButton, "tamblor", left, top, width, height, " ",
            kWindowFont, kWindowText, true, picture};
}

inline constexpr auto kControls = std::to_array<ControlDef>({
    // The backdrop (648 x 468 pixels) lies behind everything; the frame
    // around the five reel openings is stretched over its space.
    {"backdrop", 0, Kind::Image, "tamblor", 0, 0, 9720, 7020, "", kWindowFont, kBlack, true,
     ":/pictures/backdrop.png"},
    {"picscreen", 0, Kind::Image, "tamblor", 540, 810, 8580, 4635, "", kWindowFont, kBlack, true,
     ":/pictures/picscreen.png", false, true},

    // The meter labels are drawn on the window, beneath its child windows.
    {"Label2", 0, Kind::Label, "tamblor", 1875, 0, 1965, 375, "CREDIT", kTitleFont, kGold, true, ""},
    {"Label3", 0, Kind::Label, "tamblor", 3975, 0, 1065, 375, "WIN", kTitleFont, kGold, true, ""},
    {"Label4", 0, Kind::Label, "tamblor", 5925, 0, 2115, 375, "LAST BET", kTitleFont, kGold, true,
     ""},
    {"PANELBANK", 0, Kind::Label, "tamblor", 1875, 360, 0, 0, " ", kValueFont, kGold, true, "",
     true},
    {"LABWIN", 0, Kind::Label, "tamblor", 4050, 375, 0, 0, " ", kValueFont, kGold, true, "", true},
    {"LABLAST", 0, Kind::Label, "tamblor", 6500, 375, 0, 0, " ", kValueFont, kGold, true, "", true},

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
    {"disapear", 6, Kind::Line, "flasher13", 1440, 0, 0, 1350, "", kWindowFont, kBlack, false, ""},

    // Its box reaches 105 twips into the reel windows: above them, the tops
    // of its capitals show (its background is transparent).
    {"pannomoney", 0, Kind::Label, "tamblor", 1140, 5040, 7455, 375,
     "Press Coins Button To Gain Credit", kTitleFont, Rgb{255, 255, 0}, false, "", false, false,
     Align::centre},

    // The picture buttons under the reels.
    pictureButton("line", 1, 600, 5520, 1400, 600, ":/pictures/line1.png"),
    pictureButton("line", 2, 2040, 5520, 1400, 600, ":/pictures/line2.png"),
    pictureButton("line", 3, 3480, 5520, 1395, 600, ":/pictures/line3.png"),
    pictureButton("line", 4, 4920, 5520, 1395, 600, ":/pictures/line4.png"),
    pictureButton("line", 5, 6360, 5520, 1395, 600, ":/pictures/line5.png"),
    pictureButton("play", 1, 600, 6120, 1395, 600, ":/pictures/play1.png"),
    pictureButton("play", 2, 2040, 6120, 1395, 600, ":/pictures/play2.png"),
    pictureButton("play", 3, 3480, 6120, 1400, 600, ":/pictures/play3.png"),
    pictureButton("play", 4, 4920, 6120, 1400, 600, ":/pictures/play4.png"),
    pictureButton("play", 5, 6360, 6120, 1400, 600, ":/pictures/play5.png"),
    pictureButton("COINSIN", 0, 7800, 5520, 1350, 1200, ":/pictures/COINSIN.png"),

    // The speed panel.
    {"panspeed", 0, Kind::Panel, "tamblor", 2820, 1320, 3525, 1365, "<<Faster   Slower>>",
     FontDef{FontKind::lettering, 12}, kPanelText, false, "", false, false, Align::centre},
    {"Slider1", 0, Kind::Slider, "panspeed", 480, 360, 2775, 585, "", kWindowFont, kBlack, true, ""},
    {"Label6", 0, Kind::Label, "panspeed", 540, 960, 2775, 225, " 2     3     4     5     6     7 ",
     kSmallLettering, kPanelText, true, ""},
    {"Label5", 0, Kind::Label, "panspeed", 480, -720, 2775, 255, "<<<Faster  Slower>>>",
     kWindowFont, kPanelText, true, ""},

    // The display-mode panel.
    {"screenreso", 0, Kind::Panel, "tamblor", 2880, 1320, 3375, 1455, "Screen Resolution",
     FontDef{FontKind::lettering, 9.75}, kPanelText, false, "", false, false, Align::centre},
    {"SSCommand2", 0, Kind::TextButton, "screenreso", 60, 360, 1545, 435, "640 X 480(Large)",
     kSmallLettering, Rgb{0, 0, 255}, true, ""},
    {"SSCommand1", 0, Kind::TextButton, "screenreso", 1740, 360, 1545, 435, "800 X 600(small)",
     kSmallLettering, Rgb{0, 0, 255}, true, ""},
    {"Label1", 0, Kind::Label, "screenreso", 120, 840, 3135, 375,
     "Note:- Changing resolution may not suit all Systems", kWindowFont, Rgb{255, 0, 0}, true, "",
     false, false, Align::left, true},
    {"Label8", 0, Kind::Label, "screenreso", 120, -720, 3135, 375,
     "Please Be Aware That Some Systems May Not Support This Option.", kWindowFont, kPanelText,
     true, ""},
});

struct TimerDef {
    std::string_view name;
    int intervalMs;
};
// In the order of machine::Timer.
inline constexpr std::array<TimerDef, 4> kTimers{{
    {"Timerkrell", 60},
    {"Timerscatter", 10},
    {"timerballflash", 100},
    {"Timerflash", 100},
}};

struct ImageListDef {
    std::string_view name;
    int images;
    int resourceList;  // n of ":/pictures/ImageListn/i.png"
};
// In the order of machine::ImageList.
inline constexpr std::array<ImageListDef, 3> kImageLists{{
    {"ImageList1", 13, 1},
    {"ImageList2", 31, 2},
    {"ImageList3", 7, 3},
}};

struct MenuDef {
    std::string_view name;
    std::string_view caption;
    std::string_view parent;  // empty: on the menu bar
};
inline constexpr std::array<MenuDef, 8> kMenus{{
    {"mnuabout", "&about", ""},
    {"mnuexit", "&exit", ""},
    {"mnutools", "&Options", ""},
    {"mnudetails", "&details", "mnutools"},
    {"mnuptble", "&Paytable", "mnutools"},
    {"mnures", "&Change Resolution", "mnutools"},
    {"mnuadjustspeed", "&Adjust Speed", "mnutools"},
    {"mnuzerocredit", "&Collect (Zero Credit)", "mnutools"},
}};

inline constexpr int kSliderMinimum = 2;
inline constexpr int kSliderMaximum = 7;
inline constexpr int kSliderStart = 2;

}  // namespace platform
