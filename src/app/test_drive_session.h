#pragma once
#include <memory>
#include <string>

#include "app/test_drive_script.h"

namespace gh {

class CarController;
class Engine;
class PrefsStore;

/// A headless drive on the test track: its own engine and in-memory store, the menu's
/// drive torque and top speed, one truck, frames of exactly one 0.02 s physics step.
class TestDriveSession {
public:
    static constexpr double kStep = 0.02;

    /// Loads `scene` (one of the test-track scenes) with truck `truck` (1..14). Check
    /// ok() and error() after.
    TestDriveSession(const std::string& scene, int truck);
    ~TestDriveSession();

    bool ok() const { return car_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Applies one scripted event now, as the on-screen controls would.
    void Apply(const DriveEvent& event);
    /// Runs one frame of one physics step.
    void Step();
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    /// Game seconds since the drive began.
    double time() const { return steps_ * kStep; }
    long steps() const { return steps_; }

    CarController& car() const { return *car_; }
    Engine& engine() const { return *engine_; }

private:
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Engine> engine_;
    CarController* car_ = nullptr;
    std::string error_;
    long steps_ = 0;
};

}  // namespace gh
