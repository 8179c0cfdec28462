#pragma once
#include "scenes/open_world/world_model.h"

namespace gh {
class Scene;
}

namespace gh::ow {

class ChunkedMeshes;

/// The town's blocks of buildings round the downtown square, and the warehouse.
void BuildTown(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes);
/// The buildings of the yards (farms, quarry, harbour ...) and the gas stations.
void BuildPlaces(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes);
/// Trees and boulders over the open country.
void BuildScenery(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes);

}  // namespace gh::ow
