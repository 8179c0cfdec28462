#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;
class Slider;

/// Loads a career level (or the closing scene) behind a loading screen whose bar follows
/// the real load. Each loader restarts the clock; once the scene is ready it records the
/// level as the one being played and saves.
class LoadingScreenControl final : public Component, public ReferenceChecked {
public:
    Ref<GameObject> loadingScreenObj;
    Ref<Slider> slider;
    /// The load in progress; set by the routine.
    std::shared_ptr<AsyncLoad> async;

    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "LoadingScreenControl"; }

    void LoadScreenLevel1() { StartRoutine(LoadingScreenLevel1()); }
    void LoadScreenLevel2() { StartRoutine(LoadingScreenLevel2()); }
    void LoadScreenLevel3() { StartRoutine(LoadingScreenLevel3()); }
    void LoadScreenLevel4() { StartRoutine(LoadingScreenLevel4()); }
    void LoadScreenLevel5() { StartRoutine(LoadingScreenLevel5()); }
    void LoadScreenLevel6() { StartRoutine(LoadingScreenLevel6()); }
    void LoadScreenLevel7() { StartRoutine(LoadingScreenLevel7()); }
    void LoadScreenLevel8() { StartRoutine(LoadingScreenLevel8()); }
    void LoadScreenLevel9() { StartRoutine(LoadingScreenLevel9()); }
    void LoadScreenLevel10() { StartRoutine(LoadingScreenLevel10()); }
    void LoadScreenLevel11() { StartRoutine(LoadingScreenLevel11()); }
    void LoadScreenLevel12() { StartRoutine(LoadingScreenLevel12()); }
    void LoadGameOver() { StartRoutine(LoadingGameOver()); }

    /// New routines bound to this component, not yet started.
    std::function<bool()> LoadingScreenLevel1() { return LevelRoutine(1); }
    std::function<bool()> LoadingScreenLevel2() { return LevelRoutine(2); }
    std::function<bool()> LoadingScreenLevel3() { return LevelRoutine(3); }
    std::function<bool()> LoadingScreenLevel4() { return LevelRoutine(4); }
    std::function<bool()> LoadingScreenLevel5() { return LevelRoutine(5); }
    std::function<bool()> LoadingScreenLevel6() { return LevelRoutine(6); }
    std::function<bool()> LoadingScreenLevel7() { return LevelRoutine(7); }
    std::function<bool()> LoadingScreenLevel8() { return LevelRoutine(8); }
    std::function<bool()> LoadingScreenLevel9() { return LevelRoutine(9); }
    std::function<bool()> LoadingScreenLevel10() { return LevelRoutine(10); }
    std::function<bool()> LoadingScreenLevel11() { return LevelRoutine(11); }
    std::function<bool()> LoadingScreenLevel12() { return LevelRoutine(12); }
    /// The closing scene counts as level index 12.
    std::function<bool()> LoadingGameOver() { return LevelRoutine(13); }

private:
    /// Loads build index `buildIndex` and records level index buildIndex - 1.
    std::function<bool()> LevelRoutine(int buildIndex);
};

}  // namespace gh
