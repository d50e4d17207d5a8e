// The program: the window tamblor and everything the game reaches through
// its seams. Load runs before the window is shown, so a first-run message
// comes before the main window.
#include <QApplication>
#include <QSessionManager>
#include "app/tamblor_form.h"
#include "assets/asset_resources.h"
#include "machine/clock_random.h"
#include "machine/meter_file.h"
#include "platform/close_signals.h"
#include "platform/first_paint.h"
#include "platform/qt_resources.h"
#include "platform/qt_toolkit.h"
#include "platform/run_time_error.h"
#include "platform/sdl_sound.h"
#include "platform/tamblor_window.h"
#include "platform/xrandr_display_settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initAssetResources();

    // SIGTERM and SIGHUP become close requests.
    platform::CloseSignals closeSignals;

    platform::TamblorWindow window;
    platform::QtToolkit toolkit(window);
    platform::SdlSound sound;
    platform::QtResources resources;
    machine::MeterFile meterFile;
    machine::ClockRandom random;
    platform::XrandrDisplaySettings displaySettings;
    TamblorForm form(toolkit, sound, random, meterFile, resources, displaySettings);
    toolkit.connectEvents(form);

    // A close request; once the main window has gone, only an open pay
    // table keeps the program alive, and a signal ends it too. One that
    // comes during Load (the first-run message is open) dismisses the
    // message and is carried out as soon as Load is done.
    bool loaded = false;
    bool closeAfterLoad = false;
    closeSignals.listen([&] {
        if (!loaded) {
            closeAfterLoad = true;
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        } else if (!window.isClosed()) {
            window.close();
        } else {
            QCoreApplication::quit();
        }
    });

    try {
        form.Form_Load();
    } catch (const machine::StatsFileError& error) {
        platform::endWithRunTimeError(error.what());
    }
    loaded = true;
    if (closeAfterLoad) {
        window.close();
        if (window.isClosed()) return 0;
    }

    // The desktop session ends: the same close request, always granted (a
    // spin still running is paid first).
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) {
                         if (!window.isClosed()) window.close();
                     });

    window.show();
    // The audio device opens once the window has been painted, before the
    // first spin can ask for a clip.
    platform::afterFirstPaint(window, [&sound] { sound.open(); });
    return app.exec();
}
