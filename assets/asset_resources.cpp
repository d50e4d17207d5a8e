#include "assets/asset_resources.h"
#include <QResource>

// The resource image written by rcc --binary, placed in read-only data by the
// assembler. Referencing it from initAssetResources() keeps it in every
// program that registers the resources.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global dovrane_assets_rcc\n"
    "dovrane_assets_rcc:\n"
    ".incbin \"" DOVRANE_ASSETS_RCC "\"\n"
    ".byte 0\n"
    ".previous\n");
extern "C" const unsigned char dovrane_assets_rcc[];

void initAssetResources() {
    static const bool registered = QResource::registerResource(dovrane_assets_rcc);
    (void)registered;
}
