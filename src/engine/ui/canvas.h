#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/enlisted.h"

namespace gh {

/// Root of a UI tree, drawn over the 3D view. Children are laid out in reference units and
/// the whole tree is scaled to the window. While enabled and active it is on its engine's `listed()`, which
/// the UI lays out from instead of walking the scenes.
class Canvas : public Component, public Enlisted<Canvas> {
public:
    Canvas();
    /// Size the layout is designed for.
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    /// 0 scales by width, 1 by height, between blends the two (in log space). Height by
    /// default: on the wide landscape screens of phones the layout keeps all its rows, and
    /// the extra width goes to the margins.
    float matchWidthOrHeight = 1.0f;
    /// Higher draws later (on top) and is hit first.
    int sortOrder = 0;

    /// Pixels per reference unit for a window of this size.
    float ScaleFor(int widthPx, int heightPx) const;
    /// The canvas size in reference units for a window of this size.
    glm::vec2 SizeFor(int widthPx, int heightPx) const;
    /// Creation order: canvases of equal sortOrder draw in it.
    uint64_t sequence() const { return sequence_; }
    void OnEnable() override { Enlist(engine()); }
    void OnDisable() override { Delist(); }
    const char* typeName() const override { return "Canvas"; }

private:
    uint64_t sequence_;
};

}  // namespace gh
