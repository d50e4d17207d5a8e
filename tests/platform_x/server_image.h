#pragma once
// Kept apart from the tests: X11's headers define names that clash.
#include <cstdint>
#include <string>
#include <vector>

// The pixels (0xRRGGBB) the X server holds for a rectangle of a window, read
// through a connection of our own; empty when it cannot be read.
std::vector<uint32_t> serverImage(const std::string& display, unsigned long window, int x, int y,
                                  int width, int height);
