/*
 * Checks what callers of a preference store can rely on: values and types read back alike from the
 * in-memory and the SQLite store, unchanged writes cost no commit, the log stays bounded, and the
 * default folder follows the environment. The shared semantics run once per kind of store through
 * one fixture, while the SQLite-only tests reach commit and checkpoint counters by casting the
 * opened store to SqlitePrefsStore. A store is closed before its folder is opened again, and the
 * reopened one must find what was written.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

#include "engine/prefs/sqlite_prefs_store.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

std::unique_ptr<PrefsStore> OpenOrFail(const std::string& dir) {
    PrefsOpenResult r = OpenPrefsStore(dir);
    EXPECT_FALSE(r.locked);
    // Expectations do not stop the function, so after a failure it may return a null store.
    // front() is reached only when messages is not empty, because gtest evaluates the streamed
    // text on failure alone.
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    return std::move(r.store);
}

// Both kinds of store must read the same: the game cannot tell which one it has.
class PrefsSemantics : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<PrefsStore> Make() {
        return GetParam() ? OpenOrFail(folder_.path()) : PrefsStore::InMemory();
    }
    TempFolder folder_;
};

TEST_P(PrefsSemantics, ValuesReadBackAsWrittenAndMismatchedTypesReadTheFallback) {
    auto prefs = Make();
    // The length is given because a C string would end at the embedded zero byte, leaving only
    // "a".
    const std::string binary("a\0b\xff", 4);
    prefs->SetInt("min", std::numeric_limits<int32_t>::min());
    prefs->SetInt("max", std::numeric_limits<int32_t>::max());
    prefs->SetString("empty", "");
    prefs->SetString("bytes", binary);
    prefs->SetInt("retyped", 5);
    prefs->SetString("retyped", "now text");
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");

    auto check = [&](PrefsStore& p) {
        EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int32_t>::min());
        EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int32_t>::max());
        EXPECT_TRUE(p.HasKey("empty"));
        EXPECT_EQ(p.GetString("empty", "fallback"), "");
        EXPECT_EQ(p.GetString("bytes"), binary);
        EXPECT_EQ(p.KindOf("retyped"), PrefsKind::kString);
        EXPECT_EQ(p.GetInt("retyped", -3), -3);
        EXPECT_EQ(p.GetString("min", "f"), "f");
        EXPECT_FALSE(p.HasKey("gone"));
        EXPECT_EQ(p.KindOf("gone"), PrefsKind::kMissing);
        EXPECT_EQ(p.GetInt("never"), 0);
        // Keys come back sorted, not in writing order, and asking for "never" has not created it.
        EXPECT_EQ(p.Keys(), (std::vector<std::string>{"bytes", "empty", "max", "min", "retyped"}));
    };
    check(*prefs);
    if (GetParam()) {
        prefs.reset();
        auto reopened = OpenOrFail(folder_.path());
        check(*reopened);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePrefs, OnlyChangesAreCommitted) {
    TempFolder folder;
    auto prefs = OpenOrFail(folder.path());
    // The cast gives null for a store of another kind. The pointer does not own the store and is
    // valid only as long as prefs holds it.
    auto* sqlite = dynamic_cast<SqlitePrefsStore*>(prefs.get());
    ASSERT_NE(sqlite, nullptr);
    struct Step {
        const char* what;
        std::function<void()> act;
        uint64_t commits;  // expected total after the step
    };
    // Counts are running totals: 2 after the changed int, still 3 after the repeated string, and 4
    // once "a" goes from 2 to "2", because a change of type is a change.
    const Step steps[] = {
        {"new int", [&] { prefs->SetInt("a", 1); }, 1},
        {"same int", [&] { prefs->SetInt("a", 1); }, 1},
        {"changed int", [&] { prefs->SetInt("a", 2); }, 2},
        {"new string", [&] { prefs->SetString("s", "x"); }, 3},
        {"same string", [&] { prefs->SetString("s", "x"); }, 3},
        {"int to string of same digits", [&] { prefs->SetString("a", "2"); }, 4},
        {"delete missing", [&] { prefs->DeleteKey("nothing"); }, 4},
        {"delete", [&] { prefs->DeleteKey("s"); }, 5},
    };
    for (const Step& s : steps) {
        s.act();
        prefs->Flush();  // commits happen on the writer's thread
        EXPECT_EQ(sqlite->commits(), s.commits) << s.what;
    }
}

TEST(SqlitePrefs, CheckpointsKeepTheLogBoundedUnderABurstOfWrites) {
    TempFolder folder;
    PrefsStoreOptions options;
    options.checkpointPages = 16;
    options.restartPages = 128;
    auto prefs = OpenPrefsStore(folder.path(), options).store;
    auto* sqlite = dynamic_cast<SqlitePrefsStore*>(prefs.get());
    const std::string big(3000, 'x');
    size_t largestLog = 0;
    for (int i = 0; i < 800; ++i) {
        // The index makes each value differ; an equal one would be skipped and add nothing to the
        // log.
        prefs->SetString("big", big + std::to_string(i));
        if (i % 50 == 0)
            largestLog = std::max(largestLog, ReadFileBytes(folder / "prefs.db-wal").size());
    }
    EXPECT_GT(sqlite->checkpoints(), 0u);
    // Unchecked, the log would hold all 800 commits (about 10 MB); the restart valve holds it
    // near 128 pages.
    EXPECT_LT(largestLog, 2u << 20);
    prefs.reset();
    EXPECT_EQ(OpenPrefsStore(folder.path()).store->GetString("big"), big + "799");
}

TEST(DefaultDataDir, FollowsAnAbsoluteXdgDataHomeElseHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned; old is used afterwards
    // only to tell unset from empty.
    const std::string saved = old ? old : "";
    const std::string home = std::string(std::getenv("HOME")) + "/.local/share/gravelhaul";
    const std::pair<const char*, std::string> cases[] = {
        {"/xdg/data", "/xdg/data/gravelhaul"},
        {"relative/dir", home},  // relative values are to be ignored
        {"", home},
    };
    for (const auto& [xdg, expected] : cases) {
        setenv("XDG_DATA_HOME", xdg, 1);
        EXPECT_EQ(DefaultDataDir(), expected) << xdg;
    }
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace gh
