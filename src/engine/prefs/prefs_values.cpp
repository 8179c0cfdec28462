/*
 * Keeps preference values in one sorted map. Typed reads go through Find and treat a value of the
 * other type like a missing key, while Set and Erase report whether the map changed, so that
 * callers can skip needless writes.
 */
#include "engine/prefs/prefs_values.h"

namespace gh {

PrefsKind PrefsValues::KindOf(std::string_view key) const {
    const PrefsValue* v = Find(key);
    if (!v) return PrefsKind::kMissing;
    return std::holds_alternative<int32_t>(*v) ? PrefsKind::kInt : PrefsKind::kString;
}

// The pointer leads into the map: it stays valid until that key is erased, and a later Set of the
// key changes what it points to.
const PrefsValue* PrefsValues::Find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

int32_t PrefsValues::GetInt(std::string_view key, int32_t fallback) const {
    const PrefsValue* v = Find(key);
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

std::string PrefsValues::GetString(std::string_view key, std::string_view fallback) const {
    const PrefsValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

bool PrefsValues::Set(std::string_view key, PrefsValue value) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        map_.emplace(std::string(key), std::move(value));
        return true;
    }
    // The type counts as well: replacing the integer 1 with the string "1" is a change.
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
}

bool PrefsValues::Erase(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    map_.erase(it);
    return true;
}

std::vector<std::string> PrefsValues::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(map_.size());
    for (const auto& [k, v] : map_) keys.push_back(k);
    return keys;
}

}  // namespace gh
