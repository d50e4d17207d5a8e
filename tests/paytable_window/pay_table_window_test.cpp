// The pay-table window as a real top-level window: created on the first
// show, one at most, destroyed by its button or its close box and created
// anew, and kept alive (with the process) when the main window closes.
#include "platform/pay_table_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#ifdef DOVRANE_HAVE_ASSETS
#include "assets/asset_resources.h"
#endif

namespace {

using platform::PayTableHost;

// The game's side of the two events: both end in unload, as the game's
// handlers do through the toolkit.
class PayTableEvents : public machine::FormEvents {
public:
    // Set after construction, because the host needs the events object first; it must point to the
    // host before an event can unload.
    PayTableHost* host = nullptr;
    // When false, the handlers only count, which leaves the closing entirely to the window.
    bool unloads = true;
    int command1 = 0, queryUnload = 0;

    void Command1_Click() override {
        ++command1;
        if (unloads) host->unload();
    }
    void tamblorpays_QueryUnload() override {
        ++queryUnload;
        if (unloads) host->unload();
    }

    // The pay table raises none of the events below in these tests; they are overridden with empty
    // bodies so that the class can be instantiated.
    void Form_Load() override {}
    bool Form_QueryUnload() override { return false; }
    void mnuabout_Click() override {}
    void mnuexit_Click() override {}
    void mnudetails_Click() override {}
    void mnuptble_Click() override {}
    void mnures_Click() override {}
    void mnuadjustspeed_Click() override {}
    void mnuzerocredit_Click() override {}
    void line_Click(int16_t) override {}
    void play_Click(int16_t) override {}
    void COINSIN_Click() override {}
    void Slider1_Change() override {}
    void Slider1_Click() override {}
    void SSCommand1_Click() override {}
    void SSCommand2_Click() override {}
    void Timerkrell_Timer() override {}
    void Timerscatter_Timer() override {}
    void timerballflash_Timer() override {}
    void Timerflash_Timer() override {}
};

// Counts by object name over all top-level widgets. A closed window still counts until it is
// destroyed, so leftovers show up here.
int payTableWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "tamblorpays") ++n;
    return n;
}

// Qt carries out deleteLater from the event loop, which most of these tests never run. Sending the
// posted deletes by hand destroys closed windows at a known point; the null receiver means those
// of every object.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PayTableWindowTest : public ::testing::Test {
protected:
    // Declared before the host, so it exists when the host is built and is destroyed after it.
    PayTableEvents events;
    PayTableHost host{events};
    void SetUp() override { events.host = &host; }
    // Clears pending deletes, so a closed window does not reach the next test's count.
    void TearDown() override { runDeferredDeletes(); }
};

TEST_F(PayTableWindowTest, firstShowBuildsTheWindowFromItsDefinition) {
    EXPECT_FALSE(host.isOpen());
    EXPECT_EQ(host.window(), nullptr);
    host.show();
    ASSERT_TRUE(host.isOpen());
    QWidget* w = host.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "PAYTABLE");
    EXPECT_EQ(w->size(), QSize(516, 456));
    EXPECT_FALSE(w->isModal());

    auto* image = w->findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 517, 457));
    EXPECT_EQ(image->frameShape(), QFrame::Box);
    // The box frame takes one pixel on each side: 517 - 2 = 515 and 457 - 2 = 455.
    EXPECT_EQ(image->contentsRect().size(), QSize(515, 455));
    EXPECT_TRUE(image->hasScaledContents());

    auto* button = w->findChild<QPushButton*>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "close  paytable");
    EXPECT_EQ(button->geometry(), QRect(380, 25, 113, 17));
#ifdef DOVRANE_HAVE_ASSETS
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_FALSE(w->windowIcon().isNull());
#endif

    // The picture does not follow the window's size either way.
    for (QSize size : {QSize(700, 600), QSize(200, 150)}) {
        w->resize(size);
        EXPECT_EQ(image->geometry(), QRect(0, 0, 517, 457));
    }
}

TEST_F(PayTableWindowTest, showingAgainKeepsOneWindow) {
    host.show();
    // A QPointer turns null when its widget is destroyed, so a replaced window could not pass for
    // the first one.
    QPointer<QWidget> first = host.window();
    host.show();
    host.show();
    EXPECT_EQ(host.window(), first.data());
    EXPECT_EQ(payTableWindows(), 1);
}

struct CloseWay {
    const char* name;
    std::function<void(QWidget*)> close;
    // How often each event is expected per closing. The two ways exclude each other: the button
    // raises Command1_Click alone, even though its handler unloads the window.
    int command1, queryUnload;
};
// Lets GoogleTest print a case by its name when a check fails.
std::ostream& operator<<(std::ostream& os, const CloseWay& c) { return os << c.name; }

class PayTableCloseTest : public PayTableWindowTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(PayTableCloseTest, closingDestroysItAndTheNextShowBuildsItAnew) {
    // The second round shows that a rebuilt window is connected like the first. The counters are
    // not reset, so the expected numbers grow with the round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        host.show();
        QPointer<QWidget> shown = host.window();
        ASSERT_TRUE(shown);
        GetParam().close(shown);
        // The host lets go of the window at once; the widget itself lives until the deferred
        // delete is sent below.
        EXPECT_FALSE(host.isOpen());
        EXPECT_EQ(host.window(), nullptr);
        runDeferredDeletes();
        EXPECT_TRUE(shown.isNull());
        EXPECT_EQ(payTableWindows(), 0);
        EXPECT_EQ(events.command1, round * GetParam().command1);
        EXPECT_EQ(events.queryUnload, round * GetParam().queryUnload);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PayTableCloseTest,
    ::testing::Values(CloseWay{"button",
                               [](QWidget* w) {
                                   QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                               },
                               1, 0},
                      CloseWay{"closeBox", [](QWidget* w) { w->close(); }, 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The close request is never refused, even by a game that does not unload.
TEST_F(PayTableWindowTest, closeBoxClosesEvenWhenTheGameDoesNotUnload) {
    events.unloads = false;
    host.show();
    QPointer<QWidget> shown = host.window();
    // close() returns true only if the window accepted the close event.
    EXPECT_TRUE(shown->close());
    EXPECT_FALSE(host.isOpen());
    runDeferredDeletes();
    EXPECT_TRUE(shown.isNull());
    host.show();
    EXPECT_TRUE(host.isOpen());
    EXPECT_EQ(payTableWindows(), 1);
}

TEST_F(PayTableWindowTest, unloadWithoutAWindowDoesNothing) {
    host.unload();
    EXPECT_FALSE(host.isOpen());
    host.show();
    host.unload();
    // The second call finds no window any more and must be as harmless as the one before the first
    // show.
    host.unload();
    EXPECT_FALSE(host.isOpen());
    // Unloading from code is not a close request, so it raises no event; otherwise a handler that
    // unloads would call itself.
    EXPECT_EQ(events.queryUnload, 0);
}

// The main window closes while the pay table is open: the event loop goes on
// until the pay table is closed too.
TEST_F(PayTableWindowTest, closingTheMainWindowLeavesThePayTableAndTheProcess) {
    // The test rests on this Qt setting: the loop ends by itself when the last visible window
    // closes, so an open pay table is what keeps it running.
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    QWidget mainWindow;
    mainWindow.setWindowTitle("main");
    mainWindow.show();
    host.show();

    bool aliveAfterMainClosed = false, payTableStillOpen = false, watchdogFired = false;
    // Fires once the loop runs; closing the window before exec() would not show whether the loop
    // survives it.
    QTimer::singleShot(0, [&] { mainWindow.close(); });
    // Runs 200 ms later, leaving time for an unwanted quit to take effect. Reaching it proves the
    // loop is still going, and closing the pay table then lets exec() return 0.
    QTimer::singleShot(200, [&] {
        aliveAfterMainClosed = true;
        payTableStillOpen = host.isOpen() && host.window()->isVisible();
        if (host.window()) host.window()->close();
    });
    // Only so that a fault cannot hang the run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // After 30 seconds the loop is ended with code 1, so a hang shows both in the flag and in rc.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(30000);

    int rc = QApplication::exec();
    EXPECT_TRUE(aliveAfterMainClosed);
    EXPECT_TRUE(payTableStillOpen);
    EXPECT_FALSE(watchdogFired);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(host.isOpen());
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef DOVRANE_HAVE_ASSETS
    // Registers the resources before any test builds a window that needs the picture and icon.
    initAssetResources();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
