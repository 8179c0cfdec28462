#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/mesh.h"

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

/// How an activity point looks. Each kind differs in shape as well as colour, so a player
/// who cannot tell the colours apart still can tell the points apart.
enum class MarkerKind {
    CargoPickUp,          ///< green round column, a crate above it
    CargoDropOff,         ///< yellow round column, a pin pointing down
    ConstructionPickUp,   ///< orange six-sided column, a stack of bricks
    ConstructionDropOff,  ///< orange square column, a pin pointing down
    QuickStart,           ///< a purple question box over a ring
    QuickDropOff,         ///< magenta eight-sided column, a barrel above it
    GasStation,           ///< a blue pad with a pump above it
    Zone,                 ///< nothing to see
};

/// A trigger volume `size` across standing on `ground` (its bottom there), turned
/// `headingDeg`, with the look of `kind` as a child "Look". The volume is the returned object.
GameObject& AddActivityVolume(Scene& scene, GameObject* parent, const std::string& name,
                              const glm::vec3& ground, float headingDeg, const glm::vec3& size,
                              const std::string& tag, MarkerKind kind);

/// The guide arrows on the trucks, one shape a kind.
MeshPtr MissionArrowMesh();   ///< a broad yellow arrow with a fin, legible from any side
MeshPtr DowntownArrowMesh();  ///< a blue dart with a house-shaped tail
MeshPtr QuickArrowMesh();     ///< a magenta arrow with a ring round its shaft

}  // namespace gh::ow
