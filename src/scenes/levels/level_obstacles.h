#pragma once

namespace gh {

class LevelRoute;
class Scene;
struct LandLook;

/// The obstacles of a level's table entry on its road: humps, logs and bridges with their
/// curbs and railings. Everything a lost crate can land on is tagged "Terrain".
void BuildObstacles(Scene& scene, const LevelRoute& route, const LandLook& look);

}  // namespace gh
