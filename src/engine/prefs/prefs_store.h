#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

/// The persistent preference store: integers and strings by key. Values live in memory;
/// a changed value is written through to SQLite in the data folder (see prefs_store.cpp).
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    /// A missing (or non-integer) key reads `fallback`, 0 unless given.
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Makes sure every write so far is on disk (tests, shutdown).
    virtual void Flush() {}

    /// A store kept in memory only (tests, and the fall-back for an unwritable folder).
    static std::unique_ptr<PrefsStore> InMemory();
};

}  // namespace gh
