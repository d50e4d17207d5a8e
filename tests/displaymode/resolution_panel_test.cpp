/*
 * Drives a ResolutionPanel against a fake toolkit and a fake display, and checks both where the
 * window lands and the order in which things happen. A button press goes from the panel through
 * the module to the fake display, whose onChange hook updates the toolkit's screen size before the
 * panel hides itself and centres the window. Both sides of that path share one toolkit log, so a
 * change of order shows up as a different list of strings. The centring arithmetic is also tested
 * alone, with odd differences and extreme sizes that the panel tests don't reach.
 */
#include "displaymode/resolution_panel.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fakes/fake_display_settings.h"
#include "tests/fakes/fake_toolkit.h"

namespace {

using displaymode::centredPosition;
using displaymode::MODchangeRes;
using displaymode::ResolutionPanel;
using fakes::FakeDisplaySettings;
using fakes::FakeToolkit;
using machine::Panel;

// Converts the display's pixels to the toolkit's twips: 800 x 600 pixels become 12000 x 9000
// twips, and 640 x 480 become 9600 x 7200.
constexpr int32_t kTwipsPerPixel = 15;

// The toolkit's screen follows the fake display, as a real screen would.
struct PanelFixture : ::testing::Test {
    FakeToolkit toolkit;
    FakeDisplaySettings display;
    // Members are built in declaration order, so the display must stay above the module that takes
    // it, and the toolkit and module above the panel.
    MODchangeRes module{display};
    ResolutionPanel panel{toolkit, module};

    void SetUp() override {
        // The starting size is copied by hand because the hook below is not installed yet and runs
        // on a change, not on the state the display begins with.
        toolkit.scrWidth = static_cast<int32_t>(display.currentWidth) * kTwipsPerPixel;
        toolkit.scrHeight = static_cast<int32_t>(display.currentHeight) * kTwipsPerPixel;
        display.onChange = [this] {
            // Writing to the toolkit's own log places the mode change in the same sequence as the
            // panel's calls, which lets a test prove that centring came after it.
            toolkit.log.push_back("display changed");
            toolkit.scrWidth = static_cast<int32_t>(display.currentWidth) * kTwipsPerPixel;
            toolkit.scrHeight = static_cast<int32_t>(display.currentHeight) * kTwipsPerPixel;
        };
    }
};

TEST_F(PanelFixture, menuShowsThePanelAndNothingElse) {
    panel.mnures_Click();
    EXPECT_EQ(toolkit.log, (std::vector<std::string>{"panel screenreso show"}));
    EXPECT_TRUE(toolkit.panelVisible[Panel::screenreso]);
    EXPECT_TRUE(display.log.empty());
}

struct ButtonCase {
    const char* name;
    void (ResolutionPanel::*click)();
    uint32_t width, height;
    double left, top;  // centred on the new screen, window 9795 x 7860 twips
};
std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.name; }

class PanelButtonTest : public PanelFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PanelButtonTest, changesThenHidesThePanelThenCentresOnTheNewScreen) {
    const ButtonCase& c = GetParam();
    panel.mnures_Click();
    // Drops the "show" entry, so the list compared below holds just what the button caused.
    toolkit.log.clear();
    (panel.*c.click)();

    // An ASSERT, because the next lines index changes[0] and must not run on an empty list.
    ASSERT_EQ(display.changes.size(), 1u);
    EXPECT_EQ(display.changes[0].mode.dmPelsWidth, c.width);
    EXPECT_EQ(display.changes[0].mode.dmPelsHeight, c.height);
    // std::to_string on a double writes six decimals, so the first case expects "movewindow
    // 1102.000000 570.000000".
    EXPECT_EQ(toolkit.log, (std::vector<std::string>{"display changed", "panel screenreso hide",
                                                     "movewindow " + std::to_string(c.left) + " " +
                                                         std::to_string(c.top)}));
    EXPECT_FALSE(toolkit.panelVisible[Panel::screenreso]);
    EXPECT_EQ(toolkit.winLeft, c.left);
    EXPECT_EQ(toolkit.winTop, c.top);
}

// The same button twice: each press enumerates and changes again, and the
// window lands in the same place.
TEST_P(PanelButtonTest, pressingAgainForTheModeInForceStillChangesHidesAndCentres) {
    const ButtonCase& c = GetParam();
    (panel.*c.click)();
    panel.mnures_Click();
    toolkit.log.clear();
    (panel.*c.click)();
    // The changes are not cleared between the presses, so two means the second press was not
    // skipped as redundant.
    EXPECT_EQ(display.changes.size(), 2u);
    EXPECT_EQ(display.currentWidth, c.width);
    EXPECT_FALSE(toolkit.panelVisible[Panel::screenreso]);
    EXPECT_EQ(toolkit.winLeft, c.left);
    EXPECT_EQ(toolkit.winTop, c.top);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelButtonTest,
                         ::testing::Values(
                             // (12000 - 9795) = 2205 -> 1102; (9000 - 7860) / 2 = 570
                             ButtonCase{"SSCommand1", &ResolutionPanel::SSCommand1_Click, 800, 600, 1102, 570},
                             // (9600 - 9795) = -195 -> -97; (7200 - 7860) / 2 = -330
                             ButtonCase{"SSCommand2", &ResolutionPanel::SSCommand2_Click, 640, 480, -97, -330}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PanelFixture, aModeTheDisplayLacksLeavesItButStillHidesAndCentres) {
    // With 1024 x 768 as the sole mode, the 640 x 480 request finds no match, and the window is
    // centred on the unchanged screen.
    display.modes = {{1024, 768, 32, 60}};
    panel.mnures_Click();
    panel.SSCommand2_Click();
    EXPECT_EQ(display.currentWidth, 1024u);
    EXPECT_FALSE(toolkit.panelVisible[Panel::screenreso]);
    // (15360 - 9795) = 5565 -> 2782; (11520 - 7860) / 2 = 1830
    EXPECT_EQ(toolkit.winLeft, 2782);
    EXPECT_EQ(toolkit.winTop, 1830);
}

struct CentreCase {
    int32_t screenW, screenH, winW, winH;
    int32_t left;
    float top;
};

// Left halves as an integer toward zero, Top in single precision.
TEST(CentredPositionTest, leftTruncatesTowardZeroAndTopKeepsItsHalf) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // In the last two rows the width difference, such as kMax - kMin = 4294967295, doesn't fit in
    // an int32_t. The expected kMax / 2 and kMin / 2 mean it is clamped to the nearest limit
    // before halving; wrapping would give -1 and then 0. The top is not clamped: it keeps the full
    // difference as a float.
    const CentreCase cases[] = {
        {12000, 9000, 9000, 6000, 1500, 1500.0f},
        {9600, 7200, 9795, 7665, -97, -232.5f},  // -195 and -465
        {9600, 7200, 9705, 7201, -52, -0.5f},    // 105 wider, one twip taller
        {9796, 7861, 9795, 7860, 0, 0.5f},
        {9794, 7859, 9795, 7860, 0, -0.5f},
        {kMax, kMax, kMin, kMin, kMax / 2, 4294967295.0f / 2.0f},
        {kMin, kMin, kMax, kMax, kMin / 2, -4294967295.0f / 2.0f},
    };
    for (const CentreCase& c : cases) {
        auto at = centredPosition(c.screenW, c.screenH, c.winW, c.winH);
        EXPECT_EQ(at.left, c.left) << c.screenW << " - " << c.winW;
        EXPECT_EQ(at.top, c.top) << c.screenH << " - " << c.winH;
    }
}

TEST_F(PanelFixture, oddDifferencesReachTheWindowUnrounded) {
    // The height replaces the 7860 of the button cases to get an odd difference: 7200 - 7665 =
    // -465, so the top is -232.5, while the left still truncates from -97.5 to -97.
    toolkit.winWidth = 9795;
    toolkit.winHeight = 7665;
    panel.SSCommand2_Click();  // screen 9600 x 7200 twips
    EXPECT_EQ(toolkit.winLeft, -97);
    EXPECT_EQ(toolkit.winTop, -232.5);
}

}  // namespace
