// Each control's event reaches its handler, and the close request is
// granted, refused or bypassed as the game says.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include "platform/controls.h"
#include "platform/delivery_gate.h"
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"
#include "recording_events.h"

using namespace platform;

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit.connectEvents(events);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { window.closeByProgram(); }

    // Processes events until the handler has been called, at most `ms`.
    bool waitFor(const std::string& event, int ms = 2000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            for (const auto& e : events.got)
                if (e == event) return true;
        }
        return false;
    }

    RecordingEvents events;
    TamblorWindow window;
    QtToolkit toolkit{window};
};

TEST_F(WindowEvents, aClickOnEachButtonReachesItsHandler) {
    struct Case {
        const char* name;
        int index;
        std::string handled;
    };
    const Case cases[] = {
        {"line", 1, "line_Click 1"},   {"line", 5, "line_Click 5"},
        {"play", 1, "play_Click 1"},   {"play", 4, "play_Click 4"},
        {"COINSIN", 0, "COINSIN_Click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handled);
        events.got.clear();
        QTest::mouseClick(window.control(c.name, c.index), Qt::LeftButton);
        EXPECT_EQ(events.got, std::vector<std::string>{c.handled});
    }
    // The resolution panel's buttons, once the panel shows.
    toolkit.setPanelVisible(machine::Panel::screenreso, true);
    events.got.clear();
    QTest::mouseClick(window.control("SSCommand1"), Qt::LeftButton);
    QTest::mouseClick(window.control("SSCommand2"), Qt::LeftButton);
    EXPECT_EQ(events.got, (std::vector<std::string>{"SSCommand1_Click", "SSCommand2_Click"}));
}

TEST_F(WindowEvents, eachMenuItemReachesItsHandler) {
    const std::pair<const char*, const char*> cases[] = {
        {"mnuabout", "mnuabout_Click"},       {"mnuexit", "mnuexit_Click"},
        {"mnudetails", "mnudetails_Click"},   {"mnuptble", "mnuptble_Click"},
        {"mnures", "mnures_Click"},           {"mnuadjustspeed", "mnuadjustspeed_Click"},
        {"mnuzerocredit", "mnuzerocredit_Click"},
    };
    for (const auto& [menu, handled] : cases) {
        events.got.clear();
        window.menu(menu)->trigger();
        EXPECT_EQ(events.got, std::vector<std::string>{handled}) << menu;
    }
    events.got.clear();
    window.menu("mnutools")->trigger();  // it only opens its items
    EXPECT_TRUE(events.got.empty());
}

TEST_F(WindowEvents, aRunningTimerTicksIntoItsHandlerUntilSwitchedOff) {
    const std::pair<machine::Timer, const char*> cases[] = {
        {machine::Timer::Timerkrell, "Timerkrell_Timer"},
        {machine::Timer::Timerscatter, "Timerscatter_Timer"},
        {machine::Timer::timerballflash, "timerballflash_Timer"},
        {machine::Timer::Timerflash, "Timerflash_Timer"},
    };
    for (const auto& [t, handled] : cases) {
        events.got.clear();
        toolkit.setTimerEnabled(t, true);
        EXPECT_TRUE(waitFor(handled)) << handled;
        toolkit.setTimerEnabled(t, false);
        QCoreApplication::processEvents();
        events.got.clear();
        QTest::qWait(window.timer(t)->interval() * 3);
        EXPECT_TRUE(events.got.empty()) << handled;
    }
}

TEST_F(WindowEvents, switchingOnARunningTimerKeepsItsRhythm) {
    QTimer* t = window.timer(machine::Timer::Timerflash);
    toolkit.setTimerEnabled(machine::Timer::Timerflash, true);
    const int id = t->timerId();
    QTest::qWait(60);
    const int remaining = t->remainingTime();
    toolkit.setTimerEnabled(machine::Timer::Timerflash, true);
    EXPECT_EQ(t->timerId(), id);  // a restart would give a new timer
    EXPECT_LE(t->remainingTime(), remaining);
    toolkit.setTimerEnabled(machine::Timer::Timerflash, false);
    EXPECT_FALSE(t->isActive());
}

TEST_F(WindowEvents, sliderRaisesChangeForTheUserAndClickOnRelease) {
    toolkit.setPanelVisible(machine::Panel::panspeed, true);
    QSlider* s = window.slider();
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->value(), 3);
    EXPECT_EQ(events.got, std::vector<std::string>{"Slider1_Change"});

    // The program's own setting raises nothing, and the slider clamps it.
    events.got.clear();
    const std::pair<int32_t, int> settings[] = {{5, 5}, {0, 2}, {-1, 2}, {99, 7}, {7, 7}};
    for (const auto& [value, shown] : settings) {
        toolkit.setSliderValue(value);
        EXPECT_EQ(toolkit.sliderValue(), shown) << value;
    }
    EXPECT_TRUE(events.got.empty());

    // Pressed and released over it: Click (after any change it made).
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 3, s->height() / 2));
    ASSERT_FALSE(events.got.empty());
    EXPECT_EQ(events.got.back(), "Slider1_Click");
    // Released elsewhere: no Click.
    events.got.clear();
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(5, s->height() / 2));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(s->width() + 40, s->height() + 40));
    for (const auto& e : events.got) EXPECT_NE(e, "Slider1_Click");
}

TEST_F(WindowEvents, closeRequestIsGrantedUnlessTheGameDefersIt) {
    events.cancelClose = true;  // a spin runs: the game carries it out later
    window.close();
    EXPECT_EQ(events.got, std::vector<std::string>{"Form_QueryUnload"});
    EXPECT_TRUE(window.isVisible());

    // The game closes it itself once it is closing; its own close request
    // then finds it closing and is granted.
    events.got.clear();
    events.cancelClose = false;
    toolkit.closeMainWindow();
    EXPECT_EQ(events.got, std::vector<std::string>{"Form_QueryUnload"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowEvents, grantedCloseRequestClosesTheWindow) {
    window.close();
    EXPECT_EQ(events.got, std::vector<std::string>{"Form_QueryUnload"});
    EXPECT_FALSE(window.isVisible());
}

// Message boxes open one inside the other, as an about box opened at a
// spin's yield over the window: dismissing them returns from both.
TEST_F(WindowEvents, dismissedMessageBoxesReturnInnermostFirst) {
    std::vector<std::string> returned;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { toolkit.dismissMessageBoxes(); });
        toolkit.messageBox("inner", "INNER");
        returned.push_back("inner");
    });
    toolkit.messageBox("outer", "OUTER");
    returned.push_back("outer");
    EXPECT_EQ(returned, (std::vector<std::string>{"inner", "outer"}));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(w) != nullptr && w->isVisible()) << w->windowTitle().toStdString();
}

// While the reel animation lets the window system's events through, what
// would reach a handler of the game waits until the spin has returned, in
// the order it came: a queued click, a close request (as a signal brings
// it), a timer due meanwhile. The window system's own events do run.
TEST_F(WindowEvents, handlersWaitForTheSpinWhileItsAnimationLetsEventsThrough) {
    QObject windowSystem;
    bool pumped = false;
    events.onPlay = [&] {
        auto* coins = static_cast<QAbstractButton*>(window.control("COINSIN"));
        QMetaObject::invokeMethod(coins, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(&window, [&] { window.close(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&windowSystem, [&] { pumped = true; }, Qt::QueuedConnection);
        toolkit.setTimerEnabled(machine::Timer::Timerflash, true);  // due after 100 ms
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; clock.elapsed() < 250; ++i) toolkit.moveReel(1 + i % 5, -1350.0 * (1 + i % 22));
        events.got.push_back("animation done");
        EXPECT_TRUE(pumped) << "nothing was let through during the moves";
    };
    static_cast<QAbstractButton*>(window.control("play", 1))->click();
    const std::vector<std::string> inOrder{"play_Click 1", "animation done", "COINSIN_Click", "Form_QueryUnload"};
    ASSERT_GE(events.got.size(), inOrder.size());
    EXPECT_EQ(std::vector<std::string>(events.got.begin(), events.got.begin() + 4), inOrder);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(waitFor("Timerflash_Timer"));
}

// The gate on its own: held handlers run once the outermost has returned,
// in order, and one that pumps in its turn holds what comes after it.
TEST(DeliveryGate, holdsWhatComesDuringAPumpUntilTheOutermostHandlerReturns) {
    DeliveryGate gate;
    std::vector<std::string> ran;
    gate.deliver([&] {
        ran.push_back("outer");
        gate.deliver([&] { ran.push_back("nested, no pump: at once"); });
        {
            const DeliveryGate::Pump pump(gate);
            EXPECT_TRUE(gate.holding());
            gate.deliver([&] {
                ran.push_back("held 1");
                const DeliveryGate::Pump again(gate);
                gate.deliver([&] { ran.push_back("held by held 1"); });
            });
            gate.deliver([&] { ran.push_back("held 2"); });
        }
        EXPECT_EQ(gate.held(), 2);
        ran.push_back("outer ends");
    });
    const std::vector<std::string> expected{"outer", "nested, no pump: at once", "outer ends", "held 1", "held 2",
                                            "held by held 1"};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(gate.held(), 0);

    // A pump outside any handler lets what it held run as it ends.
    ran.clear();
    {
        const DeliveryGate::Pump pump(gate);
        gate.deliver([&] { ran.push_back("after the pump"); });
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(ran, std::vector<std::string>{"after the pump"});
}

// A handler whose result is waited for runs at once, and what a pump held
// before it still runs after it; during a pump it is refused, not held.
TEST(DeliveryGate, runsAHandlerNowOrRefusesItDuringAPump) {
    DeliveryGate gate;
    std::vector<std::string> ran;
    gate.deliver([&] {
        {
            const DeliveryGate::Pump pump(gate);
            gate.deliver([&] { ran.push_back("held"); });
            EXPECT_FALSE(gate.deliverNow([&] { ran.push_back("refused"); }));
            EXPECT_EQ(gate.held(), 1);
        }
        EXPECT_TRUE(gate.deliverNow([&] { ran.push_back("now, inside a handler"); }));
    });
    EXPECT_TRUE(gate.deliverNow([&] { ran.push_back("now"); }));
    const std::vector<std::string> expected{"now, inside a handler", "held", "now"};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(gate.held(), 0);
}
