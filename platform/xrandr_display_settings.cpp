/*
 * Lists and switches display modes through XRandR, taking and filling the DevMode structure. The
 * public methods first call connect(), which opens the X display on first use, and then work on
 * the State they share: the connection, the cached mode list and the configuration to go back to.
 * A change picks a mode on the chosen output, works out a screen size that holds the lit CRTCs and
 * passes both to apply(). Restoring sends the saved configuration down that same path. Requests
 * whose failure matters run under an ErrorTrap, which turns X protocol errors into a result that
 * can be tested.
 */
#include "xrandr_display_settings.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

using displaymode::DevMode;

namespace {

// Xlib reports protocol errors through one process-wide handler; while a
// request of ours is in flight a handler of our own counts them instead of
// letting the default one end the process.
int gTrappedErrors = 0;

// Xlib ignores the return value of an error handler; the count is the only result.
int countError(Display*, XErrorEvent*) {
    ++gTrappedErrors;
    return 0;
}

// Counts the protocol errors of the requests sent during its lifetime. Traps may nest, as apply()
// does inside change(): the inner one restores the outer handler but starts the shared count at
// zero again, so an outer trap has to be asked before the inner one is made.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        // Errors of requests sent earlier are delivered to the old handler first and don't count
        // here.
        XSync(display_, False);
        gTrappedErrors = 0;
        previous_ = XSetErrorHandler(countError);
    }
    ~ErrorTrap() {
        // X errors arrive asynchronously, so the handler may be put back only once the server has
        // answered everything sent under it.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // Waits for the server's answer to everything sent so far.
    bool failed() {
        XSync(display_, False);
        return gTrappedErrors != 0;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

// One entry of the list enumDisplaySettings() indexes; the output's name is repeated in each.
struct ListedMode {
    std::string outputName;
    uint32_t width, height, frequency, flags;
};

// Refresh in whole hertz: the pixel clock divided by the pixels of one full scan, blanking
// included. With a clock of 148500000 and totals of 2200 by 1125 this gives 60. Double scan sends
// each line twice, and an interlaced field has half the lines, hence the corrections to vTotal.
// Zero totals give 0 rather than a division by zero.
uint32_t refreshRate(const XRRModeInfo& info) {
    double vTotal = info.vTotal;
    if (info.modeFlags & RR_DoubleScan) vTotal *= 2;
    if (info.modeFlags & RR_Interlace) vTotal /= 2;
    if (info.hTotal == 0 || vTotal == 0) return 0;
    return static_cast<uint32_t>(std::lround(static_cast<double>(info.dotClock) / (info.hTotal * vTotal)));
}

// The result points into `resources` and is valid only while that lives; null means the id is not
// listed.
const XRRModeInfo* findModeInfo(const XRRScreenResources* resources, RRMode id) {
    for (int i = 0; i < resources->nmode; ++i)
        if (resources->modes[i].id == id) return &resources->modes[i];
    return nullptr;
}

struct ResourcesDeleter {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct OutputDeleter {
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct CrtcDeleter {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using ResourcesPtr = std::unique_ptr<XRRScreenResources, ResourcesDeleter>;
using OutputPtr = std::unique_ptr<XRROutputInfo, OutputDeleter>;
using CrtcPtr = std::unique_ptr<XRRCrtcInfo, CrtcDeleter>;

// A CRTC's whole configuration, enough to put it back.
struct CrtcConfig {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0, y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

struct ScreenSize {
    int width = 0, height = 0, widthMm = 0, heightMm = 0;
};

// A Rotation is a bit mask that can also carry reflection bits, so it is tested by mask and not by
// equality.
bool swapsSides(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

}  // namespace

struct XrandrDisplaySettings::State {
    std::string displayName;
    bool hasName = false;
    bool connectTried = false;
    Display* display = nullptr;
    Window root = 0;
    std::vector<ListedMode> modes;

    bool changed = false;  // the originals below hold the display before the first change
    CrtcConfig originalCrtc;
    ScreenSize originalScreen;

    // The display is null unless connect() succeeded, since a failed version check closes it
    // there.
    ~State() {
        if (display) XCloseDisplay(display);
    }

    // Tries once and remembers the outcome: after a failure later calls return false without
    // opening the display again.
    bool connect() {
        if (connectTried) return display != nullptr;
        connectTried = true;
        // Given null, Xlib takes the display named by the DISPLAY environment variable.
        display = XOpenDisplay(hasName ? displayName.c_str() : nullptr);
        if (!display) return false;
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        // Outputs and CRTCs came with RandR 1.2, and everything below relies on them.
        if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
            major < 1 || (major == 1 && minor < 2)) {
            XCloseDisplay(display);
            display = nullptr;
            return false;
        }
        root = DefaultRootWindow(display);
        // Xlib's idea of the screen size follows these events (see currentScreen).
        XRRSelectInput(display, root, RRScreenChangeNotifyMask);
        return true;
    }

    ResourcesPtr resources() { return ResourcesPtr(XRRGetScreenResourcesCurrent(display, root)); }

    // The output the game's modes come from, with its CRTC.
    OutputPtr chosenOutput(XRRScreenResources* res, RROutput* id) {
        // The primary output wins if it is usable; otherwise the first usable one in the server's
        // order is taken, and null if there is none.
        RROutput primary = XRRGetOutputPrimary(display, root);
        // Usable means connected and already driven by a CRTC, so callers may rely on output->crtc
        // being nonzero.
        auto usable = [&](RROutput output) {
            OutputPtr info(XRRGetOutputInfo(display, res, output));
            if (info && info->connection == RR_Connected && info->crtc != 0) return info;
            return OutputPtr();
        };
        if (primary != 0) {
            if (OutputPtr info = usable(primary)) {
                *id = primary;
                return info;
            }
        }
        for (int i = 0; i < res->noutput; ++i) {
            if (OutputPtr info = usable(res->outputs[i])) {
                *id = res->outputs[i];
                return info;
            }
        }
        return OutputPtr();
    }

    // Leaves the list empty on any failure, which makes the next enumDisplaySettings() call read
    // it again.
    void readModes() {
        modes.clear();
        ErrorTrap trap(display);
        ResourcesPtr res = resources();
        if (!res) return;
        RROutput id = 0;
        OutputPtr output = chosenOutput(res.get(), &id);
        if (!output) return;
        // The length is clamped because a negative one would turn into a huge size_t.
        std::string name(output->name, static_cast<size_t>(std::max(output->nameLen, 0)));
        for (int i = 0; i < output->nmode; ++i) {
            const XRRModeInfo* info = findModeInfo(res.get(), output->modes[i]);
            if (!info) continue;
            uint32_t flags = (info->modeFlags & RR_Interlace) ? displaymode::kDmInterlaced : 0;
            modes.push_back({name, info->width, info->height, refreshRate(*info), flags});
        }
        // A list read while requests failed may be incomplete, so none of it is kept.
        if (trap.failed()) modes.clear();
    }

    ScreenSize currentScreen() {
        // Xlib learns of a new screen size only from the events it reads, so
        // they are read first, ours and anyone else's.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XRRUpdateConfiguration(&event);
        }
        ScreenSize s;
        int screen = DefaultScreen(display);
        s.width = DisplayWidth(display, screen);
        s.height = DisplayHeight(display, screen);
        s.widthMm = DisplayWidthMM(display, screen);
        s.heightMm = DisplayHeightMM(display, screen);
        // The root window's size is the server's own word on the pixels.
        Window rootReturn = 0;
        int x = 0, y = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        // Overrides Xlib's cached pixel size when the query succeeds; the millimetres still come
        // from the cache.
        if (XGetGeometry(display, root, &rootReturn, &x, &y, &w, &h, &border, &depth)) {
            s.width = static_cast<int>(w);
            s.height = static_cast<int>(h);
        }
        return s;
    }

    // The screen that holds every lit CRTC once `target` takes `mode`.
    bool fittingScreen(XRRScreenResources* res, const CrtcConfig& target, int modeWidth, int modeHeight,
                       int* width, int* height) {
        int w = 0, h = 0;
        for (int i = 0; i < res->ncrtc; ++i) {
            RRCrtc crtc = res->crtcs[i];
            // The server still reports the old mode for the target, so its rectangle is computed
            // from the new one. With the target going to 1280x720 at 0,0 and another CRTC showing
            // 1280x1024 at 1920,0, the result is 3200x1024.
            if (crtc == target.crtc) {
                int cw = swapsSides(target.rotation) ? modeHeight : modeWidth;
                int ch = swapsSides(target.rotation) ? modeWidth : modeHeight;
                w = std::max(w, target.x + cw);
                h = std::max(h, target.y + ch);
                continue;
            }
            CrtcPtr info(XRRGetCrtcInfo(display, res, crtc));
            // A CRTC without a mode is switched off and takes no room.
            if (!info || info->mode == 0) continue;
            // The reported width and height already include the rotation, so they need no swap.
            w = std::max(w, info->x + static_cast<int>(info->width));
            h = std::max(h, info->y + static_cast<int>(info->height));
        }
        int minW = 0, minH = 0, maxW = 0, maxH = 0;
        // Too large a screen is refused, while one below the server's minimum is raised to it.
        if (XRRGetScreenSizeRange(display, root, &minW, &minH, &maxW, &maxH)) {
            if (w > maxW || h > maxH) return false;
            w = std::max(w, minW);
            h = std::max(h, minH);
        }
        *width = w;
        *height = h;
        return w > 0 && h > 0;
    }

    // Sets the screen to `size` and the CRTC to `config`, growing the
    // screen first where the CRTC needs more room and shrinking it after.
    bool apply(const CrtcConfig& config, ScreenSize size) {
        ScreenSize now = currentScreen();
        // change() leaves the millimetres at 0 and gets them scaled here: 1920 pixels over 508 mm
        // become 339 mm at 1280 pixels. restore() passes the sizes it saved.
        if (size.widthMm <= 0 || size.heightMm <= 0) {
            // Keep the pixels' physical size.
            size.widthMm = now.width > 0 ? static_cast<int>(std::lround(1.0 * size.width * now.widthMm / now.width)) : 0;
            size.heightMm = now.height > 0 ? static_cast<int>(std::lround(1.0 * size.height * now.heightMm / now.height)) : 0;
        }
        // The grab keeps other clients from changing the configuration between the steps. Each
        // path below has to reach XUngrabServer.
        XGrabServer(display);
        bool ok = true;
        {
            ErrorTrap trap(display);
            // Each side grows on its own, because the server refuses a CRTC that reaches outside
            // the screen. Going from 1280x1024 to 1366x768 passes through 1366x1024 and loses the
            // extra height only after the CRTC is set.
            int growW = std::max(now.width, size.width), growH = std::max(now.height, size.height);
            if (growW != now.width || growH != now.height) {
                int mmW = now.width > 0 ? static_cast<int>(std::lround(1.0 * growW * now.widthMm / now.width)) : size.widthMm;
                int mmH = now.height > 0 ? static_cast<int>(std::lround(1.0 * growH * now.heightMm / now.height)) : size.heightMm;
                XRRSetScreenSize(display, root, growW, growH, std::max(mmW, 1), std::max(mmH, 1));
            }
            // Read after the resize and under the grab, since XRRSetCrtcConfig sends the
            // configuration timestamp held in these resources and the server rejects a stale one.
            ResourcesPtr res = resources();
            Status status = res ? XRRSetCrtcConfig(display, res.get(), config.crtc, CurrentTime, config.x, config.y,
                                                    config.mode, config.rotation,
                                                    const_cast<RROutput*>(config.outputs.data()),
                                                    static_cast<int>(config.outputs.size()))
                                : RRSetConfigFailed;
            // The status reports a refusal by RandR and the trap a protocol error; both must be
            // clear before the screen shrinks.
            ok = status == RRSetConfigSuccess && !trap.failed();
            if (ok && (size.width != growW || size.height != growH))
                XRRSetScreenSize(display, root, size.width, size.height, std::max(size.widthMm, 1),
                                 std::max(size.heightMm, 1));
            ok = ok && !trap.failed();
        }
        XUngrabServer(display);
        // Sends the buffered ungrab at once, so other clients aren't held up until the next
        // request.
        XSync(display, False);
        return ok;
    }

    // Width and height are those of the mode before rotation. A size the output doesn't offer, or
    // one the screen can't hold, gives kChangeBadMode; failing requests give kChangeFailed.
    int32_t change(uint32_t width, uint32_t height) {
        ErrorTrap trap(display);
        ResourcesPtr res = resources();
        if (!res) return kChangeFailed;
        RROutput outputId = 0;
        OutputPtr output = chosenOutput(res.get(), &outputId);
        if (!output) return kChangeFailed;
        CrtcPtr crtc(XRRGetCrtcInfo(display, res.get(), output->crtc));
        if (!crtc || trap.failed()) return kChangeFailed;

        RRMode wanted = 0;
        // Only the size is compared, so among modes that differ in refresh rate the first one
        // listed by the output is used.
        for (int i = 0; i < output->nmode && wanted == 0; ++i) {
            const XRRModeInfo* info = findModeInfo(res.get(), output->modes[i]);
            if (info && info->width == width && info->height == height) wanted = info->id;
        }
        if (wanted == 0) return kChangeBadMode;

        CrtcConfig now;
        now.crtc = output->crtc;
        now.mode = crtc->mode;
        now.x = crtc->x;
        now.y = crtc->y;
        now.rotation = crtc->rotation;
        now.outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
        // Setting a mode needs at least one output, so the chosen one stands in for an empty list.
        if (now.outputs.empty()) now.outputs.push_back(outputId);

        CrtcConfig target = now;
        target.mode = wanted;
        ScreenSize size;
        if (!fittingScreen(res.get(), target, static_cast<int>(width), static_cast<int>(height), &size.width,
                           &size.height))
            return kChangeBadMode;
        ScreenSize screen = currentScreen();
        // Nothing is sent when mode and screen size already match, and `changed` is left as it
        // was.
        if (now.mode == wanted && screen.width == size.width && screen.height == size.height)
            return kChangeSuccessful;
        // Has to come before apply(), whose own trap resets the count.
        if (trap.failed()) return kChangeFailed;

        // Saved only before the first change: after going from 1920x1080 to 1280x720 and then
        // 800x600, restore() still returns to 1920x1080.
        if (!changed) {
            originalCrtc = now;
            originalScreen = screen;
        }
        if (!apply(target, size)) return kChangeFailed;
        changed = true;
        return kChangeSuccessful;
    }

    // Succeeds without doing anything when no change is in force. After a failure `changed` stays
    // set, so the call can be repeated.
    int32_t restore() {
        if (!changed) return kChangeSuccessful;
        if (!apply(originalCrtc, originalScreen)) return kChangeFailed;
        changed = false;
        return kChangeSuccessful;
    }
};

// Only stores the name, with null meaning the default display; the connection waits until a method
// needs it.
XrandrDisplaySettings::XrandrDisplaySettings(const char* displayName) : state_(std::make_unique<State>()) {
    if (displayName) {
        state_->displayName = displayName;
        state_->hasName = true;
    }
}

XrandrDisplaySettings::~XrandrDisplaySettings() = default;

// Callers count up from 0 until false is returned, which marks the end of the list, a negative
// index or no connection.
bool XrandrDisplaySettings::enumDisplaySettings(int32_t modeIndex, DevMode& mode) {
    if (modeIndex < 0 || !state_->connect()) return false;
    // Index 0 reads the modes afresh and higher ones use that list, so a run from 0 upward sees
    // one consistent snapshot.
    if (modeIndex == 0 || state_->modes.empty()) state_->readModes();
    if (static_cast<size_t>(modeIndex) >= state_->modes.size()) return false;
    const ListedMode& m = state_->modes[static_cast<size_t>(modeIndex)];
    std::memset(mode.dmDeviceName, 0, sizeof mode.dmDeviceName);
    // Copies at most one byte less than the field holds, so a long name is cut and the zero from
    // memset still ends it.
    std::memcpy(mode.dmDeviceName, m.outputName.data(), std::min(m.outputName.size(), sizeof mode.dmDeviceName - 1));
    mode.dmSize = sizeof(DevMode);
    mode.dmDriverExtra = 0;
    mode.dmFields = displaymode::kDmBitsPerPel | displaymode::kDmPelsWidth | displaymode::kDmPelsHeight |
                    displaymode::kDmDisplayFlags | displaymode::kDmDisplayFrequency;
    // The depth is that of the default X screen and so the same for each mode.
    mode.dmBitsPerPel = static_cast<uint32_t>(DefaultDepth(state_->display, DefaultScreen(state_->display)));
    mode.dmPelsWidth = m.width;
    mode.dmPelsHeight = m.height;
    mode.dmDisplayFlags = m.flags;
    mode.dmDisplayFrequency = m.frequency;
    return true;
}

// Only flags of 0 are accepted. Width and height both present and both 0 ask for the original mode
// back; neither present succeeds without a change.
int32_t XrandrDisplaySettings::changeDisplaySettings(const DevMode& mode, uint32_t flags) {
    if (flags != 0) return kChangeFailed;
    if (!state_->connect()) return kChangeFailed;
    bool hasWidth = (mode.dmFields & displaymode::kDmPelsWidth) != 0;
    bool hasHeight = (mode.dmFields & displaymode::kDmPelsHeight) != 0;
    if (hasWidth && hasHeight && mode.dmPelsWidth == 0 && mode.dmPelsHeight == 0) return state_->restore();
    if (!hasWidth && !hasHeight) return kChangeSuccessful;
    // A side the caller left out is filled in from the current screen size.
    ScreenSize screen = state_->currentScreen();
    uint32_t width = hasWidth ? mode.dmPelsWidth : static_cast<uint32_t>(screen.width);
    uint32_t height = hasHeight ? mode.dmPelsHeight : static_cast<uint32_t>(screen.height);
    // Reached when just one side is 0, as in 1280x0, which is not a request to restore.
    if (width == 0 || height == 0) return kChangeBadMode;
    return state_->change(width, height);
}

}  // namespace platform
