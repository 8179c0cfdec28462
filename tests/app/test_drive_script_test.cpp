/*
 * Checks the reader of timed drive scripts, in which each line gives a time in seconds and an
 * action. ParseDriveScript returns a bool and fills either the event list or the error text
 * through its last two arguments. One test reads a good script into events, one pins the message
 * for each kind of mistake, and the last goes through LoadDriveScript with a path that cannot be
 * opened.
 */
#include "app/test_drive_script.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

using K = DriveEvent::Kind;

TEST(DriveScript, ReadsEveryActionWithCommentsAndBlankLines) {
    // Ten lines give eight events, because the comment and the blank line add none. Two events
    // share time 2 and must keep their written order, boost before release.
    const char* text =
        "# warm-up\n"
        "\n"
        "0 press Forward\n"
        "1.5   axis Horizontal -0.5   # half left\n"
        "2 boost on\n"
        "2 release Forward\n"
        "3 press Backward\n"
        "4 release Backward\n"
        "4.25 boost off\n"
        "5 axis Vertical 1e-1\n";
    std::vector<DriveEvent> ev;
    std::string error;
    ASSERT_TRUE(ParseDriveScript(text, "drive.txt", ev, error)) << error;
    ASSERT_EQ(ev.size(), 8u);
    const K kinds[] = {K::PressForward,   K::Axis,          K::BoostOn,
                       K::ReleaseForward, K::PressBackward, K::ReleaseBackward,
                       K::BoostOff,       K::Axis};
    for (size_t i = 0; i < ev.size(); ++i) EXPECT_EQ(ev[i].kind, kinds[i]) << i;
    EXPECT_EQ(ev[1].axis, "Horizontal");
    EXPECT_FLOAT_EQ(ev[1].value, -0.5f);
    EXPECT_DOUBLE_EQ(ev[1].time, 1.5);
    EXPECT_EQ(ev[1].line, 4);
    EXPECT_FLOAT_EQ(ev[7].value, 0.1f);
}

TEST(DriveScript, ReportsTheFileAndLineOfEachMistake) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Times may repeat but not go back, hence the row with 1 after 2. The words nan and inf are
    // refused even though C's number parsing accepts them, and 0.5x fails because the whole word
    // must be a number.
    const Case cases[] = {
        {"0 press Forward\nabc press Forward\n",
         "d.txt:2: expected a time in seconds (0 or more), got 'abc'"},
        {"-1 press Forward\n", "d.txt:1: expected a time in seconds (0 or more), got '-1'"},
        {"nan boost on\n", "d.txt:1: expected a time in seconds (0 or more), got 'nan'"},
        {"2 press Forward\n1 release Forward\n", "d.txt:2: time 1 is earlier than the line before"},
        {"1\n", "d.txt:1: missing action after the time"},
        {"1 honk\n",
         "d.txt:1: unknown action 'honk' (press/release Forward|Backward, axis NAME VALUE, boost "
         "on|off)"},
        {"1 press Left\n",
         "d.txt:1: unknown action 'press Left' (press/release Forward|Backward, axis NAME VALUE, "
         "boost on|off)"},
        {"1 press Forward now\n", "d.txt:1: unexpected 'now' after the action"},
        {"1 axis Horizontal\n", "d.txt:1: expected 'axis NAME VALUE'"},
        {"1 axis Steering 0.5\n", "d.txt:1: unknown axis 'Steering' (Horizontal or Vertical)"},
        {"1 axis Horizontal 0.5x\n", "d.txt:1: expected a number, got '0.5x'"},
        {"1 axis Horizontal inf\n", "d.txt:1: expected a number, got 'inf'"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so an error left by one case cannot satisfy the next.
        std::vector<DriveEvent> ev;
        std::string error;
        EXPECT_FALSE(ParseDriveScript(c.text, "d.txt", ev, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(DriveScript, AMissingFileIsNamed) {
    std::vector<DriveEvent> ev;
    std::string error;
    EXPECT_FALSE(LoadDriveScript("/nonexistent/drive.txt", ev, error));
    EXPECT_EQ(error, "/nonexistent/drive.txt: cannot open the input file");
}

}  // namespace
}  // namespace gh
