#include <map>

#include "engine/prefs/prefs_store.h"

namespace gh {
namespace {

// Values of either type under one key; a string read of an integer key reads the fallback.
class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)); }
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() && it->second.isInt ? it->second.i : fallback;
    }
    void SetInt(std::string_view key, int32_t value) override {
        values_[std::string(key)] = Value{true, value, {}};
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() && !it->second.isInt ? it->second.s : std::string(fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = Value{false, 0, std::string(value)};
    }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }

private:
    struct Value {
        bool isInt;
        int32_t i;
        std::string s;
    };
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::make_unique<MemoryPrefsStore>(); }

}  // namespace gh
