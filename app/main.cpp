// The program: the window tamblor and everything the game reaches through
// its seams. Load runs before the window is shown, so a first-run message
// comes before the main window.
#include <QApplication>
#include <QSessionManager>
#include <string>
#include "app/real_game.h"
#include "assets/asset_resources.h"
#include "machine/error_texts.h"
#include "platform/close_signals.h"
#include "platform/first_paint.h"
#include "platform/run_time_error.h"
#include "platform/window_system_setup.h"
#include "platform/window_system_watch.h"

int main(int argc, char** argv) {
    platform::prepareWindowSystem();
    QApplication app(argc, argv);
    initAssetResources();

    // SIGTERM, SIGHUP and SIGINT reach the game once it listens.
    platform::CloseSignals closeSignals;

    RealGame real;
    platform::TamblorWindow& window = real.window;

    // Every way out goes to the game's shutdown, which says what to do: a
    // signal is carried out at once at rest, after the payment inside a
    // spin (an open box is dismissed), and ends the process with every
    // window; during Load it comes inside the first-run message.
    machine::Tamblor& game = real.form.game();
    // Like every event of the window, it waits while the reel animation lets
    // the window system's events through. Held, it still finds the game:
    // held handlers run only inside the event loop, which ends before the
    // game goes.
    closeSignals.listen([&window, &game] { window.deliveryGate().deliver([&game] { game.closeSignal(); }); });
    // Declared after everything the game reaches: it is gone before they are.
    const platform::WindowSystemWatch windowSystemWatch([&game] { game.windowSystemGone(); });

    // A record that cannot be read, or that another copy holds: the report
    // waits for a person unless a signal asks to close first.
    auto endAtStart = [&](const std::string& text) {
        closeSignals.listen([&real] { real.toolkit.dismissMessageBoxes(); });
        platform::endWithReport(text);
    };
    try {
        real.form.Form_Load();
    } catch (const machine::StatsFileInUse& error) {
        endAtStart(machine::inUseText(error.what()));
    } catch (const machine::StatsFileError& error) {
        endAtStart(machine::runTimeErrorText(error.what()));
    }

    // The desktop session ends: the same close request, always granted (a
    // spin still running is paid first).
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.close(); });

    window.show();
    // The audio device opens once the window has been painted, before the
    // first spin can ask for a clip.
    platform::afterFirstPaint(window, [&real] { real.sound.open(); });
    return app.exec();
}
