// A scripted winning spin in the real window: the portrait, ball and scatter
// frames and the blinking's covers on the overlays at known ticks, and a
// screenshot of the window at that moment (windisplay_window.png next to
// this test's executable in the build tree).
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>
#include "form_window.h"
#include "platform/controls.h"
#include "platform/tamblor_window.h"

namespace {

using machine::ImageList;
using machine::Timer;

struct WindowRig : wintest::FormWindow {
    WindowRig() : FormWindow(wintest::playableRecord(1000)) {}

    const QPixmap& shown(int cell) const { return window.overlay(cell)->picture(); }
    bool overlayShowing(int cell) const { return !window.overlay(cell)->isHidden(); }
    bool holds(int cell, ImageList list, int image) const {
        return shown(cell).cacheKey() == window.image(list, image).cacheKey();
    }
};

// The stops 8 1 7 5 7 show
//     T  T  H  T  J
//     Q  B  S  K  P
//     P  K  P  S  S
// At 81 ways reel 5's rows 1 and 3 are out of play (covers 13 and 15). The
// portrait wins on three reels through the ball (cells 3, 5, 9; its cell 14
// lies beyond the win), the ten on two reels through the same ball (cells 1,
// 4, 5) and three scatters pay (cells 8, 12 and the covered 15).
TEST(WinDisplayWindow, scriptedWinShowsItsFramesAtKnownTicks) {
    WindowRig rig;
    rig.form.line_Click(4);  // 81 ways
    rig.random.queueStops({8, 1, 7, 5, 7});
    rig.form.play_Click(1);
    ASSERT_EQ(rig.form.game().state().reelStop[5], 7);
    for (Timer t : wintest::TimerGate::kTimers) ASSERT_TRUE(rig.window.timer(t)->isActive()) << static_cast<int>(t);
    ASSERT_FALSE(rig.window.cover(15)->isHidden()) << "the cover table covers reel 5's outer rows";

    // 540 ms: 9 portrait ticks, 5 ball ticks, 54 scatter ticks (1..13, then
    // 2..13 twice, then 2..6) and 5 blinking ticks (the ten covers at the
    // first and fourth, the third uncovers).
    rig.gate.run(540);
    for (int cell : {3, 9}) EXPECT_TRUE(rig.holds(cell, ImageList::ImageList2, 9)) << cell;
    EXPECT_TRUE(rig.holds(5, ImageList::ImageList3, 5));
    for (int cell : {8, 12, 15}) EXPECT_TRUE(rig.holds(cell, ImageList::ImageList1, 6)) << cell;
    for (int cell : {1, 4}) EXPECT_TRUE(rig.holds(cell, ImageList::ImageList3, machine::kBlankCellImage)) << cell;
    const std::set<int> showing{1, 3, 4, 5, 8, 9, 12, 15};
    for (int cell = 1; cell <= machine::kCells; ++cell)
        EXPECT_EQ(rig.overlayShowing(cell), showing.count(cell) == 1) << "overlay " << cell;
    EXPECT_TRUE(rig.window.cover(15)->isHidden()) << "the scatter lifts its cover";
    EXPECT_FALSE(rig.window.cover(13)->isHidden()) << "no scatter, the cover stays";

    const QString shot = QStringLiteral(WINDISPLAY_SHOT_DIR "/windisplay_window.png");
    EXPECT_TRUE(rig.window.grab().save(shot)) << shot.toStdString();

    // 60 ms later the ball's cycle has ended (Timerflash switched on again,
    // the ball back at image 1 at its next tick), the portrait shows image 10
    // and the blinking has uncovered the tens.
    rig.gate.run(60);
    for (int cell : {3, 9}) EXPECT_TRUE(rig.holds(cell, ImageList::ImageList2, 10)) << cell;
    EXPECT_TRUE(rig.holds(5, ImageList::ImageList3, 6));
    for (int cell : {1, 4}) EXPECT_FALSE(rig.overlayShowing(cell)) << cell;
    rig.gate.run(100);
    EXPECT_TRUE(rig.holds(5, ImageList::ImageList3, 1));
}

}  // namespace
