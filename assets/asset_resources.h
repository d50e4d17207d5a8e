#pragma once
// Registers the embedded pictures and clips (":/pictures/...", ":/clips/...")
// with Qt's resource system. Call once before the first picture or clip is
// loaded; calling it again does no harm.
#include <cstddef>

void initAssetResources();

// The same, and the "@2x" twins of the pictures too: not read at all on a
// screen of one device pixel to the pixel.
void initTwiceSizePictures();

// For bytes of an embedded resource the program has copied and will not
// read again: the whole pages among them leave memory (they are read from
// the program file again should anything touch them).
void releaseResourcePages(const void* data, size_t size);
