#pragma once
#include <array>

#include "scenes/open_world/world_model.h"

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

class ChunkedMeshes;

constexpr int kBlocks = 9;
constexpr int kPhases = 3;

/// The building site's switchable objects, every one inactive as the scene starts.
struct SiteObjects {
    std::array<std::array<GameObject*, kPhases>, kBlocks> phases{};  ///< faza p of block b
    std::array<GameObject*, kBlocks> finished{};                     ///< blocGata
    std::array<GameObject*, kBlocks> cranes{};
    /// Where the construction drop-off stands for blocks 2..9 (index b - 2).
    std::array<GameObject*, kBlocks - 1> dropOffPlaces{};
    /// Block 1's drop-off place: the drop-off's own scene position.
    glm::vec3 firstDropOff{0.0f};
    /// A view of each block from across its street, for the finished-block camera.
    std::array<glm::vec3, kBlocks> viewPoints{};
};

/// The nine plots with their phases, finished blocks and cranes, the fence, the site office
/// and the stacks of material.
SiteObjects BuildSite(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes);

}  // namespace gh::ow
