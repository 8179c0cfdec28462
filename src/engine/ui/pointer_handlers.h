#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace gh {

/// One pointer (mouse or finger) as the UI sees it. Positions are window pixels with the
/// origin at the top left.
struct PointerEvent {
    int64_t pointerId = 0;     ///< kMousePointer, a finger id, or a virtual id (keys)
    glm::vec2 position{0.0f};  ///< where the pointer is now
    glm::vec2 delta{0.0f};     ///< movement since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    bool virtualPress = false;  ///< sent by a key or pad button, not by a real pointer
};

/// Components implement the handlers they need; the UI system finds them on the object
/// that was hit or its nearest ancestor that has one.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

/// Receives the release of the pointer that pressed it, wherever that pointer is now.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

/// A press and a release over the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

/// Movement of the pointer that pressed it. OnBeginDrag comes once the pointer has moved past
/// the drag threshold; OnEndDrag when it lifts (or is cancelled).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent& e) {}
};

}  // namespace gh
