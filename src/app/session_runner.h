#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/session_script.h"
#include "engine/core/ref.h"

namespace gh {

class Engine;
class GameObject;

/// What a session needs from the program around it.
struct SessionHooks {
    /// One whole frame of `seconds`: platform events, the engine's frame, presenting.
    /// `screenshot`, when not empty, is written from the frame before it is presented;
    /// the hook returns false when that failed.
    std::function<bool(float seconds, const std::string& screenshot)> frame;
    /// Called for a script's axis command as it is applied (a recording keeps it).
    std::function<void(const std::string& axis, float value)> axis;
    /// Called after a `state FILE` line wrote its file (a recording writes it there too).
    std::function<void(const std::string& file)> state;
    /// Called as the route driver sets off for an object (`start`) and as it lets go: its
    /// pedal work is no input event, so a recording keeps when it drove instead.
    std::function<void(const std::string& object, bool start)> drive;
};

/// Plays a parsed script against a running game, one command after another.
class SessionRunner {
public:
    /// Exit statuses: every expectation held; one failed; the script named something the
    /// game does not have (or could not do what it asked).
    static constexpr int kPassed = 0, kFailed = 1, kBadScript = 2;

    SessionRunner(Engine& engine, const SessionScript& script, SessionHooks hooks);
    ~SessionRunner();

    /// Runs every command; stops at the first that fails.
    int Run();
    /// The line for the person when Run did not pass: "FILE:LINE: ...".
    const std::string& message() const { return message_; }

private:
    int Step(const SessionCommand& c);
    bool Frames(int64_t n);
    int Fail(int status, const SessionCommand& c, const std::string& what);
    int Tap(const SessionCommand& c, bool press, bool release);
    int Release(const SessionCommand& c);
    int Until(const SessionCommand& c);
    int DriveTo(const SessionCommand& c);
    /// Sets the route driver off from the truck to the object; 0, or the failure status.
    int StartDrive(const SessionCommand& c);
    void StopDrive();
    int ApplyInput(const SessionCommand& c);
    /// Canvas units of the 1280×720 layout to window pixels.
    double PixelsPerUnit() const;
    GameObject* FindObject(const std::string& name) const;

    struct Held {
        std::string name;
        int64_t pointer;
        float x, y;
    };

    Engine& engine_;
    const SessionScript& script_;
    SessionHooks hooks_;
    std::vector<Held> held_;
    Ref<GameObject> driver_;  // the route driver's object while it drives
    int64_t nextPointer_;
    std::string message_;
};

}  // namespace gh
