#include "engine/prefs/prefs_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/prefs/prefs_batch.h"
#include "engine/prefs/prefs_store.h"
#include "engine/prefs/sqlite_db.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// Lines of the log that report `journal` as damaged and name where it is kept.
int CountDamageLines(const std::string& journal) {
    int n = 0;
    for (const std::string& line : Log::History())
        n += line.find("journal " + journal + " is damaged") != std::string::npos &&
             line.find("at " + journal + ".damaged") != std::string::npos;
    return n;
}

// A store holding kept=1 and gone="old", closed cleanly; returns the journal generation it
// holds, so that a test can lay journals beside it as a killed game would have left them.
uint64_t MakeStore(const std::string& dir) {
    {
        auto prefs = OpenPrefsStore(dir).store;
        prefs->SetInt("kept", 1);
        prefs->SetString("gone", "old");
    }
    SqliteDb db;
    db.Open(dir + "/prefs.db", SQLITE_OPEN_READONLY, nullptr);
    return ReadCoveredGen(db.get());
}

std::string Journal(const std::vector<JournalChange>& changes,
                    std::vector<size_t>* starts = nullptr) {
    std::string bytes(kJournalMagic);
    for (const JournalChange& c : changes) {
        if (starts) starts->push_back(bytes.size());
        AppendJournalRecord(c.key, c.value ? &*c.value : nullptr, &bytes);
    }
    return bytes;
}

// What SQLite itself holds, read over a connection of its own.
std::map<std::string, std::string> StoredRows(const std::string& dir) {
    SqliteDb db;
    db.Open(dir + "/prefs.db", SQLITE_OPEN_READONLY, nullptr);
    SqliteStmt stmt;
    stmt.Prepare(db.get(), "SELECT key, typeof(value) || ':' || value FROM prefs");
    std::map<std::string, std::string> rows;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_blob(stmt.get(), 1)),
                        sqlite3_column_bytes(stmt.get(), 1));
    return rows;
}

TEST(JournalReplay, JournalsNewerThanTheStoreGoIntoItInOrderBeforeValuesAreRead) {
    TempFolder folder;
    const uint64_t gen = MakeStore(folder.path());
    const std::string binary("a\0b\xff", 4);
    // Spent: its commit landed, the kill came before the file was removed.
    WriteFileBytes(JournalPath(folder.path(), gen), Journal({{"kept", 99}}));
    WriteFileBytes(JournalPath(folder.path(), gen + 1),
                   Journal({{"a", 1},
                            {"bytes", binary},
                            {"gone", std::nullopt},
                            {"min", std::numeric_limits<int32_t>::min()}}));
    WriteFileBytes(JournalPath(folder.path(), gen + 2), Journal({{"a", 2}, {"empty", ""}}));

    PrefsOpenResult r = OpenPrefsStore(folder.path());
    ASSERT_TRUE(r.store);
    EXPECT_TRUE(r.messages.empty()) << Joined(r.messages);
    PrefsStore& p = *r.store;
    EXPECT_EQ(p.GetInt("kept"), 1);
    EXPECT_EQ(p.GetInt("a"), 2);
    EXPECT_EQ(p.GetString("bytes"), binary);
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(p.KindOf("empty"), PrefsKind::kString);

    // In SQLite already, with the journals spent: nothing hangs on the store being closed.
    const std::map<std::string, std::string> expected{{"a", "integer:2"},
                                                      {"bytes", "text:" + binary},
                                                      {"empty", "text:"},
                                                      {"kept", "integer:1"},
                                                      {"min", "integer:-2147483648"}};
    EXPECT_EQ(StoredRows(folder.path()), expected);
    for (uint64_t g = gen; g <= gen + 2; ++g)
        EXPECT_FALSE(fs::exists(JournalPath(folder.path(), g))) << g;
}

struct BadEnd {
    const char* name;
    std::function<void(std::string& bytes, const std::vector<size_t>& starts)> spoil;
    int whole;     // records that still count
    bool damaged;  // reported and kept aside, rather than the trace of a write cut short
};

class JournalEnd : public ::testing::TestWithParam<BadEnd> {};

TEST_P(JournalEnd, GivesTheRecordsBeforeItAndNeverLosesOneUnseen) {
    TempFolder folder;
    const uint64_t gen = MakeStore(folder.path());
    std::vector<size_t> starts;
    std::string bytes = Journal({{"a", 1}, {"b", "two"}, {"c", 3}}, &starts);
    GetParam().spoil(bytes, starts);
    const std::string path = JournalPath(folder.path(), gen + 1);
    WriteFileBytes(path, bytes);
    Log::ClearHistory();

    PrefsOpenResult r = OpenPrefsStore(folder.path());
    ASSERT_TRUE(r.store);
    const int whole = GetParam().whole;
    EXPECT_EQ(r.store->GetInt("a"), whole >= 1 ? 1 : 0);
    EXPECT_EQ(r.store->GetString("b"), whole >= 2 ? "two" : "");
    EXPECT_EQ(r.store->HasKey("c"), whole >= 3);
    EXPECT_FALSE(fs::exists(path));
    if (GetParam().damaged) {
        // Told in the log as it is found, before the commit that makes the journal spent.
        EXPECT_EQ(CountDamageLines(path), 1) << Joined(Log::History());
        EXPECT_EQ(ReadFileBytes(path + ".damaged"), bytes);
    } else {
        // A write cut short never returned: the log says so, the player is not troubled.
        EXPECT_EQ(CountDamageLines(path), 0) << Joined(Log::History());
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        EXPECT_NE(Joined(Log::History()).find("unfinished last change of " + path),
                  std::string::npos)
            << Joined(Log::History());
    }
    r.store.reset();

    PrefsOpenResult again = OpenPrefsStore(folder.path());
    EXPECT_TRUE(again.messages.empty()) << Joined(again.messages);
    EXPECT_EQ(again.store->GetInt("a"), whole >= 1 ? 1 : 0);
    EXPECT_EQ(again.store->GetInt("kept"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JournalEnd,
    ::testing::Values(
        BadEnd{"CutInsideTheLastRecord", [](auto& b, auto&) { b.resize(b.size() - 2); }, 2, false},
        BadEnd{"CutInsideTheLastFrame", [](auto& b, auto& s) { b.resize(s[2] + 5); }, 2, false},
        BadEnd{"FlippedByteInTheSecondRecord", [](auto& b, auto& s) { b[s[1] + 10] ^= 0x20; }, 1,
               true},
        BadEnd{"ZerosAfterTheLastRecord", [](auto& b, auto&) { b.append(16, '\0'); }, 3, true},
        BadEnd{"NotAJournal", [](auto& b, auto&) { b = "hello, world"; }, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The start-up replay is held between keeping a damaged journal aside and committing its good
// changes (another connection holds the store's write lock), and killed there.
TEST(JournalReplay, AKillBeforeTheReplayCommitsLeavesTheDamagedJournalToReplayAndReport) {
    TempFolder folder;
    const uint64_t gen = MakeStore(folder.path());
    std::string bytes = Journal({{"gold", 9999}, {"kept", 2}});
    bytes.append(16, '\0');
    const std::string path = JournalPath(folder.path(), gen + 1);
    WriteFileBytes(path, bytes);

    SqliteDb writer;
    ASSERT_EQ(writer.Open(folder / "prefs.db", SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    const int child = StartChild([&] { OpenPrefsStore(folder.path()); });
    ASSERT_GT(child, 0);
    const timespec pause{0, 1000000};
    for (int ms = 0; ms < 20000 && !fs::exists(path + ".damaged"); ++ms) ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the replay was not held before its commit";
    writer.Exec("ROLLBACK");
    writer.Close();

    Log::ClearHistory();
    PrefsOpenResult r = OpenPrefsStore(folder.path());
    ASSERT_TRUE(r.store);
    EXPECT_EQ(r.store->GetInt("gold"), 9999);
    EXPECT_EQ(r.store->GetInt("kept"), 2);
    EXPECT_EQ(CountDamageLines(path), 1) << Joined(Log::History());
    EXPECT_EQ(ReadFileBytes(path + ".damaged"), bytes);
    EXPECT_FALSE(fs::exists(path + ".damaged.2"));
    EXPECT_FALSE(fs::exists(path));
}

TEST(JournalSnapshot, ReadsTheJournalOverTheStoreAndChangesNothing) {
    TempFolder folder;
    const uint64_t gen = MakeStore(folder.path());
    WriteFileBytes(JournalPath(folder.path(), gen), Journal({{"kept", 99}}));
    // A record in flight at the end: the game is writing it.
    std::string live = Journal({{"a", 5}, {"gone", std::nullopt}, {"late", 7}});
    live.resize(live.size() - 3);
    WriteFileBytes(JournalPath(folder.path(), gen + 1), live);
    auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder.path()))
            files[e.path().filename().string()] = ReadFileBytes(e.path());
        return files;
    };
    const auto before = listing();

    PrefsOpenResult snap = ReadPrefsSnapshot(folder.path());
    ASSERT_TRUE(snap.store);
    EXPECT_TRUE(snap.messages.empty()) << Joined(snap.messages);
    EXPECT_EQ(snap.store->Keys(), (std::vector<std::string>{"a", "kept"}));
    EXPECT_EQ(snap.store->GetInt("a"), 5);
    EXPECT_EQ(snap.store->GetInt("kept"), 1);
    EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace gh
