/*
 * Starts the preference store on a disk with no room left and checks that the stored value is
 * still served from memory. Each case first puts a data folder into some state on a small mounted
 * disk, which is then filled before OpenPrefsStore and ReadPrefsSnapshot run. All of this happens
 * in a child process that sums up what it saw in one string; the parent compares the whole string,
 * or skips the test if the disk could not be mounted.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/prefs/prefs_batch.h"
#include "engine/prefs/prefs_journal.h"
#include "engine/prefs/prefs_store.h"
#include "engine/prefs/sqlite_db.h"
#include "support/child_process.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kGold = 9999;

void ClosedStore(const std::string& dir) { OpenPrefsStore(dir).store->SetInt("gold", kGold); }

// A game killed with its last commit in the write-ahead log only, not yet in the store file.
void KilledWithItsLog(const std::string& dir) {
    ClosedStore(dir);
    // _exit runs no destructors, so the connection is never closed; a normal close would
    // checkpoint the log and delete it. The 9999 in the SQL has to match kGold.
    const int child = StartChild([&] {
        SqliteDb db;
        db.Open(dir + "/prefs.db", SQLITE_OPEN_READWRITE, nullptr);
        db.Exec("PRAGMA wal_autocheckpoint = 0");
        db.Exec("UPDATE prefs SET value = 9999 WHERE key = 'gold'");
        ::_exit(0);
    });
    ::waitpid(child, nullptr, 0);
}

// A game killed with its last change in the journal only.
void KilledWithItsJournal(const std::string& dir) {
    // The store gets 5, so reading 9999 later proves that the journal was used.
    OpenPrefsStore(dir).store->SetInt("gold", 5);
    SqliteDb db;
    db.Open(dir + "/prefs.db", SQLITE_OPEN_READONLY, nullptr);
    std::string journal(kJournalMagic);
    const PrefsValue gold = kGold;
    AppendJournalRecord("gold", &gold, &journal);
    // A journal counts only if its generation is above the one the store already covers, hence the
    // + 1.
    WriteFileBytes(JournalPath(dir, ReadCoveredGen(db.get()) + 1), journal);
}

struct FullDisk {
    const char* name;
    std::function<void(const std::string& dir)> before;
    int32_t gold;  // what the store held
};

class FullDiskAtStart : public ::testing::TestWithParam<FullDisk> {};

// The disk fills up between runs: the next start must still show the player's record, say in
// one line that nothing can be saved, leave no scratch files, and the inspector reads it too.
TEST_P(FullDiskAtStart, UsesTheStoredRecordInMemoryAndSaysNothingCanBeSaved) {
    TempFolder folder;
    const std::string disk = folder / "disk", data = disk + "/data";
    std::string answer = RunInChild([&] {
        std::string why;
        if (!MountSmallDiskInChild(disk, 512 * 1024, &why)) return "skip: " + why;
        fs::create_directories(data);
        GetParam().before(data);
        FillDisk(disk);
        PrefsOpenResult r = OpenPrefsStore(data);
        if (!r.store) return std::string("no store");
        std::string out = "lines " + std::to_string(r.messages.size());
        for (const std::string& m : r.messages)
            if (m.find("is full, so nothing can be saved") != std::string::npos) out += " full";
        out += " gold " + std::to_string(r.store->GetInt("gold"));
        r.store->SetInt("gold", 7);
        out += " then " + std::to_string(r.store->GetInt("gold"));
        // The snapshot is read from disk, so after gold was set to 7 in memory the inspector must
        // still see the old value.
        r.store.reset();
        PrefsOpenResult snap = ReadPrefsSnapshot(data);
        out += " inspector " + (snap.store ? std::to_string(snap.store->GetInt("gold"))
                                           : snap.messages.at(0));
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("prefs.db.new", 0) == 0)
                out += " left " + e.path().filename().string();
        return out;
    });
    if (answer.rfind("skip: ", 0) == 0) GTEST_SKIP() << answer;
    const std::string gold = std::to_string(GetParam().gold);
    const std::string inspector = GetParam().gold ? gold : "no preference store in " + data;
    EXPECT_EQ(answer, "lines 1 full gold " + gold + " then 7 inspector " + inspector);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FullDiskAtStart,
    ::testing::Values(FullDisk{"NoStoreYet", [](auto&) {}, 0},
                      FullDisk{"ClosedStore", ClosedStore, kGold},
                      FullDisk{"KilledWithItsLog", KilledWithItsLog, kGold},
                      FullDisk{"KilledWithItsLogButNoIndex",
                               [](const std::string& dir) {
                                   // Without the -shm index SQLite has to rebuild it from the log,
                                   // here with the disk already full.
                                   KilledWithItsLog(dir);
                                   fs::remove(dir + "/prefs.db-shm");
                               },
                               kGold},
                      FullDisk{"KilledWithItsJournal", KilledWithItsJournal, kGold}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gh
