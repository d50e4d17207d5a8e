/*
 * Checks that the clicks of InfoWindows reach the toolkit as the right message or pay table
 * request. Each test builds its own FakeToolkit and hands it to the InfoWindows under test, then
 * calls a handler and reads what the fake recorded. The about box is checked through the recorded
 * message, down to its exact bytes and line breaks. The pay table clicks share one parameterized
 * test that compares the whole log.
 */
#include "displaymode/info_windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/fakes/fake_toolkit.h"

namespace {

using displaymode::InfoWindows;
using fakes::FakeToolkit;

// Starts with one empty line, so the result has one line more than the text has carriage returns,
// and a return at the very end would give an empty last line.
std::vector<std::string> splitOnCarriageReturn(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '\r')
            lines.emplace_back();
        else
            lines.back() += ch;
    }
    return lines;
}

TEST(AboutBoxTest, showsTheTitleAndTheTextByteForByte) {
    FakeToolkit toolkit;
    InfoWindows windows(toolkit);
    windows.mnuabout_Click();

    ASSERT_EQ(toolkit.messages.size(), 1u);
    const auto& box = toolkit.messages[0];
    EXPECT_EQ(box.title, "DOVRANE'S 243 LINE  SLOT");

    const std::string fixed =
        "                        WORKS BEST ON 'Pentium111' OR BETTER                                 \r"
        " I have tried to emulate the poker machines found in the clubs\r"
        " especially the way they pay (or more than likely don't pay)\r"
        " so,with all the money you are saving how about sending some to\r";
    // The four fixed lines must match exactly, spaces included. Lines are parted by a bare
    // carriage return, so a line feed anywhere is an error.
    ASSERT_GE(box.text.size(), fixed.size());
    EXPECT_EQ(box.text.substr(0, fixed.size()), fixed);
    EXPECT_EQ(box.text.find('\n'), std::string::npos);
    EXPECT_NE(box.text.back(), '\r');

    std::vector<std::string> lines = splitOnCarriageReturn(box.text);
    ASSERT_EQ(lines.size(), 7u);
    // 24 spaces, 36 characters of text and 33 spaces, 93 in all.
    EXPECT_EQ(lines[0].size(), 24u + 36u + 33u);
    // The three lines after the fixed ones are free in wording, but must not be blank or hold a
    // contact address.
    for (size_t i = 4; i < 7; ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_GT(lines[i].size(), 1u);
        for (const char* contact : {"@", "http", "www", ".com"}) EXPECT_EQ(lines[i].find(contact), std::string::npos);
    }
    EXPECT_NE(lines[4].find("dovrane's 243 liner (ondrel theme)"), std::string::npos);
}

struct ClickCase {
    const char* name;
    void (InfoWindows::*click)();
    const char* logged;
};
// GoogleTest finds this operator through the type's namespace and prints the name in place of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ClickCase& c) { return os << c.name; }

class PayTableClickTest : public ::testing::TestWithParam<ClickCase> {};

// Comparing the complete log means that one extra call to the toolkit fails the test too.
TEST_P(PayTableClickTest, reachesThePayTableWindowAndNothingElse) {
    FakeToolkit toolkit;
    InfoWindows windows(toolkit);
    (windows.*GetParam().click)();
    EXPECT_EQ(toolkit.log, (std::vector<std::string>{GetParam().logged}));
}

// The last argument turns the case name into part of the test name, so names must be unique and
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PayTableClickTest,
    ::testing::Values(ClickCase{"mnuptble", &InfoWindows::mnuptble_Click, "paytable show"},
                      ClickCase{"Command1", &InfoWindows::Command1_Click, "paytable unload"},
                      ClickCase{"tamblorpays_QueryUnload", &InfoWindows::tamblorpays_QueryUnload, "paytable unload"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
