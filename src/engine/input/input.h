#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/axis_settings.h"
#include "engine/core/input_events.h"

namespace gh {

/// A finger on the screen this frame.
struct Touch {
    enum class Phase : uint8_t { Began, Moved, Stationary, Ended };
    int64_t id = 0;
    glm::vec2 position{0.0f};  ///< window pixels, top-left origin
    glm::vec2 delta{0.0f};     ///< movement this frame
    Phase phase = Phase::Began;
};

/// Sees every event handed to the input system, as it arrives (a recording of the run).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnKey(Key key, bool down) = 0;
    virtual void OnPointer(PointerInput::Kind kind, int64_t id, glm::vec2 px) = 0;
    virtual void OnMouseMotion(glm::vec2 deltaPx) = 0;
    virtual void OnScroll(glm::vec2 steps) = 0;
    virtual void OnPadAxis(PadAxis axis, float value) = 0;
    virtual void OnPadButton(PadButton button, bool down) = 0;
    /// Focus lost, app in the background: everything held lets go.
    virtual void OnReleaseAll() = 0;
};

/// The engine's own axes and keys. The platform calls the On* entry points as events come
/// in (any time); they take effect at the next BeginFrame, so a frame sees one consistent
/// state and GetKeyDown/GetKeyUp hold for exactly one frame.
///
/// Axes: "Horizontal" and "Vertical" (arrows/WASD, smoothed, plus the pad's left stick),
/// "Mouse X" and "Mouse Y" (pointer movement this frame: the mouse, else the first finger),
/// "Mouse ScrollWheel".
class Input : public EngineSystem {
public:
    Input();

    // Platform entry points -------------------------------------------------------
    void OnKey(Key key, bool down);
    /// A finger (its own id) or the left mouse button (kMousePointer) goes down, in window
    /// pixels. Touch events the platform turns into mouse events must not come here twice.
    void OnPointerDown(int64_t id, glm::vec2 px);
    /// The mouse moves (button held or not) or a finger slides.
    void OnPointerMove(int64_t id, glm::vec2 px);
    void OnPointerUp(int64_t id, glm::vec2 px);
    /// Relative mouse movement in pixels (also while the cursor is locked).
    void OnMouseMotion(float dx, float dy);
    /// Wheel steps, y positive away from the user.
    void OnScroll(float dx, float dy);
    /// Stick -1..1 (y positive down, as pads report it); triggers 0..1.
    void OnPadAxis(PadAxis axis, float value);
    void OnPadButton(PadButton button, bool down);
    /// Focus lost or app sent to the background: everything held is released.
    void OnFocusLost();

    // Queries ------------------------------------------------------------------------
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    /// A named axis; 0 (and one warning) for a name that does not exist.
    float GetAxis(std::string_view name) const;
    /// Like GetAxis without smoothing: -1, 0 or 1 from keys, the stick as it is.
    float GetAxisRaw(std::string_view name) const;
    bool GetPadButton(PadButton b) const { return padButtons_[size_t(b)]; }
    bool GetPadButtonDown(PadButton b) const { return padDown_[size_t(b)]; }
    float GetPadAxis(PadAxis a) const { return padAxes_[size_t(a)]; }
    /// The mouse, or the most recent finger, in window pixels (top-left origin).
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    /// True while the mouse button or any finger is down.
    bool pointerHeld() const;
    glm::vec2 scrollDelta() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }

    /// Told of every event as it comes in; null for none.
    InputObserver* observer = nullptr;

    /// Set by game code; the platform applies them to the window each frame.
    bool cursorLocked = false;
    bool cursorVisible = true;
    /// "Mouse X"/"Mouse Y" per pixel of movement.
    float mouseSensitivity = 0.1f;
    AxisSettings horizontal;
    AxisSettings vertical;

    /// Applies the queued events (once per frame; later calls in the same frame do nothing).
    void Pump(float unscaledDeltaTime, int64_t frame);
    /// Pointer changes since the last call, for the UI system.
    std::vector<PointerInput> TakePointerEvents();

    void BeginFrame(Engine& engine) override;
    void ReleaseAll(Engine& engine) override;

private:
    struct Event {
        enum class Kind : uint8_t { Key, Pointer, Motion, Scroll, PadAxis, PadButton, Release };
        Kind kind;
        uint8_t code = 0;
        bool down = false;
        PointerInput pointer;
        glm::vec2 value{0.0f};
    };
    void Apply(const Event& e);
    void ApplyPointer(const PointerInput& p);
    void ReleaseEverything();
    float KeyAxisRaw(Key neg1, Key neg2, Key pos1, Key pos2) const;
    float StickAxis(PadAxis axis, float sign) const;

    static constexpr size_t kKeys = size_t(Key::Count);
    static constexpr size_t kPadButtons = size_t(PadButton::Count);
    std::vector<Event> queue_;
    std::vector<PointerInput> uiPointers_;
    std::array<bool, kKeys> keys_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    std::array<bool, kPadButtons> padButtons_{};
    std::array<bool, kPadButtons> padDown_{};
    std::array<float, size_t(PadAxis::Count)> padAxes_{};
    std::vector<Touch> touches_;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    glm::vec2 scroll_{0.0f};
    bool mouseHeld_ = false;
    float smoothH_ = 0.0f;
    float smoothV_ = 0.0f;
    int64_t lastFrame_ = INT64_MIN;
    mutable std::vector<std::string> warned_;
};

}  // namespace gh
