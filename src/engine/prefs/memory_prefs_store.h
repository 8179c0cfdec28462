/*
 * Forwards the calls of the store interface to one PrefsValues member, so a read sees the latest
 * write at once and nothing goes to disk. The values live as long as the object, which starts
 * empty or from values filled beforehand.
 */
#pragma once
#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_values.h"

namespace gh {

/// A store that keeps its values in memory only.
class MemoryPrefsStore final : public PrefsStore {
public:
    MemoryPrefsStore() = default;
    explicit MemoryPrefsStore(PrefsValues values) : values_(std::move(values)) {}

    bool HasKey(std::string_view key) const override { return values_.Has(key); }
    PrefsKind KindOf(std::string_view key) const override { return values_.KindOf(key); }
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return values_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) override { values_.Set(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        // Copied into a string of its own, since the view's text may not outlive the call.
        values_.Set(key, std::string(value));
    }
    void DeleteKey(std::string_view key) override { values_.Erase(key); }
    std::vector<std::string> Keys() const override { return values_.Keys(); }

private:
    PrefsValues values_;
};

}  // namespace gh
