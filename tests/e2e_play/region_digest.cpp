// Prints one digest per rectangle of a window's pixels, one a line, so that a
// test can wait until a part of the window changes (a caption, a meter).
// Usage: region_digest WINDOW_ID X Y WIDTH HEIGHT [X Y WIDTH HEIGHT ...]
// (window coordinates, on the display that DISPLAY names). Fails with status
// 1 when the window cannot be read: not mapped yet, gone, or a rectangle that
// lies outside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool readFailed = false;

int noteError(Display*, XErrorEvent*) {
    readFailed = true;
    return 0;
}

bool parse(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 0);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 2) % 4 != 0) {
        std::fprintf(stderr, "usage: %s WINDOW_ID X Y WIDTH HEIGHT [X Y WIDTH HEIGHT ...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    int status = 0;
    for (int a = 2; a + 3 < argc && status == 0; a += 4) {
        long x = 0, y = 0, width = 0, height = 0;
        if (!parse(argv[a], x) || !parse(argv[a + 1], y) || !parse(argv[a + 2], width) ||
            !parse(argv[a + 3], height) || width <= 0 || height <= 0) {
            std::fprintf(stderr, "not a rectangle: %s %s %s %s\n", argv[a], argv[a + 1], argv[a + 2], argv[a + 3]);
            status = 2;
            break;
        }
        XImage* image = XGetImage(display, window, static_cast<int>(x), static_cast<int>(y),
                                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                                  ZPixmap);
        XSync(display, False);
        if (image == nullptr || readFailed) {
            if (image != nullptr) XDestroyImage(image);
            status = 1;
            break;
        }
        // FNV-1a over the pixel values, row by row.
        uint64_t digest = 14695981039346656037ULL;
        for (int row = 0; row < image->height; ++row) {
            for (int col = 0; col < image->width; ++col) {
                uint64_t pixel = XGetPixel(image, col, row);
                for (int byte = 0; byte < 4; ++byte) {
                    digest ^= pixel & 0xff;
                    digest *= 1099511628211ULL;
                    pixel >>= 8;
                }
            }
        }
        XDestroyImage(image);
        std::printf("%016" PRIx64 "\n", digest);
    }
    XCloseDisplay(display);
    return status;
}
