#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// An axis-aligned rectangle in the local space of a UI element (origin at its pivot).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

/// Placement of a UI element inside its parent, in reference units with y up.
/// Anchors are fractions of the parent's rectangle ((0,0) bottom left, (1,1) top right);
/// the element's size is the anchor span plus sizeDelta, and anchoredPosition moves its
/// pivot from the anchor point. Rotation (about z) and scale come from the object's
/// Transform (localRotation, localScale); its localPosition is not used.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    /// Anchors both corners at one point of the parent (a fixed-size element).
    void SetAnchor(glm::vec2 anchor) { anchorMin = anchorMax = anchor; }
    /// Stretches over the parent's whole rectangle, inset by nothing.
    void Stretch();

    /// Results of the last layout pass (the UI system runs one before dispatching pointer
    /// events and when it builds the draw list).
    const UiRect& rect() const { return rect_; }
    /// Maps this element's local space (origin at the pivot) to canvas units.
    const glm::mat3& localToCanvas() const { return localToCanvas_; }
    /// Window pixels (top-left origin) to this element's local space, by the last layout.
    glm::vec2 ScreenToLocal(glm::vec2 px) const;
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    /// True when the window pixel lies inside this element's (possibly rotated) rectangle.
    bool ContainsScreenPoint(glm::vec2 px) const;
    /// The pivot in window pixels.
    glm::vec2 PivotOnScreen() const { return LocalToScreen(glm::vec2(0.0f)); }
    /// Window pixels per canvas unit, by the last layout.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    float screenHeightPx() const { return screenHeightPx_; }

    const char* typeName() const override { return "RectTransform"; }

private:
    friend class UiLayout;
    UiRect rect_;
    glm::mat3 localToCanvas_{1.0f};
    float pixelsPerUnit_ = 1.0f;
    float screenHeightPx_ = 0.0f;
};

}  // namespace gh
