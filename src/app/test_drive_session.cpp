/*
 * Sets up a headless engine with one driving scene and advances it frame by frame. The constructor
 * resets the process state, creates the store and the engine, registers the test-track scenes,
 * loads the requested one and looks up its truck; a failure leaves the truck pointer null and an
 * error text. Afterwards Apply changes the controls and Step runs the frame that acts on them. The
 * pedal instances and the boost flag are static, so two sessions alive at once would share them.
 */
#include "app/test_drive_session.h"

#include "engine/core/engine.h"
#include "engine/input/virtual_axes.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/pointer_handlers.h"
#include "game/frontend/drive_defaults.h"
#include "game/vehicle/boost.h"
#include "game/process_state.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/forward_button.h"
#include "scenes/test_track.h"
#include "engine/core/quoted.h"

namespace gh {

TestDriveSession::TestDriveSession(const std::string& scene, int truck) {
    // Leaving here means no engine exists, so engine() must not be called unless the session is
    // ok.
    if (truck < 1 || truck > 14) {
        error_ = "truck " + std::to_string(truck) + " does not exist (1 to 14)";
        return;
    }
    ResetProcessState();
    prefs_ = PrefsStore::InMemory();
    engine_ = std::make_unique<Engine>();
    engine_->headless = true;
    engine_->setPrefs(prefs_.get());
    // Collects the scene names while registering them, so the message for an unknown scene lists
    // exactly what was offered for this truck.
    std::string known;
    for (auto& entry : TestTrackScenes(truck)) {
        known += (known.empty() ? "" : ", ") + entry.name;
        engine_->addExtraScene(entry);
    }
    if (!engine_->hasScene(scene)) {
        error_ = "unknown scene " + Quoted(scene) + " (the test drive knows " + known + ")";
        return;
    }
    EnsureDriveValues();  // what the main menu sets before any driving scene loads
    engine_->LoadSceneNow(scene);
    // This frame is not counted in steps_, so time() is still 0 when the drive starts.
    engine_->Frame(0.0f);  // start callbacks, no physics step yet
    car_ = engine_->FindObjectOfType<CarController>();
    if (!car_) error_ = "scene " + Quoted(scene) + " has no truck";
}

TestDriveSession::~TestDriveSession() {
    // The engine was given a raw pointer to the store, so it has to go while the store is still
    // alive.
    engine_.reset();
}

void TestDriveSession::Apply(const DriveEvent& event) {
    using K = DriveEvent::Kind;
    const PointerEvent touch;  // a finger on the pedal, as the UI would deliver it
    switch (event.kind) {
        case K::PressForward:
            // Without such a button in the scene the event is dropped silently; the same holds for
            // the other pedal cases.
            if (ForwardButton* b = ForwardButton::instance.get()) b->OnPointerDown(touch);
            break;
        case K::ReleaseForward:
            if (ForwardButton* b = ForwardButton::instance.get()) b->OnPointerUp(touch);
            break;
        case K::PressBackward:
            if (BackButton* b = BackButton::instance.get()) b->OnPointerDown(touch);
            break;
        case K::ReleaseBackward:
            if (BackButton* b = BackButton::instance.get()) b->OnPointerUp(touch);
            break;
        case K::Axis:
            VirtualInput::Primary(*engine_).Set(event.axis, this, event.value);
            break;
        case K::BoostOn:
            // Sets the static flag directly; no button and no remaining charge is consulted here.
            Boost::boosted = true;
            break;
        case K::BoostOff:
            Boost::boosted = false;
            break;
    }
}

void TestDriveSession::Step() {
    // The step is narrowed to float for the engine, while time() multiplies the step count by the
    // double, so that rounding does not build up in the reported time.
    engine_->Frame(static_cast<float>(kStep));
    ++steps_;
}

}  // namespace gh
