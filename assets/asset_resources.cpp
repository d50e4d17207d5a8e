#include "assets/asset_resources.h"
#include <QResource>
#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>

// The resource images written by rcc --binary, placed in read-only data by
// the assembler, each on pages of its own, in the order start-up reads them.
// Referencing them from initAssetResources() keeps them in every program that
// registers the resources. A lookup searches them in the order registered,
// reading the index of each it passes.
#define DOVRANE_EMBED(symbol, file)   \
    asm(".section .rodata\n"          \
        ".balign 4096\n"              \
        ".global " #symbol "\n" #symbol \
        ":\n"                         \
        ".incbin \"" file "\"\n"      \
        ".byte 0\n"                   \
        ".balign 4096\n"              \
        ".previous\n");               \
    extern "C" const unsigned char symbol[];

DOVRANE_EMBED(dovrane_pictures_rcc, DOVRANE_PICTURES_RCC)
DOVRANE_EMBED(dovrane_clips_rcc, DOVRANE_CLIPS_RCC)
DOVRANE_EMBED(dovrane_pictures_later_rcc, DOVRANE_PICTURES_LATER_RCC)
DOVRANE_EMBED(dovrane_pictures2x_rcc, DOVRANE_PICTURES2X_RCC)

void initAssetResources() {
    static const bool registered = QResource::registerResource(dovrane_pictures_rcc) &&
                                   QResource::registerResource(dovrane_clips_rcc) &&
                                   QResource::registerResource(dovrane_pictures_later_rcc);
    (void)registered;
}

void initTwiceSizePictures() {
    initAssetResources();
    static const bool registered = QResource::registerResource(dovrane_pictures2x_rcc);
    (void)registered;
}

void releaseResourcePages(const void* data, size_t size) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (begin + page - 1) / page * page;
    const uintptr_t end = (begin + size) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
