/*
 * Feeds bad command lines to the program's entry inside the test process and checks how it refuses
 * them. RunMain swaps stdout and stderr for captures around RunApp and hands back the status and
 * the stderr text. The table test demands status 2 and one short printable line, while the last
 * test calls ParseOptions directly for values that must be accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/options.h"
#include "app/run.h"
#include "engine/prefs/prefs_store.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

// Runs the program's entry with these arguments; `err` gets what it wrote to stderr.
int RunMain(std::vector<std::string> args, std::string* err) {
    args.insert(args.begin(), "gravelhaul");
    std::vector<char*> argv;
    // The pointers reach into the strings of args, so the program name has to be inserted first: a
    // later insert could move the strings and leave argv dangling.
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int status = RunApp(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    *err = testing::internal::GetCapturedStderr();
    return status;
}

// Every bad flag: status 2 and one line that names the fault, whatever the input holds.
TEST(CommandLine, ABadFlagGetsOneSafeLineAndStatusTwo) {
    TempFolder held;
    // The store stays open for the whole test. The case with the unknown scene points at this held
    // folder and still expects the scene error, so the scene name must be refused before the
    // folder is complained about.
    PrefsOpenResult other = OpenPrefsStore(held.path());  // another game has this folder
    ASSERT_TRUE(other.store);
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const Case cases[] = {
        {{"--seconds", "1e300"}, "--seconds: expected a number of seconds from 0 to 1e9, got '1e300'"},
        {{"--seconds", "-1"}, "got '-1'"},
        {{"--seconds", "nan"}, "got 'nan'"},
        {{"--seconds", " 5"}, "got ' 5'"},
        {{"--headless", "--scene", "TestTrack", "--seconds", "1e18"}, "got '1e18'"},
        {{"--data-dir", ""}, "--data-dir: expected a folder, got an empty value"},
        {{"--scene", ""}, "--scene: expected a scene name, got an empty value"},
        {{"--input", ""}, "--input: expected a file, got an empty value"},
        {{"--headless", "--scene", "Nope", "--data-dir", held.path()}, "unknown scene 'Nope'"},
        {{"--frames", "1\n\x1b[31mred"}, "--frames: expected a whole number from 1 to 100000000, "
                                         "got '1\\n\\x1b[31mred'"},
        {{"--bogus\x1b]0;title\x07"}, "unknown option '--bogus\\x1b]0;title\\x07' (see --help)"},
        {{"--quality", "high'"}, "got 'high\\''"},
        {{"--size", std::string(50 << 20, 'x')}, "...' (52428800 bytes)"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(RunMain(c.args, &err), 2) << c.line;
        EXPECT_NE(err.find(c.line), std::string::npos) << err.substr(0, 500);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err.substr(0, 500);
        // The last case passes 50 << 20 = 52428800 characters, so this bound holds only if the
        // message cuts the value short.
        EXPECT_LT(err.size(), 400u);
        // Stops one short of the end, because the closing newline is itself a control character.
        EXPECT_TRUE(std::all_of(err.begin(), err.end() - 1,
                                [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
            << err.substr(0, 500);
    }
}

TEST(CommandLine, SecondsUpToTheLimitAreTaken) {
    for (const char* s : {"0", "0.5", "1e9"}) {
        Options o = ParseOptions({"--seconds", s});
        EXPECT_EQ(o.error, "") << s;
        EXPECT_EQ(o.seconds, std::stod(s)) << s;
    }
}

}  // namespace
}  // namespace gh
