/*
 * Checks how session script text becomes a SessionScript, and which flags may go with a session.
 * The parser returns a variant, either the script or a single error string, and Ok unwraps the
 * good case. One long script covers the fields that commands fill, a table pins the exact error
 * texts with file and line, and the last tests cover an unreadable file and flag combinations.
 * Nothing is played here: the tests stop at the parsed result.
 */
#include "app/session_script.h"

#include <gtest/gtest.h>

#include "app/options.h"

#include "engine/core/input_events.h"

namespace gh {
namespace {

using K = SessionCommand::Kind;

// On a parse error this records a failure with the parser's message and returns an empty script,
// so the caller carries on instead of throwing from std::get.
SessionScript Ok(std::variant<SessionScript, std::string> r) {
    if (auto* e = std::get_if<std::string>(&r)) ADD_FAILURE() << *e;
    return std::holds_alternative<SessionScript>(r) ? std::get<SessionScript>(r) : SessionScript{};
}

TEST(SessionScript, ReadsEveryCommandWithItsArguments) {
    // Comments and blank lines yield no command but still count as lines. The fps and scene lines
    // set fields of the script itself, so the 22 lines here give 18 commands.
    const char* text =
        "# a first start\n"
        "fps 50\n"
        "scene OpenWorld   # past the menu\n"
        "\n"
        "wait 1.5\n"
        "frames 3\n"
        "tap GarageButton\n"
        "press ForwardButton\n"
        "release ForwardButton\n"
        "key Escape down\n"
        "axis Horizontal -0.5\n"
        "touch 7 move 640 360.5\n"
        "touch mouse up 1 2\n"
        "pad-button Start up\n"
        "drive-to MissionBoxEnd 90\n"
        "until scene == OpenWorld 5\n"
        "until shown QuickDeliveryPanel\n"
        "expect pref BuildingProgress >= 4\n"
        "expect hidden RefillPannel\n"
        "expect quickRunning == true\n"
        "state out.json\n"
        "frame 12 0.0166666675\n";
    const SessionScript s = Ok(ParseSessionScript(text, "s.txt"));
    EXPECT_EQ(s.scene, "OpenWorld");
    // The script asks for 50 frames a second, stored as the length of one frame: 1 / 50 = 0.02 s.
    EXPECT_DOUBLE_EQ(s.frameSeconds, 0.02);
    const K kinds[] = {K::Wait,   K::Frames, K::Tap,     K::Press,  K::Release, K::Key,
                       K::Axis,   K::Touch,  K::Touch,   K::PadButton, K::DriveTo, K::Until,
                       K::Until,  K::Expect, K::Expect,  K::Expect, K::State,   K::Frame};
    // Has to be an ASSERT, since the checks below index the commands by position and would read
    // past the end of a shorter list.
    ASSERT_EQ(s.commands.size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(s.commands[i].kind, kinds[i]) << i;
    const auto& c = s.commands;
    EXPECT_EQ(c[0].line, 5);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[2].name, "GarageButton");
    EXPECT_EQ(c[5].code, uint8_t(Key::Escape));
    EXPECT_TRUE(c[5].down);
    EXPECT_DOUBLE_EQ(c[6].value, -0.5);
    EXPECT_EQ(c[7].pointer, 7);
    EXPECT_EQ(c[7].phase, SessionCommand::Phase::Move);
    EXPECT_DOUBLE_EQ(c[7].y, 360.5);
    // The word mouse in place of a touch id becomes a reserved pointer number, so one field serves
    // fingers and mouse alike.
    EXPECT_EQ(c[8].pointer, kScriptMouse);
    EXPECT_EQ(c[9].code, uint8_t(PadButton::Start));
    EXPECT_DOUBLE_EQ(c[10].seconds, 90.0);
    EXPECT_EQ(c[11].expr.name, "scene");
    // A comparison with a name keeps its right side in word, while one with a number keeps it in
    // value, as the pref check below shows.
    EXPECT_EQ(c[11].expr.word, "OpenWorld");
    EXPECT_DOUBLE_EQ(c[11].seconds, 5.0);
    EXPECT_EQ(c[12].expr.kind, SessionExpr::Kind::Shown);
    // No time was written after this until, so the parser fills in the default limit.
    EXPECT_DOUBLE_EQ(c[12].seconds, kDefaultUntilSeconds);
    EXPECT_TRUE(c[13].expr.pref);
    EXPECT_EQ(c[13].expr.op, SessionExpr::Op::Ge);
    EXPECT_DOUBLE_EQ(c[13].expr.value, 4.0);
    // The text keeps the expression as written, without the leading expect.
    EXPECT_EQ(c[13].expr.text, "pref BuildingProgress >= 4");
    // The word true is stored as the number 1, so flags go through the same numeric comparison as
    // other values.
    EXPECT_DOUBLE_EQ(c[15].expr.value, 1.0);
    // For a frame command count holds the frame's number, 12, and seconds holds its length.
    EXPECT_EQ(c[17].count, 12);
    // The length is kept as a double; narrowed to float, 0.0166666675 gives back a sixtieth of a
    // second.
    EXPECT_FLOAT_EQ(static_cast<float>(c[17].seconds), 1.0f / 60.0f);
}

TEST(SessionScript, ReportsTheFileAndLineOfEachMistake) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Whole messages are compared, so rewording one in the parser, or adding a command or key to
    // its lists, means updating this table. Rows with two lines put the mistake on the second to
    // prove the line count. The escape byte in the wait row must come back as the four visible
    // characters \x1b.
    const Case cases[] = {
        {"wait 1\nhonk\n", "s.txt:2: unknown command 'honk' (fps, scene, wait, frames, frame, "
                           "tap, press, release, key, axis, touch, mouse, scroll, pad-axis, "
                           "pad-button, release-all, drive-to, drive-start, drive-stop, until, expect, "
                           "screenshot, state)"},
        {"wait -1\n", "s.txt:1: expected 0 seconds or more, got '-1'"},
        {"wait nan\n", "s.txt:1: expected a number of seconds, got 'nan'"},
        {"wait \x1b[2J\n", "s.txt:1: expected a number of seconds, got '\\x1b[2J'"},
        {"frames\n", "s.txt:1: expected 'frames N'"},
        {"frames 2.5\n", "s.txt:1: expected a number of frames, got '2.5'"},
        {"tap\n", "s.txt:1: expected 'tap NAME'"},
        {"key Tab down\n",
         "s.txt:1: unknown key 'Tab' (Left, Right, Up, Down, W, A, S, D, E, Q, LeftAlt, Escape, "
         "Space, Enter, F11, C, P)"},
        {"key W sideways\n", "s.txt:1: expected down or up, got 'sideways'"},
        {"axis Throttle 1\n", "s.txt:1: unknown axis 'Throttle' (Horizontal or Vertical)"},
        {"touch -3 down 1 2\n",
         "s.txt:1: expected a touch id (0 or more, or mouse), got '-3'"},
        {"touch 1 hover 1 2\n", "s.txt:1: expected down, move or up, got 'hover'"},
        {"expect money == 3\n", "s.txt:1: unknown state name 'money' (see the README's list)"},
        {"expect gold = 3\n", "s.txt:1: unknown comparison '=' (==, !=, <, <=, >, >=)"},
        {"expect gold == lots\n", "s.txt:1: gold is a number, got 'lots'"},
        {"expect scene < Menu\n", "s.txt:1: '<' compares numbers only, in 'scene < Menu'"},
        {"expect gold ==\n", "s.txt:1: expected 'NAME OP VALUE' in 'gold =='"},
        {"expect gold == 1 2\n", "s.txt:1: unexpected '2' after the expression"},
        {"until shown\n", "s.txt:1: expected 'shown NAME'"},
        {"until stage == 4 soon\n", "s.txt:1: expected a number of seconds, got 'soon'"},
        {"wait 1\nscene Menu\n", "s.txt:2: scene must come before the first command that plays"},
        {"fps 60\nfps 30\n", "s.txt:2: fps is given twice"},
        {"fps 0\n", "s.txt:1: expected 1 to 1000 frames a second, got '0'"},
        {"frame 0 0.1\n", "s.txt:1: expected a frame number, got '0'"},
        {"drive-to\n", "s.txt:1: expected 'drive-to OBJECT [TIMEOUT]'"},
    };
    for (const Case& c : cases) {
        auto r = ParseSessionScript(c.text, "s.txt");
        // Stops the test when a faulty script is accepted, because std::get on the other
        // alternative would throw.
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.text;
        EXPECT_EQ(std::get<std::string>(r), c.error) << c.text;
    }
}

TEST(SessionScript, AnUnreadableFileIsOneLine) {
    auto r = LoadSessionScript("/nonexistent/session.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    // The message carries the path but no line number, as no line was ever read.
    EXPECT_EQ(std::get<std::string>(r), "/nonexistent/session.txt: cannot open the script");
}

// Flags a session would quietly leave out are refused instead.
TEST(SessionScript, FlagsThatASessionCannotHonourAreRefused) {
    const std::vector<std::string> refused[] = {
        {"--script", "a.txt", "--replay", "b.txt"},
        {"--script", "a.txt", "--frames", "10"},
        {"--replay", "a.txt", "--input", "drive.txt"},
        {"--headless", "--scene", "TestTrack", "--record", "r.txt"},
        {"--input", "drive.txt", "--state", "s.json"},
    };
    // Only the presence of an error is checked here, not its wording.
    for (const auto& args : refused) EXPECT_NE(ParseOptions(args).error, "") << args[1];
    // Near neighbours of the refused sets: recording is fine beside a script, and with a scene as
    // long as the run is not headless.
    for (const auto& args : {std::vector<std::string>{"--script", "a.txt", "--record", "r.txt",
                                                      "--state", "s.json", "--headless"},
                             std::vector<std::string>{"--scene", "OpenWorld", "--record", "r.txt"}})
        EXPECT_EQ(ParseOptions(args).error, "") << args[1];
}

}  // namespace
}  // namespace gh
