/*
 * Sets up a throwaway engine whose only added scene is empty but for a SaveManager, backed by a
 * preference store in a new temporary folder, so a benchmark can time saves against real files.
 * The constructor does all the wiring and the destructor undoes it.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/save_manager.h"

namespace gh {

/// A save store on a real store in a fresh folder, as the game runs it.
class BenchSaveStore {
public:
    explicit BenchSaveStore(const PrefsStoreOptions& options = {}) {
        Log::SetEcho(false);
        std::string pattern = "/tmp/gravelhaul-bench-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        dir_ = ::mkdtemp(pattern.data());
        prefs_ = OpenPrefsStore(dir_, options).store;
        engine_ = std::make_unique<Engine>();
        engine_->setPrefs(prefs_.get());
        engine_->addExtraScene({"Bench", [](Scene&, const ProgressFn&) {}});
        Scene& scene = engine_->LoadSceneNow("Bench");
        store_ = &scene.CreateObject("SaveManager").AddComponent<SaveManager>();
    }
    // The engine goes before the store, because it was handed a raw pointer to it; the folder is
    // deleted last, after both its users are gone.
    ~BenchSaveStore() {
        engine_.reset();
        prefs_.reset();
        std::filesystem::remove_all(dir_);
    }
    SaveManager& store() { return *store_; }
    PrefsStore& prefs() { return *prefs_; }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Engine> engine_;
    // Not owned: it points into engine_'s scene and is good only while that engine lives.
    SaveManager* store_ = nullptr;
};

}  // namespace gh
