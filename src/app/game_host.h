#pragma once
#include <memory>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace gh {

class Engine;
class Platform;
struct Options;

/// The game as a run starts it: the player's store (this process alone on the folder), the
/// window or headless platform, the engine with its systems and scenes, the persistent
/// managers and the first scene.
class GameHost {
public:
    GameHost();
    ~GameHost();

    /// Opens everything and starts `firstScene`. Returns 0, or the exit status after printing
    /// one line: 1 when the folder is held by another game or no window opens, 2 for an
    /// unknown scene.
    int Open(const Options& options, const std::string& firstScene);

    Engine& engine() const { return *engine_; }
    Platform& platform() const { return *platform_; }
    PrefsStore& prefs() const { return *opened_.store; }
    /// The first scene a run without --scene starts in.
    static std::string DefaultScene(const Engine& engine);

    /// One whole frame: platform events, the engine's frame, `screenshot` (when not empty)
    /// read before presenting. False when the screenshot could not be written.
    bool Frame(float seconds, const std::string& screenshot = {});

private:
    PrefsOpenResult opened_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace gh
