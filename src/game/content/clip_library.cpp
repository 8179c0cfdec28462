/*
 * Generates the game's sounds on demand and caches them per engine. One table links each name to
 * its generator and serves both Get and Names, so a new sound needs a name constant and a table
 * row.
 */
#include "game/content/clip_library.h"

#include <map>
#include <mutex>

#include "game/content/clips/clip_generators.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace gh {

namespace {
using Generator = std::vector<float> (*)();
struct Entry {
    const char* name;
    Generator make;
};
constexpr Entry kEntries[] = {
    {ClipLibrary::kEngine, clips::EngineLoop},
    {ClipLibrary::kSkid, clips::Skid},
    {ClipLibrary::kCoin, clips::Coin},
    {ClipLibrary::kImpact, clips::Impact},
    {ClipLibrary::kCash, clips::Cash},
    {ClipLibrary::kMissionComplete, clips::MissionComplete},
    {ClipLibrary::kPumpBell, clips::PumpBell},
    {ClipLibrary::kLowFuel, clips::LowFuel},
    {ClipLibrary::kMusic, clips::Music},
};

struct ClipCache {
    std::mutex mutex;
    // The transparent comparator lets Get search with a string_view without building a string
    // first.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};
}  // namespace

AudioClipPtr ClipLibrary::Get(const Engine& engine, std::string_view name) {
    ClipCache& made = engine.registry<ClipCache>();
    // Held while generating: a second thread asking for the same clip waits rather than
    // making it twice. Generation is a one-off of at most a few hundred milliseconds.
    std::lock_guard lock(made.mutex);
    // One lock covers the whole cache, so a request for a different clip also waits while one is
    // generated.
    auto& cache = made.clips;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    for (const Entry& e : kEntries)
        if (name == e.name) {
            AudioClipPtr clip = AudioClip::FromFloat(e.name, kSampleRate, e.make());
            cache.emplace(e.name, clip);
            return clip;
        }
    // Unknown names are not cached, so each such call warns again and callers must handle null.
    Log::Warn("audio: no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::string> names;
    for (const Entry& e : kEntries) names.emplace_back(e.name);
    return names;
}

}  // namespace gh
