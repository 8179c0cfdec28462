/*
 * Turns platform events into input state that stays fixed for a whole frame. The On* calls tell
 * the observer and queue the event; Pump, run from BeginFrame, clears the last frame's edges and
 * deltas, replays the queue in arrival order and then smooths the key axes. Queries only read what
 * Pump left behind. Pointer events are also copied to a second list, which BeginFrame hands to the
 * UI.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {
constexpr float kStickDead = 0.2f;

// Lands exactly on the target once it is within one step, so the value never overshoots or jitters
// around it.
float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// With sensitivity 3 and dt 0.02 a step is 0.06. Going from -0.5 towards 1, snap restarts at 0 and
// gives 0.06; without snap the result is -0.44.
float Smooth(float current, float target, const AxisSettings& s, float dt) {
    if (target != 0.0f) {
        if (s.snap && current * target < 0.0f) current = 0.0f;
        return MoveTowards(current, target, s.sensitivity * dt);
    }
    return MoveTowards(current, 0.0f, s.gravity * dt);
}

/// Of the keys' value and the stick's, the one pushed further wins.
float Combine(float keys, float stick) {
    return std::abs(stick) > std::abs(keys) ? stick : keys;
}
}  // namespace

Input::Input() = default;

void Input::OnKey(Key key, bool down) {
    // The key becomes an array index in Apply, so out-of-range values must stop here, before the
    // observer records them.
    if (key == Key::Unknown || key >= Key::Count) return;
    if (observer) observer->OnKey(key, down);
    queue_.push_back({Event::Kind::Key, uint8_t(key), down, {}, {}});
}

void Input::OnPointerDown(int64_t id, glm::vec2 px) {
    if (observer) observer->OnPointer(PointerInput::Kind::Down, id, px);
    queue_.push_back({Event::Kind::Pointer, 0, true, {PointerInput::Kind::Down, id, px}, {}});
}

void Input::OnPointerMove(int64_t id, glm::vec2 px) {
    if (observer) observer->OnPointer(PointerInput::Kind::Move, id, px);
    queue_.push_back({Event::Kind::Pointer, 0, false, {PointerInput::Kind::Move, id, px}, {}});
}

void Input::OnPointerUp(int64_t id, glm::vec2 px) {
    if (observer) observer->OnPointer(PointerInput::Kind::Up, id, px);
    queue_.push_back({Event::Kind::Pointer, 0, false, {PointerInput::Kind::Up, id, px}, {}});
}

void Input::OnMouseMotion(float dx, float dy) {
    if (observer) observer->OnMouseMotion({dx, dy});
    queue_.push_back({Event::Kind::Motion, 0, false, {}, {dx, dy}});
}

void Input::OnScroll(float dx, float dy) {
    if (observer) observer->OnScroll({dx, dy});
    queue_.push_back({Event::Kind::Scroll, 0, false, {}, {dx, dy}});
}

// The observer gets the value as reported; clamping to -1..1 waits until Apply.
void Input::OnPadAxis(PadAxis axis, float value) {
    if (axis >= PadAxis::Count) return;
    if (observer) observer->OnPadAxis(axis, value);
    queue_.push_back({Event::Kind::PadAxis, uint8_t(axis), false, {}, {value, 0.0f}});
}

void Input::OnPadButton(PadButton button, bool down) {
    if (button >= PadButton::Count) return;
    if (observer) observer->OnPadButton(button, down);
    queue_.push_back({Event::Kind::PadButton, uint8_t(button), down, {}, {}});
}

// Queued like any other event, so a key pressed earlier in the same frame still gets its down edge
// before the release lifts it.
void Input::OnFocusLost() {
    if (observer) observer->OnReleaseAll();
    queue_.push_back({Event::Kind::Release, 0, false, {}, {}});
}

void Input::ReleaseAll(Engine&) {
    OnFocusLost();
}

void Input::BeginFrame(Engine& engine) {
    // Unscaled time keeps the key axes moving while timeScale is 0.
    Pump(engine.time().unscaledDeltaTime, engine.time().frameCount);
    // The UI dispatches them in its own BeginFrame, later in the same frame (it is installed
    // after this system). Nobody takes the pointers without a UI; do not let them pile up.
    if (UiSystem* ui = engine.system<UiSystem>())
        for (const PointerInput& e : TakePointerEvents()) ui->QueuePointer(e);
    else
        uiPointers_.clear();
}

void Input::Pump(float dt, int64_t frame) {
    // A second pass in the same frame would wipe the edges and deltas before everyone had read
    // them.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    down_.fill(false);
    up_.fill(false);
    padDown_.fill(false);
    mouseDelta_ = glm::vec2(0.0f);
    scroll_ = glm::vec2(0.0f);
    // A lifted finger stays listed as Ended for one frame so that queries can see it, and goes
    // here at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.delta = glm::vec2(0.0f);
    }
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) Apply(e);

    // Runs after the replay, so it sees the keys as the frame's events left them. A key tapped
    // down and up within one frame sets both edges but does not move the axis.
    smoothH_ = Smooth(smoothH_, KeyAxisRaw(Key::Left, Key::A, Key::Right, Key::D), horizontal, dt);
    smoothV_ = Smooth(smoothV_, KeyAxisRaw(Key::Down, Key::S, Key::Up, Key::W), vertical, dt);
}

void Input::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Key:
            // Only a change of state makes an edge, so repeated downs from a held key do not fire
            // GetKeyDown again.
            if (keys_[e.code] != e.down) (e.down ? down_ : up_)[e.code] = true;
            keys_[e.code] = e.down;
            break;
        case Event::Kind::Pointer:
            ApplyPointer(e.pointer);
            break;
        case Event::Kind::Motion:
            mouseDelta_ += e.value;
            break;
        case Event::Kind::Scroll:
            scroll_ += e.value;
            break;
        case Event::Kind::PadAxis:
            padAxes_[e.code] = std::clamp(e.value.x, -1.0f, 1.0f);
            break;
        case Event::Kind::PadButton:
            // Buttons keep a down edge only; there is no matching up edge to query.
            if (e.down && !padButtons_[e.code]) padDown_[e.code] = true;
            padButtons_[e.code] = e.down;
            break;
        case Event::Kind::Release:
            ReleaseEverything();
            break;
    }
}

void Input::ApplyPointer(const PointerInput& p) {
    uiPointers_.push_back(p);
    pointerPosition_ = p.position;
    // Mouse moves add nothing to mouseDelta_ here, because relative motion arrives as its own
    // Motion events and would count twice.
    if (p.id == kMousePointer) {
        if (p.kind == PointerInput::Kind::Down) mouseHeld_ = true;
        if (p.kind == PointerInput::Kind::Up) mouseHeld_ = false;
        return;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.id == p.id; });
    if (p.kind == PointerInput::Kind::Down) {
        // A down for an id already listed restarts that entry instead of adding a second one.
        if (it == touches_.end()) it = touches_.insert(touches_.end(), Touch{p.id});
        *it = Touch{p.id, p.position, glm::vec2(0.0f), Touch::Phase::Began};
        return;
    }
    // A move or up without a known down changes no touch, though the UI list above has already
    // received it.
    if (it == touches_.end()) return;
    const glm::vec2 d = p.position - it->position;
    it->delta += d;
    it->position = p.position;
    // The first finger stands in for the mouse on a touch screen ("Mouse X"/"Mouse Y").
    if (it == touches_.begin()) mouseDelta_ += d;
    // Ended replaces even Began, so a tap within one frame shows only as Ended. A move leaves
    // Began alone, so the frame still sees the touch start.
    if (p.kind == PointerInput::Kind::Up)
        it->phase = Touch::Phase::Ended;
    else if (it->phase != Touch::Phase::Began)
        it->phase = Touch::Phase::Moved;
}

// Held keys get an up edge, while the axes drop straight to 0 instead of easing back by gravity.
// Events queued after the release still apply on top of it.
void Input::ReleaseEverything() {
    for (size_t i = 0; i < kKeys; ++i) {
        if (keys_[i]) up_[i] = true;
        keys_[i] = false;
    }
    padButtons_.fill(false);
    padAxes_.fill(0.0f);
    smoothH_ = smoothV_ = 0.0f;
    mouseHeld_ = false;
    for (Touch& t : touches_) t.phase = Touch::Phase::Ended;
    // Tells the UI to drop its pointers too, in order after those already listed.
    uiPointers_.push_back({PointerInput::Kind::CancelAll, 0, pointerPosition_});
}

bool Input::GetKey(Key key) const {
    return key < Key::Count && keys_[size_t(key)];
}
bool Input::GetKeyDown(Key key) const {
    return key < Key::Count && down_[size_t(key)];
}
bool Input::GetKeyUp(Key key) const {
    return key < Key::Count && up_[size_t(key)];
}

// Touches that ended this frame are still in the list and must not count as held.
bool Input::pointerHeld() const {
    return mouseHeld_ || std::any_of(touches_.begin(), touches_.end(),
                                     [](const Touch& t) { return t.phase != Touch::Phase::Ended; });
}

// Two keys for the same side count once, and opposite sides cancel: Left with A gives -1, Left
// with D gives 0.
float Input::KeyAxisRaw(Key neg1, Key neg2, Key pos1, Key pos2) const {
    float v = 0.0f;
    if (GetKey(pos1) || GetKey(pos2)) v += 1.0f;
    if (GetKey(neg1) || GetKey(neg2)) v -= 1.0f;
    return v;
}

float Input::StickAxis(PadAxis axis, float sign) const {
    const float v = padAxes_[size_t(axis)] * sign;
    if (std::abs(v) < kStickDead) return 0.0f;
    // Rescales what lies beyond the dead zone so the axis starts from 0 without a jump: 0.6 reads
    // as 0.5, and full tilt still reads 1.
    return std::copysign((std::abs(v) - kStickDead) / (1.0f - kStickDead), v);
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal") {
        float v = Combine(smoothH_, StickAxis(PadAxis::LeftX, 1.0f));
        return std::abs(v) < horizontal.dead ? 0.0f : v;
    }
    if (name == "Vertical") {
        float v = Combine(smoothV_, StickAxis(PadAxis::LeftY, -1.0f));  // pads report y down
        return std::abs(v) < vertical.dead ? 0.0f : v;
    }
    // Mouse axes have no smoothing, so they and unknown names are settled there.
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal")
        return Combine(KeyAxisRaw(Key::Left, Key::A, Key::Right, Key::D),
                       StickAxis(PadAxis::LeftX, 1.0f));
    if (name == "Vertical")
        return Combine(KeyAxisRaw(Key::Down, Key::S, Key::Up, Key::W),
                       StickAxis(PadAxis::LeftY, -1.0f));
    if (name == "Mouse X") return mouseDelta_.x * mouseSensitivity;
    if (name == "Mouse Y") return -mouseDelta_.y * mouseSensitivity;  // up is positive
    if (name == "Mouse ScrollWheel") return scroll_.y * mouseSensitivity;
    // Each unknown name is remembered, so a query repeated every frame logs once. The list is
    // mutable because queries are const.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warn("input axis '" + std::string(name) + "' does not exist");
    }
    return 0.0f;
}

// Swapping empties the list, so each event is handed over once and a second call returns nothing
// until more are applied.
std::vector<PointerInput> Input::TakePointerEvents() {
    std::vector<PointerInput> out;
    out.swap(uiPointers_);
    return out;
}

}  // namespace gh
