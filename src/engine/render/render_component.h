#pragma once
#include "engine/core/component.h"
#include "engine/core/enlisted.h"

namespace gh {

/// Base of the components the renderer draws or reads (meshes, puffs, trails, the sun, the
/// look). While enabled and active each is on its engine's `listed()`, in no set order, so a
/// frame visits them and not every object of the scene.
class RenderComponent : public Component, public Enlisted<RenderComponent> {
public:
    enum class Kind { Mesh, Particles, Trail, Light, Settings };
    explicit RenderComponent(Kind kind) : kind_(kind) {}
    void OnEnable() override { Enlist(engine()); }
    void OnDisable() override { Delist(); }
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace gh
