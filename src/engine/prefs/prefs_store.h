#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

/// What a key holds.
enum class PrefsKind { kMissing, kInt, kString };

/// The persistent preference store: integers and strings by key. Values live in memory;
/// a changed value is journalled in the data folder before the setter returns and reaches
/// SQLite soon after, off the caller's thread (see prefs_writer.h).
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Whether the key holds an integer, a string or nothing.
    virtual PrefsKind KindOf(std::string_view key) const = 0;
    /// A missing (or non-integer) key reads `fallback`, 0 unless given.
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    /// A missing (or non-string) key reads `fallback`.
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Every key, sorted (inspectors, tests).
    virtual std::vector<std::string> Keys() const = 0;
    /// Makes sure every write so far is on disk (tests, shutdown).
    virtual void Flush() {}

    /// A store kept in memory only (tests, and the fall-back for an unwritable folder).
    static std::unique_ptr<PrefsStore> InMemory();
};

/// The outcome of opening the store of a data folder.
struct PrefsOpenResult {
    /// Null only when `locked`.
    std::unique_ptr<PrefsStore> store;
    /// Another process has this data folder open; the caller should say so and stop.
    bool locked = false;
    /// Lines for the person: damage found and what was done about it.
    std::vector<std::string> messages;
};

/// How the store on disk behaves; the defaults are what the game uses.
struct PrefsStoreOptions {
    /// Checkpoints on a thread of their own (true), or SQLite's automatic ones inside the
    /// writer thread's commits (false; kept for measuring the difference).
    bool backgroundCheckpoint = true;
    /// Write-ahead log size, in pages, at which a checkpoint is asked for.
    int checkpointPages = 256;
    /// Log size, in pages, past which the log is made to start over even though that holds
    /// the writer up for one checkpoint. Only writes far faster than the game's (thousands of
    /// commits a second) get here: then passive checkpoints never find the log idle.
    int restartPages = 16384;
};

/// The store file inside a data folder.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

/// Opens (creating if need be) the store of `dataDir` for this process alone. A damaged
/// store file is moved aside and a fresh one started; an unwritable folder gives an
/// in-memory store holding whatever could be read. Never deletes anything.
PrefsOpenResult OpenPrefsStore(const std::string& dataDir, const PrefsStoreOptions& options = {});

/// Reads the store of `dataDir` into memory without locking, creating or moving anything
/// (inspection tools; safe while the game runs). `store` is null when nothing could be read,
/// and `messages` then says why.
PrefsOpenResult ReadPrefsSnapshot(const std::string& dataDir);

/// $XDG_DATA_HOME/gravelhaul, else ~/.local/share/gravelhaul.
std::string DefaultDataDir();

}  // namespace gh
