#pragma once
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace gh {

/// Draws a mesh with a material at its object's world transform.
class MeshRenderer final : public RenderComponent {
public:
    MeshRenderer() : RenderComponent(Kind::Mesh) {}
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : RenderComponent(Kind::Mesh), mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
};

}  // namespace gh
