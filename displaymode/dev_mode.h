#pragma once
// The program's one display-mode record. Its fields, widths and order are the
// display-mode record of the desktop this game was made for, up to and
// including the refresh rate, so that a record filled by one layer means the
// same to any other. Little of it matters here: the module writes dmFields,
// dmPelsWidth and dmPelsHeight; every other field holds what the display
// settings last wrote into it.
#include <cstddef>
#include <cstdint>

namespace displaymode {

// Bits of dmFields: which fields a change applies.
inline constexpr uint32_t kDmBitsPerPel = 0x00040000;
inline constexpr uint32_t kDmPelsWidth = 0x00080000;
inline constexpr uint32_t kDmPelsHeight = 0x00100000;
inline constexpr uint32_t kDmDisplayFlags = 0x00200000;
inline constexpr uint32_t kDmDisplayFrequency = 0x00400000;

// Bit of dmDisplayFlags.
inline constexpr uint32_t kDmInterlaced = 0x00000002;

inline constexpr size_t kDeviceNameLength = 32;
inline constexpr size_t kFormNameLength = 32;

struct PointL {
    int32_t x;
    int32_t y;
};

// What a printer keeps where a display keeps its position.
struct PrinterFields {
    int16_t dmOrientation;
    int16_t dmPaperSize;
    int16_t dmPaperLength;
    int16_t dmPaperWidth;
    int16_t dmScale;
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality;
};

struct DisplayFields {
    PointL dmPosition;
    uint32_t dmDisplayOrientation;
    uint32_t dmDisplayFixedOutput;
};

struct DevMode {
    char dmDeviceName[kDeviceNameLength];
    uint16_t dmSpecVersion;
    uint16_t dmDriverVersion;
    uint16_t dmSize;
    uint16_t dmDriverExtra;
    uint32_t dmFields;
    union {
        PrinterFields printer;
        DisplayFields display;
    } printerOrDisplay;  // the one or the other, by the kind of device
    int16_t dmColor;
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
    int16_t dmCollate;
    char dmFormName[kFormNameLength];
    uint16_t dmLogPixels;
    uint32_t dmBitsPerPel;
    uint32_t dmPelsWidth;
    uint32_t dmPelsHeight;
    union {
        uint32_t dmDisplayFlags;
        uint32_t dmNup;
    };
    uint32_t dmDisplayFrequency;
};

static_assert(offsetof(DevMode, dmSpecVersion) == 32);
static_assert(offsetof(DevMode, dmFields) == 40);
static_assert(offsetof(DevMode, printerOrDisplay) == 44);
static_assert(offsetof(DevMode, dmColor) == 60);
static_assert(offsetof(DevMode, dmFormName) == 70);
static_assert(offsetof(DevMode, dmLogPixels) == 102);
static_assert(offsetof(DevMode, dmBitsPerPel) == 104);
static_assert(offsetof(DevMode, dmPelsWidth) == 108);
static_assert(offsetof(DevMode, dmPelsHeight) == 112);
static_assert(offsetof(DevMode, dmDisplayFlags) == 116);
static_assert(offsetof(DevMode, dmDisplayFrequency) == 120);
static_assert(sizeof(DevMode) == 124);

}  // namespace displaymode
