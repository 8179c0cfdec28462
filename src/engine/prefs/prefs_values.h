#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/prefs_store.h"

namespace gh {

/// One stored value: an integer or a string.
using PrefsValue = std::variant<int32_t, std::string>;

/// The in-memory view of a store. Setters say whether anything changed, so that a
/// value written again unchanged costs no disk write.
class PrefsValues {
public:
    bool Has(std::string_view key) const { return map_.find(key) != map_.end(); }
    PrefsKind KindOf(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    const PrefsValue* Find(std::string_view key) const;
    /// True when the key did not hold exactly this value before.
    bool Set(std::string_view key, PrefsValue value);
    /// True when the key existed.
    bool Erase(std::string_view key);
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, PrefsValue, std::less<>> map_;
};

}  // namespace gh
