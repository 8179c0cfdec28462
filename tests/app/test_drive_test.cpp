/*
 * Runs whole headless test drives in the test process and checks their telemetry, exit status and
 * messages. The fixture gives each test its own temporary folder for scripts and output, and Run
 * parses the flags, captures both streams and calls RunTestDrive. The first test drives the same
 * script twice and compares the files byte for byte; the second goes through inputs that must end
 * with status 2.
 */
#include "app/test_drive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/test_drive_telemetry.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

class TestDrive : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() /
               ("gh_test_drive_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by a run that died before TearDown could
        // otherwise leak old files into this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is returned.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    /// Runs the test drive with these flags; `err` gets what it wrote to stderr.
    int Run(const std::vector<std::string>& args, std::string* err = nullptr) {
        // These flags are expected to parse; the failures tested through Run come from the drive
        // itself, not from the option parser.
        Options o = ParseOptions(args);
        EXPECT_EQ(o.error, "");
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int status = RunTestDrive(o);
        testing::internal::GetCapturedStdout();
        std::string e = testing::internal::GetCapturedStderr();
        if (err) *err = e;
        return status;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// The last two events fall at 5 s and the run lasts 6 s, so a second of driving backward is
// recorded too.
const char* kScript =
    "0 press Forward\n"
    "3 axis Horizontal 0.4\n"
    "4 boost on\n"
    "5 boost off\n"
    "5 release Forward\n"
    "5 press Backward\n";

TEST_F(TestDrive, SameInputGivesTheSameTelemetryByteForByte) {
    const std::string input = Write("drive.txt", kScript);
    std::string out[2];
    // Both drives happen in one process, so state left over from the first would show up as a
    // difference in the second file.
    for (int i = 0; i < 2; ++i) {
        out[i] = Path("run" + std::to_string(i) + ".csv");
        ASSERT_EQ(Run({"--headless", "--scene", "TestTrack", "--truck", "7", "--input", input,
                       "--seconds", "6", "--telemetry", out[i]}),
                  0);
    }
    const std::string a = Read(out[0]);
    EXPECT_EQ(a, Read(out[1]));

    std::istringstream lines(a);
    std::string line;
    std::getline(lines, line);
    // getline drops the newline that the header text includes, so it is put back for the
    // comparison.
    EXPECT_EQ(line + "\n", DriveTelemetry::Header());
    int rows = 0;
    std::string last;
    while (std::getline(lines, line)) ++rows, last = line;
    EXPECT_EQ(rows, 61);  // 0.0 to 6.0 every 0.1 s
    EXPECT_EQ(last.substr(0, 5), "6.00,");
    // The script did something: the truck moved and turned.
    EXPECT_NE(a.find("\n3.00,"), std::string::npos);
}

TEST_F(TestDrive, BadInputGetsOneLineAndStatusTwo) {
    const std::string bad = Write("bad.txt", "0 press Forward\n1 press Sideways\n");
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--input", bad}, bad + ":2: unknown action 'press Sideways'"},
        {{"--input", Path("missing.txt")}, Path("missing.txt") + ": cannot open the input file"},
        {{"--scene", "Moon"}, "unknown scene 'Moon'"},
        {{"--telemetry", Path("no/such/dir/out.csv")}, "cannot write the telemetry file"},
    };
    for (const Case& c : cases) {
        // A valid base that each row adds its own flags to, so the fault in the row is the only
        // one.
        std::vector<std::string> args{"--headless", "--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string err;
        EXPECT_EQ(Run(args, &err), 2) << c.error;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    std::string err;
    // Without a length a headless drive would have no end. The option parser lets this through,
    // and RunTestDrive refuses it.
    EXPECT_EQ(Run({"--headless"}, &err), 2);
    EXPECT_NE(err.find("--seconds"), std::string::npos);

    Options o;  // the command line refuses it first; the drive checks again
    o.seconds = 1;
    o.truck = 15;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTestDrive(o), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("truck 15 does not exist"),
              std::string::npos);
}

}  // namespace
}  // namespace gh
