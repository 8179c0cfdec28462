/*
 * Builds the ground, water and light of a level from its route and its look. The heights are
 * sampled once, and the same array feeds both the collider and the drawn chunks, so the two
 * describe one surface. Each ford and bridge in the route's table then gets a pool, whose levels
 * come from the route so that they fit the cuts already made in those heights. The sun and the sky
 * are objects of their own, outside the land.
 */
#include "scenes/levels/level_land.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/render_settings.h"
#include "scenes/levels/level_look.h"
#include "scenes/levels/level_props.h"
#include "scenes/kit/water_look.h"
#include "scenes/levels/level_route.h"

namespace gh {
namespace {

// A body of water across the whole valley between z0 and z1: a solid floor whose top is
// `bedY` (what wheels and fallen cargo meet) and a see-through surface at `surfaceY`.
void AddWater(Scene& scene, GameObject& parent, const LevelRoute& route, const std::string& name,
              float z0, float z1, float bedY, float surfaceY, const glm::vec3& skyHorizon) {
    const glm::vec2 lo = route.gridMin(), hi = route.gridMax();
    const float width = hi.x - lo.x, length = z1 - z0;
    const glm::vec3 mid{0.5f * (lo.x + hi.x), 0.0f, 0.5f * (z0 + z1)};
    // The box is one metre thick and centred half a metre below bedY, which puts its top exactly
    // at bedY.
    GameObject& bed = AddSolidBox(scene, name, "Water", mid + glm::vec3(0, bedY - 0.5f, 0),
                                  {width, 1.0f, length}, 0.0f, &parent);
    GameObject& surface =
        AddProp(scene, name + "Surface", MakePlane(width, length, glm::vec4(1.0f)),
                WaterMaterial(skyHorizon, {width, length}), mid + glm::vec3(0, surfaceY, 0), 0.0f,
                &bed);
    surface.GetComponent<MeshRenderer>()->castShadows = false;
    DriftWater(surface);
}

}  // namespace

void BuildLevelLand(Scene& scene, const LevelRoute& route, const LandLook& look) {
    GameObject& land = scene.CreateObject("Land");
    const std::vector<float> heights = route.SampleGrid();

    GameObject& ground = scene.CreateObject("Ground", &land);
    ground.tag = "Terrain";
    // gridMin is an (x, z) pair, so its y becomes the world z. The drawn terrain below gets the
    // same origin; move one and the other has to follow.
    ground.transform().localPosition = {route.gridMin().x, 0.0f, route.gridMin().y};
    ground.AddComponent<HeightfieldCollider>().setHeights(route.columns(), route.rows(), heights,
                                                          glm::vec2(LevelRoute::kSpacing));

    TerrainDesc t;
    // Samples stand at the cell corners, so there is one cell fewer than samples each way.
    t.cellsX = route.columns() - 1;
    t.cellsZ = route.rows() - 1;
    t.cellSize = LevelRoute::kSpacing;
    t.origin = {route.gridMin().x, 0.0f, route.gridMin().y};
    t.heights = heights;
    // The lambda holds the route by reference, so the route has to outlive t.
    t.road = [&route](float x, float z) { return route.RoadMask(x, z); };
    t.grass = look.grass;
    t.grassDark = look.grassDark;
    t.dryGrass = look.dryGrass;
    t.dirt = look.dirt;
    t.roadColor = look.road;
    t.rock = look.rock;
    t.sand = look.sand;
    t.rockSlope = 0.72f;
    const MaterialPtr terrain = VertexColourMaterial();
    int chunk = 0;
    for (const MeshPtr& mesh : MakeTerrainChunks(t, 24)) {
        GameObject& o = scene.CreateObject("GroundChunk" + std::to_string(chunk++), &land);
        o.AddComponent<MeshRenderer>(mesh, terrain).castShadows = false;
    }

    int pools = 0;
    for (const LevelFeature& f : route.desc().features) {
        // Bumps and logs use up numbers too, so names follow the table: a ford listed after one
        // row of bumps is Water1.
        const std::string name = "Water" + std::to_string(pools++);
        // The pool reaches a metre past the ford's 7 m banks, and for a bridge half a metre past
        // the 2.5 m ravine sides, so its ends lie beyond the slopes.
        if (f.kind == LevelFeature::Kind::Ford)
            AddWater(scene, land, route, name, f.start - 8.0f, f.start + f.length + 8.0f,
                     route.FordBedY(f), route.FordSurfaceY(f), look.skyHorizon);
        else if (f.kind == LevelFeature::Kind::Bridge)
            AddWater(scene, land, route, name, f.start - 3.0f, f.start + f.length + 3.0f,
                     route.RavineWaterY(f), route.RavineWaterY(f) + 0.3f, look.skyHorizon);
    }

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    Light& light = sun.AddComponent<Light>();
    light.color = look.sunColour;
    RenderSettings& sky = scene.CreateObject("Sky").AddComponent<RenderSettings>();
    sky.ambientColor = look.ambient;
    sky.skyZenith = look.skyZenith;
    sky.skyHorizon = look.skyHorizon;
    sky.groundColor = glm::vec3(look.grassDark);
}

}  // namespace gh
