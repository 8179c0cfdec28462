/*
 * Steps through the hints as a small state machine, with step_ running from 0 to kHints, where
 * kHints means finished. Start restores the step from the prefs, Update asks Done whether the
 * current hint is fulfilled, and Reach moves on, stores the new step and redraws the banner. Skip
 * uses Reach too, so a skipped run is stored like a completed one.
 */
#include "game/openworld/first_visit_hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/pref_keys.h"
#include "game/vehicle/car_controller.h"

namespace gh {

const char* FirstVisitHints::Wording(int step) {
    switch (step) {
        case 0:
            return "Hold the green pedal to drive;\nthe red one brakes.";
        case 1:
            return "Follow the compass to the\nwarehouse's green pick-up.";
        case 2:
            return "Now take the load where\nthe compass points.";
        case 3:
            return "Mind the fuel gauge: gas\nstations fill it for free.";
        default:
            return "";
    }
}

void FirstVisitHints::Start() {
    // Clamping keeps a stored number outside 0 to 4 from selecting a step that does not exist.
    step_ = std::clamp(engine().prefs().GetInt(prefkeys::kOpenWorldHints), 0, kHints);
    shown_ = 0.0f;
    loaded_ = false;
    SetActive(panel, step_ < kHints);
    if (Text* t = text.get()) t->text = Wording(step_);
}

bool FirstVisitHints::Done() const {
    const GoalTracker* t = tracker.get();
    switch (step_) {
        case 0:
            return std::abs(CarController::VitezaActuala) > kMovingMph;
        case 1:
            return t && t->due() != GoalKind::Warehouse;
        // An empty truck is also sent to the warehouse, so that alone does not prove a delivery. A
        // visit resumed at this step without a load keeps the hint until a load has been seen on
        // board and is then gone.
        case 2:
            return loaded_ && t && t->due() == GoalKind::Warehouse;
        case 3:
            return shown_ >= lastHintSeconds;
        default:
            return false;
    }
}

void FirstVisitHints::Update() {
    if (step_ >= kHints) return;
    shown_ += time().deltaTime;  // scaled: a hint waits while the game is paused
    if (step_ == 2 && tracker && tracker->due() != GoalKind::Warehouse) loaded_ = true;
    if (Done()) Reach(step_ + 1);
}

// Clears the per-hint state, so the last hint gets its full lastHintSeconds however long the
// earlier ones took. Storing at each step keeps the progress if the player leaves midway.
void FirstVisitHints::Reach(int step) {
    step_ = std::min(step, kHints);
    shown_ = 0.0f;
    loaded_ = false;
    engine().prefs().SetInt(prefkeys::kOpenWorldHints, step_);
    SetActive(panel, step_ < kHints);
    if (Text* t = text.get()) t->text = Wording(step_);
}

void FirstVisitHints::Skip() {
    Reach(kHints);
}

void FirstVisitHints::ListOperations(OperationList& ops) {
    ops.add("Skip", &FirstVisitHints::Skip);
}

void FirstVisitHints::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "tracker", tracker);
    RequireRef(missing, "panel", panel);
    RequireRef(missing, "text", text);
}

}  // namespace gh
