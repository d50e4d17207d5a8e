/*
 * Fetches the rectangle from the server in one request and unpacks it row by row, so a pixel lands
 * at row * width + column.
 */
#include "server_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<uint32_t> serverImage(const std::string& display, unsigned long window, int x, int y,
                                  int width, int height) {
    std::vector<uint32_t> pixels;
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return pixels;
    XImage* image = XGetImage(connection, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image != nullptr) {
        pixels.reserve(static_cast<size_t>(width * height));
        // The mask drops any bits above the low 24: 0xff102030 becomes 0x102030.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xffffffu);
        XDestroyImage(image);
    }
    // Also reached when no image came back, so the connection never outlives the call.
    XCloseDisplay(connection);
    return pixels;
}
