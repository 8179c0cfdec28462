#pragma once
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "game/content/palette.h"

namespace gh {

/// A block of flats or a shed: box walls with rows of windows, a flat or gabled roof.
/// Stands on the origin, footprint centred.
struct BuildingDesc {
    float width = 10.0f;
    float depth = 8.0f;
    int floors = 3;
    float floorHeight = 3.0f;
    glm::vec4 wall = palette::kPlaster;
    glm::vec4 window = palette::kWindow;
    glm::vec4 roof = palette::kRoofRed;
    bool gabled = false;
    bool door = true;
};
MeshPtr MakeBuilding(const BuildingDesc& desc);

/// A tower crane: lattice-looking mast, cab, jib along +Z with a counter-jib and a hook.
/// Stands on the origin.
struct CraneDesc {
    float height = 24.0f;
    float jibLength = 18.0f;
    float counterJib = 6.0f;
    float hookDrop = 10.0f;
    glm::vec4 color = palette::kCraneYellow;
};
MeshPtr MakeCrane(const CraneDesc& desc);

/// A gold coin standing up, faces along ±Z, with a rim and an embossed centre.
MeshPtr MakeCoin(float radius = 0.5f, float thickness = 0.12f);

/// A simple tree: trunk and two stacked cones. Stands on the origin.
MeshPtr MakeTree(float height = 6.0f, const glm::vec4& leaf = palette::kLeaf);

}  // namespace gh
