// The toolkit's operations on the real widgets.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include "platform/controls.h"
#include "platform/pay_table_window.h"
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"
#include "recording_events.h"

using namespace platform;
using machine::ImageList;
using machine::Label;
using machine::Panel;

TEST(MessageBoxText, carriageReturnsBreakLinesAndSpacesStay) {
    // A carriage return with its line feed counts as one break, while two carriage returns in a
    // row give two. Spaces at the start, at the end and in runs must come through unchanged.
    const std::pair<std::string, QString> cases[] = {
        {"one\rtwo", "one\ntwo"},
        {"one\r\ntwo", "one\ntwo"},
        {"\r\r", "\n\n"},
        {"   three  spaces   ", "   three  spaces   "},
        {" a\r b \r", " a\n b \n"},
        {"", ""},
        {"FIRST TIME USAGE   As you", "FIRST TIME USAGE   As you"},
    };
    for (const auto& [given, shown] : cases) EXPECT_EQ(messageBoxText(given), shown) << given;
}

class Toolkit : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit.connectEvents(events);
        toolkit.setReelMovePresentation(std::chrono::microseconds(0));
    }
    // The order of these members matters: the toolkit is built from the window, and, declared
    // last, it is destroyed first, while the window and the event recorder still exist.
    RecordingEvents events;
    TamblorWindow window;
    QtToolkit toolkit{window};
};

TEST_F(Toolkit, valueLabelsGrowToTheRightKeepingTheirLeftEdge) {
    const std::pair<Label, int> labels[] = {{Label::PANELBANK, 125}, {Label::LABWIN, 270},
                                            {Label::LABLAST, 433}};
    for (const auto& [label, left] : labels) {
        // The one-character caption gives the width to compare with; the next is the longest a
        // 32-bit number can be, 11 characters with its sign. The label must then be at least as
        // wide as its size hint, so that nothing is cut off.
        toolkit.setCaption(label, "5");
        QLabel* l = window.label(label);
        const int narrow = l->width();
        toolkit.setCaption(label, "-2147483648");
        EXPECT_EQ(l->text(), QStringLiteral("-2147483648"));
        EXPECT_EQ(l->x(), left);
        EXPECT_GT(l->width(), narrow);
        EXPECT_GE(l->width(), l->sizeHint().width());
    }
    // pannomoney keeps its box, centred.
    toolkit.setCaption(Label::pannomoney, "x");
    EXPECT_EQ(window.label(Label::pannomoney)->geometry(), QRect(76, 336, 497, 25));
    toolkit.setVisible(Label::pannomoney, true);
    EXPECT_FALSE(window.label(Label::pannomoney)->isHidden());
}

TEST_F(Toolkit, overlaysTakeImageListPicturesAndCoversShowAndHide) {
    toolkit.setOverlayPicture(5, ImageList::ImageList2, 17);
    // Equal cache keys mean that both pixmaps share the same data, which is stricter than looking
    // alike: a second decoded copy would fail.
    EXPECT_EQ(window.overlay(5)->picture().cacheKey(),
              window.image(ImageList::ImageList2, 17).cacheKey());
    toolkit.setOverlayVisible(5, true);
    EXPECT_FALSE(window.overlay(5)->isHidden());
    toolkit.setOverlayVisible(5, false);
    EXPECT_TRUE(window.overlay(5)->isHidden());
    // An index past the list's end leaves the overlay empty, no crash.
    toolkit.setOverlayPicture(5, ImageList::ImageList3, 8);
    EXPECT_TRUE(window.overlay(5)->picture().isNull());

    toolkit.setCoverVisible(4, true);
    EXPECT_FALSE(window.cover(4)->isHidden());
    toolkit.setCoverVisible(4, false);
    EXPECT_TRUE(window.cover(4)->isHidden());
    toolkit.setCoverVisible(5, true);  // no cover there: nothing happens
}

TEST_F(Toolkit, reelMovesPutTheStripAtTheNearestPixel) {
    window.show();
    // Positions come in twips, 15 to the pixel. -1357.4 / 15 is -90.49 and goes to -90, while
    // -1358 / 15 is -90.53 and goes to -91; cutting off the fraction would give -90 for both.
    const std::pair<double, int> moves[] = {
        {-1350.0, -90}, {-29700.0, -1980}, {-1357.4, -90}, {-1358.0, -91}, {0.0, 0}, {-290.0, -19}};
    for (const auto& [top, y] : moves) {
        toolkit.moveReel(3, top);
        EXPECT_EQ(window.strip(3)->pos(), QPoint(0, y)) << top;
    }
    // Only reel 3 was moved, so its neighbour must still be at the top.
    EXPECT_EQ(window.strip(2)->pos(), QPoint(0, 0));
    window.closeByProgram();
}

TEST_F(Toolkit, panelsShowHideAndTakeCaptions) {
    toolkit.setPanelVisible(Panel::panspeed, true);
    EXPECT_FALSE(window.panel(Panel::panspeed)->isHidden());
    toolkit.setPanelCaption(Panel::panspeed, "Current Setting 6");
    EXPECT_EQ(window.panel(Panel::panspeed)->caption()->text(), QStringLiteral("Current Setting 6"));
    toolkit.setPanelVisible(Panel::panspeed, false);
    EXPECT_TRUE(window.panel(Panel::panspeed)->isHidden());
    toolkit.setPanelVisible(Panel::screenreso, true);
    EXPECT_FALSE(window.panel(Panel::screenreso)->isHidden());
}

TEST_F(Toolkit, windowAndScreenSizesAreInTwips) {
    // Load centres the window before it shows: its size is known by then.
    EXPECT_EQ(toolkit.windowWidth(), 647 * 15);
    const int32_t heightBeforeShow = toolkit.windowHeight();
    EXPECT_EQ(heightBeforeShow, (469 + window.menuBar()->height()) * 15);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Once shown, the size includes whatever frame the window system adds, so it is compared with
    // the frame geometry, and with 647 * 15 only as a lower bound.
    EXPECT_EQ(toolkit.windowWidth(), window.frameGeometry().width() * 15);
    EXPECT_EQ(toolkit.windowHeight(), window.frameGeometry().height() * 15);
    EXPECT_GE(toolkit.windowWidth(), 647 * 15);
    EXPECT_GT(toolkit.windowHeight(), 469 * 15);  // the menu bar is part of it
    EXPECT_EQ(toolkit.screenWidth(), window.screen()->geometry().width() * 15);
    EXPECT_EQ(toolkit.screenHeight(), window.screen()->geometry().height() * 15);
    // 1500 / 15 puts the left edge at 100, and a top above the screen's edge must be taken as
    // given, not clamped to 0.
    toolkit.moveWindow(1500, -52.0 * 15);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(100, -52));
    window.closeByProgram();
}

TEST_F(Toolkit, messageBoxIsModalInformationWithOneOkAndPlainText) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
    // `messageBox` does not return until the box is closed, so the look at it has to be queued
    // first and runs inside the box's own event loop. The values are copied out for the checks
    // after the call, and the click on OK is what lets that call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        format = box->textFormat();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    // The tags must show as typed, which needs the plain text format: automatic detection could
    // take them for markup.
    toolkit.messageBox("  DETAILS\r<b>x</b>  ", "               TITLE");
    EXPECT_EQ(title, QStringLiteral("               TITLE"));
    EXPECT_EQ(text, QStringLiteral("  DETAILS\n<b>x</b>  "));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(modal);
}

TEST_F(Toolkit, yieldRunsPendingEvents) {
    bool ran = false;
    // A zero timer does not fire by itself; it needs a pass of the event loop, which the yield
    // must provide.
    QTimer::singleShot(0, [&] { ran = true; });
    toolkit.yieldToEventLoop();
    EXPECT_TRUE(ran);
}

TEST_F(Toolkit, payTableIsShownOnceAndUnloaded) {
    ASSERT_NE(toolkit.payTable(), nullptr);
    toolkit.showPayTable();
    // Kept to compare after the second call, which must reuse the open window and not build
    // another.
    QWidget* first = toolkit.payTable()->window();
    ASSERT_NE(first, nullptr);
    toolkit.showPayTable();
    EXPECT_EQ(toolkit.payTable()->window(), first);
    toolkit.unloadPayTable();
    EXPECT_FALSE(toolkit.payTable()->isOpen());
}
