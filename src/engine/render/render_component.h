#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/component.h"

namespace gh {

/// Base of the components the renderer draws or reads (meshes, puffs, trails, the sun, the
/// look). While enabled and active each is on one list, so a frame visits them and not every
/// object of the scene.
class RenderComponent : public Component {
public:
    enum class Kind { Mesh, Particles, Trail, Light, Settings };
    explicit RenderComponent(Kind kind) : kind_(kind) {}
    ~RenderComponent() override;
    void OnEnable() override;
    void OnDisable() override;
    Kind kind() const { return kind_; }

    /// Every enabled, active render component of the engine, in no set order (main thread).
    static const std::vector<RenderComponent*>& listed(const Engine& engine);

private:
    void Forget();
    Kind kind_;
    size_t slot_ = kNoSlot;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
};

}  // namespace gh
