/*
 * Opens preference stores in folders that are damaged, read-only or already in use, and checks the
 * store, messages and lock flag that come back against what lies on disk. Tests prepare a folder
 * through OpenPrefsStore, raw file writes or a SQLite connection of their own, then open it. An
 * open store holds its folder's lock, so it has to be destroyed before the next open there, unless
 * being turned away is the point. Work that needs another process or fewer rights runs in a child,
 * which hands back a string to check.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/prefs/prefs_store.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// A store holding enough to span several pages, closed cleanly.
void MakeStore(const std::string& dir) {
    // The store closes when this pointer goes out of scope. The 20000-byte value makes the file
    // longer than the 6000 bytes TruncatedMidway keeps; with a small one that cut could lengthen
    // the file instead.
    auto prefs = OpenPrefsStore(dir).store;
    prefs->SetInt("gold", 1234);
    prefs->SetString("big", std::string(20000, 'g'));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

struct Damage {
    const char* name;
    std::function<void(const std::string& dir, const std::string& file)> make;
    // With "-wal" the test looks for the damage at prefs.db-wal and expects it at
    // prefs.db.damaged-wal: the suffix stays last.
    const char* suffix = "";  // of the damaged thing's name, after the store's
};

// A file's bytes, a link's target or a folder's names, to tell that something was kept as is.
std::string Contents(const std::string& path) {
    // Links are tested first because is_directory and file reads follow them, and a dangling link
    // has nothing behind it to read.
    if (fs::is_symlink(path)) return "link to " + fs::read_symlink(path).string();
    if (!fs::is_directory(path)) return ReadFileBytes(path);
    std::string names = "folder of";
    for (const auto& e : fs::directory_iterator(path)) names += " " + e.path().filename().string();
    return names;
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideReportedAndReplacedByAFreshStore) {
    TempFolder folder;
    const std::string file = folder / "prefs.db";
    const std::string suffix = GetParam().suffix;
    GetParam().make(folder.path(), file);
    const std::string before = Contents(file + suffix);

    PrefsOpenResult r = OpenPrefsStore(folder.path());
    ASSERT_TRUE(r.store);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    // The trailing space ends the name: without it prefs.db would also match inside
    // prefs.db.damaged, and a message lacking the original path would pass.
    EXPECT_NE(r.messages[0].find(file + suffix + " "), std::string::npos) << r.messages[0];
    EXPECT_NE(r.messages[0].find("moved to " + file + ".damaged" + suffix), std::string::npos)
        << r.messages[0];
    EXPECT_TRUE(r.store->Keys().empty());
    // Never deleted: the damaged thing is there, unchanged, under its new name.
    EXPECT_EQ(Contents(file + ".damaged" + suffix), before);

    r.store->SetInt("fresh", 7);
    // Closing frees the folder's lock. The next open must then be silent and still find the 7, so
    // the replacement is a lasting store and the damage is told once.
    r.store.reset();
    PrefsOpenResult again = OpenPrefsStore(folder.path());
    EXPECT_TRUE(again.messages.empty()) << Joined(again.messages);
    EXPECT_EQ(again.store->GetInt("fresh"), 7);
}

// The write-ahead log of a store that was deleted while its last commit was in the log only.
void MakeOrphanLog(const std::string& dir, const std::string& file) {
    MakeStore(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Automatic checkpoints are off so that the update stays in the log.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 99", nullptr, nullptr,
                 nullptr);
    // The log is copied while the connection is open, because closing the last connection
    // checkpoints the log into the store and deletes it. Writing the copy back after prefs.db is
    // removed leaves a log with no store.
    const std::string log = ReadFileBytes(file + "-wal");
    sqlite3_close(db);
    ASSERT_GT(log.size(), 0u);
    fs::remove(file);
    WriteFileBytes(file + "-wal", log);
}

void Truncate(const std::string& dir, const std::string& file, off_t size) {
    MakeStore(dir);
    ASSERT_EQ(::truncate(file.c_str(), size), 0);
}

// The two cuts differ in what survives: 60 bytes is less than SQLite's 100-byte file header, while
// 6000 keeps the header and loses later content.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(Damage{"ZeroLength", [](auto&, auto& f) { WriteFileBytes(f, ""); }},
                      Damage{"Garbage",
                             [](auto&, auto& f) {
                                 std::string junk;
                                 for (int i = 0; i < 9000; ++i)
                                     junk.push_back(static_cast<char>(i * 7919 >> 3));
                                 WriteFileBytes(f, junk);
                             }},
                      Damage{"TruncatedMidway", [](auto& d, auto& f) { Truncate(d, f, 6000); }},
                      Damage{"TruncatedInHeader", [](auto& d, auto& f) { Truncate(d, f, 60); }},
                      Damage{"Directory",
                             [](auto&, auto& f) {
                                 fs::create_directory(f);
                                 WriteFileBytes(f + "/inside", "x");
                             }},
                      Damage{"LinkToNothing",
                             [](auto& d, auto& f) { fs::create_symlink(d + "/gone.db", f); }},
                      Damage{"LogOfADeletedStore", MakeOrphanLog, "-wal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStore, ASecondDamageGetsItsOwnName) {
    TempFolder folder;
    for (int round = 0; round < 2; ++round) {
        WriteFileBytes(folder / "prefs.db", "junk " + std::to_string(round));
        // The discarded result closes its store at once, so the next round can overwrite the fresh
        // prefs.db with new junk. The plain .damaged name is taken by then, and numbering goes on
        // from 2.
        OpenPrefsStore(folder.path());
    }
    EXPECT_EQ(ReadFileBytes(folder / "prefs.db.damaged"), "junk 0");
    EXPECT_EQ(ReadFileBytes(folder / "prefs.db.damaged.2"), "junk 1");
}

TEST(UnreadableValue, IsKeptAsideReportedOnceAndReadsAsMissing) {
    TempFolder folder;
    OpenPrefsStore(folder.path()).store->SetInt("ok", 7);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
    // Each row is something other than text or a 32-bit integer; 5000000000 is past the int32
    // maximum of 2147483647.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('blob', x'0102'), ('real', 1.5),"
                           "('wide', 5000000000), ('null', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    PrefsOpenResult r = OpenPrefsStore(folder.path());
    ASSERT_EQ(r.messages.size(), 4u) << Joined(r.messages);
    for (const char* key : {"blob", "real", "wide", "null"}) {
        EXPECT_NE(Joined(r.messages).find(std::string("\"") + key + "\""), std::string::npos);
        EXPECT_FALSE(r.store->HasKey(key));
    }
    EXPECT_EQ(r.store->GetInt("ok"), 7);
    r.store.reset();

    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // hex() works on the text form of a number, so 1.5 becomes 312E35 for its three characters. It
    // gives an empty string for NULL, which keeps the joined row from turning NULL.
    sqlite3_prepare_v2(
        db, "SELECT key || ':' || typeof(value) || ':' || hex(value) FROM unreadable ORDER BY key",
        -1, &stmt, nullptr);
    std::vector<std::string> kept;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        kept.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(kept, (std::vector<std::string>{"blob:blob:0102", "null:null:", "real:real:312E35",
                                              "wide:integer:35303030303030303030"}));
    EXPECT_TRUE(OpenPrefsStore(folder.path()).messages.empty());
}

// Root writes through any permission, so the folder is tried as an unprivileged user.
TEST(ReadOnlyFolder, RunsOnInMemoryWithWhatWasStoredAndWritesNothing) {
    TempFolder folder;
    const std::string data = folder / "data";
    MakeStore(data);
    fs::create_directory(folder / "locked");
    ::chmod(folder.path().c_str(), 0755);
    // Mode 0755 lets the unprivileged user reach the data, and 0644 lets it read the files. Mode
    // 0555 on a folder then forbids creating, renaming or deleting entries in it.
    for (const auto& entry : fs::directory_iterator(data)) ::chmod(entry.path().c_str(), 0644);
    ::chmod(data.c_str(), 0555);
    ::chmod((folder / "locked").c_str(), 0555);
    auto listing = [&] {
        std::string all;
        for (const auto& entry : fs::directory_iterator(data))
            all += entry.path().filename().string() + "=" +
                   ReadFileBytes(entry.path()).substr(0, 200) + ";";
        return all;
    };
    const std::string before = listing();

    struct Case {
        std::string dir;
        int32_t gold;
    };
    // The first case has a stored 1234 to load; the second cannot even create its folder, so gold
    // reads as the default 0.
    for (const Case& c : {Case{data, 1234}, Case{folder / "locked/sub", 0}}) {
        // Rights are dropped in the child alone, so the parent keeps its own. For the data folder
        // the answer must end in |1234|5.
        std::string answer = RunInChild([&] {
            if (!DropRootInChild()) return std::string("cannot drop root");
            PrefsOpenResult r = OpenPrefsStore(c.dir);
            if (!r.store || r.locked || r.messages.empty()) return std::string("no store");
            r.store->SetInt("after", 5);
            return r.messages[0] + "|" + std::to_string(r.store->GetInt("gold")) + "|" +
                   std::to_string(r.store->GetInt("after"));
        });
        EXPECT_NE(answer.find("cannot be written"), std::string::npos) << c.dir << ": " << answer;
        EXPECT_NE(answer.find("|" + std::to_string(c.gold) + "|5"), std::string::npos) << answer;
    }
    EXPECT_EQ(listing(), before);
    EXPECT_FALSE(fs::exists(folder / "locked/sub"));
}

TEST(FolderLock, ASecondOpenerIsTurnedAwayUntilTheFirstCloses) {
    TempFolder folder;
    PrefsOpenResult first = OpenPrefsStore(folder.path());
    ASSERT_TRUE(first.store);

    PrefsOpenResult second = OpenPrefsStore(folder.path());
    EXPECT_TRUE(second.locked);
    EXPECT_FALSE(second.store);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_NE(second.messages[0].find(folder.path()), std::string::npos);

    auto openInOtherProcess = [&] {
        return RunInChild([&] { return OpenPrefsStore(folder.path()).locked ? "locked" : "open"; });
    };
    EXPECT_EQ(openInOtherProcess(), "locked");
    // Whatever else is deleted from the folder meanwhile, the store stays this process's own.
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (e.path().filename().string().rfind("prefs.", 0) != 0) fs::remove_all(e.path());
    EXPECT_EQ(openInOtherProcess(), "locked");
    first.store.reset();
    EXPECT_EQ(openInOtherProcess(), "open");
}

}  // namespace
}  // namespace gh
