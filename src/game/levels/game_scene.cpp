/*
 * Fades a canvas group out by the time since the level loaded, and offers two named operations
 * that lead back to the menu.
 */
#include "game/levels/game_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "game/levels/manager.h"
#include "game/state/save_manager.h"

namespace gh {

void GameScene::Start() {
    fadeGroup = scene().FindObjectOfType<CanvasGroup>();
    if (CanvasGroup* group = fadeGroup.get()) group->alpha = 1.0f;
}

void GameScene::Update() {
    CanvasGroup* group = fadeGroup.get();
    if (!group) return;
    const float t = static_cast<float>(time().timeSinceLevelLoad);
    if (t <= fadeInDurration) {
        // With the default 2 seconds, alpha is 0.5 one second in.
        group->alpha = 1.0f - t / fadeInDurration;
    } else if (!gameStarted) {
        // Frames seldom land exactly on the end, so the first one past it sets a full 0;
        // gameStarted makes this happen once.
        group->alpha = 0.0f;
        gameStarted = true;
    }
}

void GameScene::ListOperations(OperationList& ops) {
    ops.add("CompleteLevel", &GameScene::CompleteLevel);
    ops.add("ExitScene", &GameScene::ExitScene);
}

void GameScene::CompleteLevel() {
    Manager& manager = *Manager::Instance();
    SaveManager::Instance()->CompleteLevel(manager.currentLevel);
    manager.menuFocus = 1;
    ExitScene();
}

void GameScene::ExitScene() {
    engine().setTimeScale(1.0f);
    engine().LoadScene("Menu");
}

}  // namespace gh
