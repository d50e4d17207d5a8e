#pragma once
// The one list of every picture and clip the program carries: their names
// and resource paths, their pixel sizes and the clips' formats. The renderers write their
// files under these names, the resource file is generated from this list, and
// the window layer loads them by the same names. No Qt here.
#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "machine/clip_names.h"
#include "machine/symbols.h"
#include "machine/toolkit.h"

namespace assets {

inline constexpr int kCellPixels = 90;

// ImageList1: scatterFrames; ImageList2: portraitFrames; ImageList3: ballFrames
// 1..6 and the blank cell at 7.
inline constexpr std::array<int, 4> kImageListSizes{0, 13, 31, 7};
inline constexpr int kScatterList = 1;
inline constexpr int kPortraitList = 2;
inline constexpr int kBallList = 3;
using machine::kBlankCellImage;

inline constexpr int kButtonPictures = 5;
inline constexpr int kButtonWidth = 94;
inline constexpr int kButtonHeight = 37;
inline constexpr std::array<std::string_view, kButtonPictures> kLineLettering{
    "3 Ways", "9 Ways", "27 Ways", "81 Ways", "243 Ways"};
inline constexpr std::array<std::string_view, kButtonPictures> kPlayLettering{
    "Bet 1", "Bet 2", "Bet 5", "Bet 10", "Bet 20"};
inline constexpr std::string_view kCoinsLettering = "Coins";

inline constexpr std::string_view kCoinsPicture = ":/pictures/COINSIN";
inline constexpr std::string_view kBackdropPicture = ":/pictures/backdrop";
inline constexpr std::string_view kPicscreenPicture = ":/pictures/picscreen";
inline constexpr std::string_view kIconPicture = ":/pictures/icon";
inline constexpr std::string_view kPaytablePicture = ":/pictures/paytable";

// The symbol on the reels' paper, 90 x 90: the strip pictures are columns of
// these cells (machine::pictureCellSymbol), so each symbol is stored once.
inline std::string cellPicture(machine::Symbol symbol) {
    return ":/pictures/cells/" + std::string(machine::symbolName(symbol));
}
// list 1..3, index 1..kImageListSizes[list].
inline std::string imageListPicture(int list, int index) {
    return ":/pictures/ImageList" + std::to_string(list) + "/" + std::to_string(index);
}
// index 1..5, "3 Ways" .. "243 Ways".
inline std::string linePicture(int index) {
    return ":/pictures/line" + std::to_string(index);
}
// index 1..5, "Bet 1" .. "Bet 20".
inline std::string playPicture(int index) {
    return ":/pictures/play" + std::to_string(index);
}

// A picture's name above says which picture, not how it is stored; the
// window loads it by that name, and two resources hold it:
// at 1x, stored unpacked (raw_picture.h), so that it needs no decoding and
// only what is drawn is read: ":/pictures/backdrop.pix";
inline std::string at1x(std::string_view picture) { return std::string(picture) + ".pix"; }
// at twice the size, a PNG file: ":/pictures/backdrop@2x.png".
inline std::string at2x(std::string_view picture) { return std::string(picture) + "@2x.png"; }

struct PictureSpec {
    std::string name;  // ":/pictures/backdrop"
    int width;
    int height;
    bool atStart = true;  // the main window shows it from the start
};

// Every picture at 1x with its size in pixels.
inline std::vector<PictureSpec> allPictures() {
    std::vector<PictureSpec> all;
    for (int s = 0; s < machine::kSymbolCount; ++s)
        all.push_back({cellPicture(static_cast<machine::Symbol>(s)), kCellPixels, kCellPixels});
    for (int list = 1; list <= 3; ++list)
        for (int i = 1; i <= kImageListSizes[list]; ++i)
            all.push_back({imageListPicture(list, i), kCellPixels, kCellPixels, false});
    for (int i = 1; i <= kButtonPictures; ++i)
        all.push_back({linePicture(i), kButtonWidth, kButtonHeight});
    for (int i = 1; i <= kButtonPictures; ++i)
        all.push_back({playPicture(i), kButtonWidth, kButtonHeight});
    all.push_back({std::string(kCoinsPicture), 90, 80});
    all.push_back({std::string(kBackdropPicture), 648, 468});
    all.push_back({std::string(kPicscreenPicture), 572, 309});
    all.push_back({std::string(kIconPicture), 32, 32});
    all.push_back({std::string(kPaytablePicture), 515, 455, false});
    return all;
}

// Clips RESOURCE_ID_101 .. RESOURCE_ID_118, as the game names them.
using machine::clipResourceName;
using machine::kFirstClip;
using machine::kLastClip;
using machine::kReelStopClip;
using machine::kSpinStartClip;

struct ClipSpec {
    int id;
    double seconds;  // exact length of the clip
    int sampleRate;
    int bitsPerSample;
    int channels;
};

inline constexpr std::array<ClipSpec, kLastClip - kFirstClip + 1> kClips{{
    {101, 0.54, 11025, 8, 1},  {102, 0.81, 11025, 8, 1},  {103, 1.29, 11025, 8, 1},
    {104, 1.82, 11025, 8, 1},  {105, 3.05, 11025, 8, 1},  {106, 3.69, 11025, 8, 1},
    {107, 2.98, 11025, 8, 1},  {108, 4.22, 11025, 8, 1},  {109, 3.74, 11025, 8, 1},
    {110, 8.21, 11025, 8, 1},  {111, 9.31, 11025, 8, 1},  {112, 10.27, 11025, 8, 1},
    {113, 10.45, 11025, 8, 1}, {114, 12.37, 11025, 8, 1}, {115, 14.36, 11025, 8, 1},
    {116, 15.78, 11025, 8, 1}, {117, 0.13, 11025, 8, 1},  {118, 0.12, 44100, 16, 2},
}};
// kClips[i] is the clip kFirstClip + i.
static_assert([] {
    for (size_t i = 0; i < kClips.size(); ++i)
        if (kClips[i].id != kFirstClip + static_cast<int>(i)) return false;
    return true;
}());

// ":/clips/RESOURCE_ID_101.wav", by the clip's resource name or its id.
inline std::string clipPath(std::string_view resourceName) { return ":/clips/" + std::string(resourceName) + ".wav"; }
inline std::string clipPath(int id) { return clipPath(clipResourceName(id)); }

}  // namespace assets
