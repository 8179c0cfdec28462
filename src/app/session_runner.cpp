/*
 * Plays a parsed script by feeding its input into the engine and running frames through the frame
 * hook. Run hands the commands one by one to Step, and the first status other than kPassed ends
 * the run with a message. Plain input lines, press and release run no frame themselves, so they
 * take effect when a later command runs one. Held controls and the route driver live on between
 * commands: a press lasts until its release, a drive until drive-stop, the next drive or the
 * destructor.
 */
#include "app/session_runner.h"

#include <cmath>

#include "app/session_state.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/ui_system.h"
#include "game/vehicle/car_controller.h"
#include "scenes/drive_route.h"
#include "game/openworld/route_driver.h"

namespace gh {
namespace {

using Kind = SessionCommand::Kind;

// Taps and presses of named controls use pointer ids of their own, far from the platform's
// fingers and from the ids a script's touch lines give.
constexpr int64_t kFirstControlPointer = int64_t(1) << 50;
// A panel that stops the game this near the object counts as the truck's arrival.
constexpr float kHeldArrivalMetres = 15.0f;
// The layout every script position is given in.
constexpr double kLayoutHeight = 720.0;

// %g drops trailing zeros, so 2.5 reads "2.5 s" and 30 reads "30 s".
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", s);
    return buf;
}

// The walk starts at the object itself, so an object counts as inside itself. A null object is
// inside nothing.
bool IsInside(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

// The engine and the script are kept by reference and must outlive the runner; the hooks are its
// own copy.
SessionRunner::SessionRunner(Engine& engine, const SessionScript& script, SessionHooks hooks)
    : engine_(engine), script_(script), hooks_(std::move(hooks)),
      nextPointer_(kFirstControlPointer) {}

// Script axis values are set with this runner as their source, so they are cleared here; otherwise
// they would stay applied under the address of a runner that is gone.
SessionRunner::~SessionRunner() {
    StopDrive();
    VirtualInput::Primary(engine_).ClearSource(this);
}

// The quit test comes before each command and not after the last, so a script may end by tapping a
// Quit button and still pass.
int SessionRunner::Run() {
    for (const SessionCommand& c : script_.commands) {
        // A Quit button (or a closed window) ends the game; what is left cannot run.
        if (engine_.quitRequested()) return Fail(kFailed, c, "the game quit before this line");
        if (int status = Step(c); status != kPassed) return status;
    }
    return kPassed;
}

int SessionRunner::Fail(int status, const SessionCommand& c, const std::string& what) {
    message_ = script_.file + ":" + std::to_string(c.line) + ": " + what;
    return status;
}

// Each frame takes the script's fixed step and asks for no screenshot. It gives up at the first
// frame whose hook returns false; a count of 0 runs nothing and returns true.
bool SessionRunner::Frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i)
        if (!hooks_.frame(static_cast<float>(script_.frameSeconds), {})) return false;
    return true;
}

// The inverse of the recorder's factor: a screen 1080 pixels high gives 1.5, so the script
// position 100 lands on pixel 150.
double SessionRunner::PixelsPerUnit() const {
    const UiSystem* ui = engine_.system<UiSystem>();
    return ui ? ui->screenSize().y / kLayoutHeight : 1.0;
}

GameObject* SessionRunner::FindObject(const std::string& name) const {
    return FindSessionObject(engine_, name);
}

int SessionRunner::Step(const SessionCommand& c) {
    switch (c.kind) {
        case Kind::Wait:
            // Rounded to the nearest whole frame: at 60 frames a second 0.5 s is 30 frames, 0.01 s
            // is one, and 0.005 s is none at all.
            Frames(std::llround(c.seconds / script_.frameSeconds));
            return kPassed;
        case Kind::Frames:
            Frames(c.count);
            return kPassed;
        case Kind::Frame:
            // A recorded frame must be the very next one. After 41 counted frames only "frame 42"
            // is accepted, so a replay that has drifted out of step stops here instead of feeding
            // input to the wrong frames.
            if (engine_.time().frameCount + 1 != c.count)
                return Fail(kBadScript, c,
                            "frame " + std::to_string(c.count) + " out of order (the next is " +
                                std::to_string(engine_.time().frameCount + 1) + ")");
            // The recorded step is used here in place of the script's fixed one, so uneven frame
            // times are played back as they were.
            hooks_.frame(static_cast<float>(c.seconds), {});
            return kPassed;
        case Kind::Tap:
            return Tap(c, true, true);
        case Kind::Press:
            return Tap(c, true, false);
        case Kind::Release:
            return Release(c);
        case Kind::Until:
            return Until(c);
        case Kind::Expect: {
            // Judged at once, without running a frame. An expression that cannot be evaluated is
            // the script's mistake (2); one that is merely false is a failed expectation (1).
            ExprOutcome r = EvaluateExpr(engine_, c.expr);
            if (!r.error.empty()) return Fail(kBadScript, c, r.error);
            if (!r.holds)
                return Fail(kFailed, c, "expected " + c.expr.text + ", saw " + r.seen);
            return kPassed;
        }
        case Kind::DriveTo:
            return DriveTo(c);
        case Kind::DriveStart:
            return StartDrive(c);
        case Kind::DriveStop:
            StopDrive();
            return kPassed;
        case Kind::Screenshot:
            if (engine_.headless)
                return Fail(kBadScript, c, "a screenshot needs a window (run without --headless)");
            // The picture comes from a frame of its own, so this command moves the game on by one
            // step.
            if (!hooks_.frame(static_cast<float>(script_.frameSeconds), c.name))
                return Fail(kBadScript, c, "cannot write the screenshot " + c.name);
            return kPassed;
        case Kind::State:
            if (!WriteSessionState(engine_, c.name))
                return Fail(kBadScript, c, "cannot write " + c.name);
            if (hooks_.state) hooks_.state(c.name);
            return kPassed;
        default:
            return ApplyInput(c);
    }
}

// Input lines go in where the platform's events go in, and act at the next frame.
int SessionRunner::ApplyInput(const SessionCommand& c) {
    Input* in = engine_.system<Input>();
    // Axis values go to the virtual input and release-all goes through the engine, so those two
    // work without an input system.
    if (!in && c.kind != Kind::Axis && c.kind != Kind::ReleaseAll)
        return Fail(kBadScript, c, "this run has no input system");
    const double ppu = PixelsPerUnit();
    // Only touch and mouse motion use the scaled pair. Scroll lines carry steps and pass c.x and
    // c.y on unscaled.
    const glm::vec2 px(static_cast<float>(c.x * ppu), static_cast<float>(c.y * ppu));
    switch (c.kind) {
        case Kind::Key:
            in->OnKey(static_cast<Key>(c.code), c.down);
            break;
        case Kind::Axis:
            // Set under this runner as the source, so the value holds from frame to frame until
            // another axis line or the destructor changes it.
            VirtualInput::Primary(engine_).Set(c.name, this, static_cast<float>(c.value));
            if (hooks_.axis) hooks_.axis(c.name, static_cast<float>(c.value));
            break;
        case Kind::Touch:
            if (c.phase == SessionCommand::Phase::Down)
                in->OnPointerDown(c.pointer, px);
            else if (c.phase == SessionCommand::Phase::Move)
                in->OnPointerMove(c.pointer, px);
            else
                in->OnPointerUp(c.pointer, px);
            break;
        case Kind::MouseMotion:
            in->OnMouseMotion(px.x, px.y);
            break;
        case Kind::Scroll:
            in->OnScroll(static_cast<float>(c.x), static_cast<float>(c.y));
            break;
        case Kind::PadAxis:
            in->OnPadAxis(static_cast<PadAxis>(c.code), static_cast<float>(c.value));
            break;
        case Kind::PadButton:
            in->OnPadButton(static_cast<PadButton>(c.code), c.down);
            break;
        case Kind::ReleaseAll:
            engine_.ReleaseAllInput();
            break;
        default:
            break;
    }
    return kPassed;
}

// A finger at the control's centre, through the same hit test a real one meets: a control
// that is hidden, or has something else drawn over its centre, is not reached.
int SessionRunner::Tap(const SessionCommand& c, bool press, bool release) {
    // A name the scene lacks is a script mistake, while a control that exists but cannot be
    // reached now is a failed run. The reasons are tested from hidden to off screen to covered, so
    // the message gives the first that applies.
    GameObject* o = FindObject(c.name);
    const std::string verb = release ? "tap" : "press";
    if (!o) return Fail(kBadScript, c, "no object named '" + c.name + "' in scene " +
                                           engine_.activeScene().name());
    UiSystem* ui = engine_.system<UiSystem>();
    Input* in = engine_.system<Input>();
    if (!ui || !in) return Fail(kBadScript, c, "this run has no UI");
    std::optional<glm::vec2> centre = o->activeInHierarchy() ? ui->CentreOnScreen(*o) : std::nullopt;
    if (!centre) return Fail(kFailed, c, "cannot " + verb + " " + c.name + ": it is hidden");
    const glm::ivec2 screen = ui->screenSize();
    if (centre->x < 0 || centre->y < 0 || centre->x > screen.x || centre->y > screen.y)
        return Fail(kFailed, c, "cannot " + verb + " " + c.name + ": it is off the screen");
    GameObject* hit = ui->Raycast(*centre);
    if (!hit) return Fail(kFailed, c, "cannot " + verb + " " + c.name + ": it takes no touches");
    // The hit may be a child of the control, such as a label on a button, so anything below the
    // control in the hierarchy is accepted.
    if (!IsInside(hit, *o))
        return Fail(kFailed, c, "cannot " + verb + " " + c.name + ": " + hit->path() + " covers it");
    // Release looks a control up by name, so one name may be held only once. This also refuses a
    // tap on a held control.
    for (const Held& h : held_)
        if (h.name == c.name) return Fail(kBadScript, c, c.name + " is held already");
    // Ids only count upwards, so a later tap cannot be mixed up with a control that is still held.
    const int64_t id = nextPointer_++;
    in->OnPointerDown(id, *centre);
    if (!release) {
        held_.push_back({c.name, id, centre->x, centre->y});
        return kPassed;
    }
    // Down in one frame and up in the next, as a quick finger does.
    Frames(1);
    // Lifted where it went down, even if the control moved during the frame in between.
    in->OnPointerUp(id, *centre);
    Frames(1);
    return kPassed;
}

// Lifts the pointer at the position stored by the press and forgets it. No frame runs here, so the
// game sees the release at the next one.
int SessionRunner::Release(const SessionCommand& c) {
    for (auto it = held_.begin(); it != held_.end(); ++it)
        if (it->name == c.name) {
            if (Input* in = engine_.system<Input>()) in->OnPointerUp(it->pointer, {it->x, it->y});
            held_.erase(it);
            return kPassed;
        }
    return Fail(kBadScript, c, "release " + c.name + ": it is not held (press it first)");
}

int SessionRunner::Until(const SessionCommand& c) {
    // The test comes before each frame and once more after the last: 2 s at 60 frames a second
    // allows 120 frames and 121 looks. With a timeout of 0 the expression gets one look and no
    // frame runs.
    const int64_t limit = std::llround(c.seconds / script_.frameSeconds);
    for (int64_t i = 0;; ++i) {
        ExprOutcome r = EvaluateExpr(engine_, c.expr);
        if (!r.error.empty()) return Fail(kBadScript, c, r.error);
        if (r.holds) return kPassed;
        if (i >= limit)
            return Fail(kFailed, c,
                        c.expr.text + " did not hold within " + Seconds(c.seconds) + ", saw " +
                            r.seen);
        Frames(1);
    }
}

int SessionRunner::StartDrive(const SessionCommand& c) {
    // An earlier drive ends first, even when the checks below then refuse the new one, so two
    // drivers cannot work the pedals together.
    StopDrive();
    const GameObject* target = FindObject(c.name);
    if (!target) return Fail(kBadScript, c, "no object named '" + c.name + "' in scene " +
                                                engine_.activeScene().name());
    const CarController* car = CarController::Instance.get();
    // The truck must be active and belong to the active scene, since the route is planned in that
    // scene from the truck's present position and heading.
    if (!car || !car->gameObject().activeInHierarchy() || &car->scene() != &engine_.activeScene())
        return Fail(kFailed, c, "drive-to " + c.name + ": no truck is being driven");
    Scene& scene = engine_.activeScene();
    GameObject& object = scene.CreateObject("ScriptRouteDriver");
    object.AddComponent<RouteDriver>().Follow(PlanDriveTo(scene, car->transform().position(),
                                                          car->transform().forward(),
                                                          target->transform().position()));
    driver_ = &object;
    if (hooks_.drive) hooks_.drive(c.name, true);
    return kPassed;
}

void SessionRunner::StopDrive() {
    // The reference is cleared first, so a second call finds nothing to do. The hook runs only
    // when there was a driver to stop, which keeps a needless drive-stop out of a recording.
    GameObject* object = driver_.get();
    driver_ = nullptr;
    if (!object) return;
    object->SetActive(false);  // lets go of the pedals and the wheel now
    object->Destroy();
    if (hooks_.drive) hooks_.drive({}, false);
}

// The route driver works the truck's own pedals and steering to the object; the session
// waits until it has stopped there.
int SessionRunner::DriveTo(const SessionCommand& c) {
    if (int status = StartDrive(c)) return status;
    // A copy of the reference, so the wait stays with this truck even if Instance is changed
    // meanwhile.
    const Ref<CarController> car = CarController::Instance;
    const RouteDriver* driver = driver_->GetComponent<RouteDriver>();
    // The goal is read once, so an object that moves later is not followed. StartDrive has just
    // found the name, so the lookup has an object to return.
    const glm::vec3 goal = FindObject(c.name)->transform().position();
    // Measured on the ground plane only, so an object placed high above the road is no farther
    // away.
    auto away = [&] {
        const glm::vec3 at = car->transform().position();
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z));
    };
    const int64_t limit = std::llround(c.seconds / script_.frameSeconds);
    // Arrived once the route is driven and the truck has come to rest, or when a panel holds
    // the game still as the truck gets there (a level's end menu). A scene that ends under
    // the truck ends the drive too.
    enum class End { Arrived, Held, Late } end = End::Late;
    for (int64_t i = 0; i < limit && driver_.get() && car.get(); ++i) {
        if (driver->done() && car->CurrentSpeed() < 1.0f) {
            end = End::Arrived;
            break;
        }
        // The route cannot go on while game time stands still, so waiting longer is pointless: 12
        // m from the goal counts as arrived, 40 m as held.
        if (engine_.timeScale() == 0.0f) {
            end = away() < kHeldArrivalMetres ? End::Arrived : End::Held;
            break;
        }
        Frames(1);
    }
    // Must come before away() is used again, because that reads the truck's position. A truck or
    // driver that went away with its scene passes.
    if (!driver_.get() || !car.get()) return kPassed;
    StopDrive();
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.0f m", away());
    switch (end) {
        case End::Arrived:
            return kPassed;
        case End::Held:
            return Fail(kFailed, c,
                        "drive-to " + c.name + ": the game stopped " + metres +
                            " short of it, under " + ShownPanels(engine_));
        case End::Late:
            break;
    }
    return Fail(kFailed, c,
                "drive-to " + c.name + ": the truck did not arrive within " + Seconds(c.seconds) +
                    " (" + metres + " away)");
}

}  // namespace gh
