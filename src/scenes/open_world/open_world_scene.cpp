/*
 * Assembles the whole open-world scene in one pass. A WorldModel made at the start feeds the
 * ground, town, trucks and site, and several builders return bundles of handles (sounds, trucks,
 * HUD parts, cameras) that later steps take in. Those hand-overs fix the order of calls: sounds
 * come before the cargo loads, the HUD before the panels and cameras, and the activities after all
 * of these. What starts switched off here, such as the extra cameras and the state-driven sounds,
 * is created in full and then deactivated, so other code only has to switch it on.
 */
#include "scenes/open_world/open_world_scene.h"

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "engine/core/scene.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "game/vehicle/camera_change_cameras.h"
#include "game/vehicle/camera_chase_camera.h"
#include "scenes/open_world/activities.h"
#include "game/openworld/block_view_camera.h"
#include "game/openworld/follow_active_truck.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/ground_build.h"
#include "scenes/open_world/town_build.h"
#include "scenes/open_world/wayfinding_build.h"
#include "scenes/scene_builders.h"

namespace gh {

namespace ow {

namespace {

// Callers keep one of two things from the result: the source itself, to play it on demand, or its
// object, to start and stop the sound by switching that object on and off.
AudioSource& Sound(Scene& scene, GameObject& parent, const char* name, const char* clip, bool loop,
                   bool playOnAwake, float volume = 1.0f) {
    GameObject& o = scene.CreateObject(name, &parent);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = ClipLibrary::Get(scene.engine(), clip);
    s.loop = loop;
    s.playOnAwake = playOnAwake;
    s.volume = volume;
    return s;
}

Sounds BuildSounds(Scene& scene) {
    GameObject& root = scene.CreateObject("Sounds");
    Sounds s;
    // The coin and impact sounds neither loop nor play on awake, so they stay silent until
    // something plays the source.
    s.coin = &Sound(scene, root, "CoinSound", ClipLibrary::kCoin, false, false, 0.8f);
    s.impact = &Sound(scene, root, "ImpactSound", ClipLibrary::kImpact, false, false);
    s.music = &Sound(scene, root, "Music", ClipLibrary::kMusic, true, true, 0.5f).gameObject();
    s.music->SetActive(false);  // the controller turns it on when the scene starts
    // These sound while their object is active.
    s.cash = &Sound(scene, root, "SunetCash", ClipLibrary::kCash, false, true).gameObject();
    // Unlike the cash and bell sounds, this one loops, so it lasts for as long as its object stays
    // on.
    s.lowFuel =
        &Sound(scene, root, "LowFuelSound", ClipLibrary::kLowFuel, true, true, 0.7f).gameObject();
    s.pumpBell =
        &Sound(scene, root, "PumpBellSound", ClipLibrary::kPumpBell, false, true).gameObject();
    // With playOnAwake set, these three would all be heard at load if they were left on.
    for (GameObject* o : {s.cash, s.lowFuel, s.pumpBell}) o->SetActive(false);
    return s;
}

// Three chase views (far, near, cab) behind a camera switch, and the finished-block view.
Cameras BuildCameras(Scene& scene, const WorldModel& world, GameObject& terrain, const HudRefs& hud,
                     FollowActiveTruck& follow) {
    Cameras c;
    GameObject& root = scene.CreateObject("Cameras");
    // HeightAt wants coordinates relative to the terrain, so its origin is kept to subtract from
    // world positions.
    const glm::vec3 origin = terrain.transform().position();
    // Held as a Ref so that the cameras can tell when the collider has gone.
    Ref<HeightfieldCollider> ground = terrain.GetComponent<HeightfieldCollider>();
    const ChaseCamera::View views[] = {ChaseCamera::View::FarChase, ChaseCamera::View::NearChase,
                                       ChaseCamera::View::Cab};
    static const char* kNames[] = {"CameraFar", "CameraNear", "CameraCab"};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = scene.CreateObject(kNames[i], &root);
        o.transform().setPosition(world.At(PlaceNames::kTruckStart, 6.0f) + glm::vec3(0, 0, -14));
        auto& cam = o.AddComponent<Camera>();
        cam.farClip = 440.0f;
        // The cab view has geometry right in front of the eye, so its near plane comes in to 0.08
        // where the outer views use 0.3.
        cam.nearClip = i == 2 ? 0.08f : 0.3f;
        cam.fieldOfView = i == 2 ? 64.0f : 58.0f;
        auto& chase = o.AddComponent<ChaseCamera>(views[i]);
        // Captures by value because the camera calls this long after BuildCameras has returned. No
        // height comes back once the collider is gone, which is different from a height of zero.
        chase.groundHeight = [ground, origin](const glm::vec3& p) -> std::optional<float> {
            if (HeightfieldCollider* h = ground.get())
                return h->HeightAt(p.x - origin.x, p.z - origin.z);
            return std::nullopt;
        };
        follow.views[i] = &chase;
        // The followers are the cameras that start switched off: the near view in slot 0, the cab
        // in slot 1 and the block view in slot 2. The far view is left out.
        if (i > 0) follow.followers[i - 1] = &cam;
        // Only the first view is on at load, so the graphics setting applies to it.
        o.SetActive(i == 0);
        c.views[i] = &o;
    }
    GameObject& block = scene.CreateObject("ConstructionCamera", &root);
    auto& cam = block.AddComponent<Camera>();
    cam.depth = 10.0f;  // over the chase view while it shows
    auto& view = block.AddComponent<BlockViewCamera>();
    // The ground points are worked out now because the world model does not outlive the build.
    for (int b = 0; b < kBlocks; ++b) view.blocks[b] = world.terrain.Ground(Blocks()[b].plot);
    follow.followers[2] = &cam;
    block.SetActive(false);
    c.construction = &block;

    auto& change = root.AddComponent<ChangeCameras>();
    change.camera1 = c.views[0];
    change.camera2 = c.views[1];
    change.camera3 = c.views[2];
    change.camera1Button = hud.cameraButtons[0];
    change.camera2Button = hud.cameraButtons[1];
    change.camera3Button = hud.cameraButtons[2];
    // Each view's button shows while the view is on and switches to the next.
    static const char* kNext[] = {"SetCamera2", "SetCamera3", "SetCamera1"};
    // Handlers are bound by name, so the strings in kNext must match the methods of ChangeCameras.
    // Button 0 shows with view 1 and calls SetCamera2; button 2 wraps round to SetCamera1.
    for (int i = 0; i < 3; ++i)
        if (auto* b = hud.cameraButtons[i]->GetComponent<Button>())
            b->onClick.AddListener(&change, kNext[i]);
    return c;
}

void BuildLight(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().setEulerAngles({48.0f, 35.0f, 0.0f});
    sun.AddComponent<Light>().intensity = 1.05f;
    auto& look = scene.CreateObject("RenderSettings").AddComponent<RenderSettings>();
    look.ambientColor = {0.46f, 0.5f, 0.58f};
    // Far shorter than the chase cameras' far clip of 440, so only the near part of the view gets
    // shadows.
    look.shadowDistance = 50.0f;
}

}  // namespace

void BuildOpenWorld(Scene& scene, const ProgressFn& progress) {
    // An empty progress function is allowed. The shares reported below only rise, from 0.15 to 1.
    auto report = [&](float f) {
        if (progress) progress(f);
    };
    // Destroyed when this function returns, so whatever a component needs from it later has to be
    // copied out.
    const WorldModel world;
    report(0.15f);
    GameObject& terrain = BuildGround(scene, world);
    BuildRoadSurfaces(scene, world);
    report(0.35f);
    {
        // One batch collects the town, the places and the scenery, and Emit comes after the last
        // of them because it turns what was gathered into scene objects. The braces release the
        // batch before the rest is built.
        ChunkedMeshes scenery;
        BuildTown(scene, world, scenery);
        BuildPlaces(scene, world, scenery);
        BuildScenery(scene, world, scenery);
        scenery.Emit(scene, "Scenery");
    }
    report(0.55f);
    const Sounds sounds = BuildSounds(scene);
    const TruckSet trucks = BuildTrucks(scene, world.At(PlaceNames::kTruckStart),
                                        WorldModel::HeadingOf(glm::vec2(0, 1)), DustyGround(world));
    const auto loads = BuildCargoLoads(scene, sounds.impact);
    ChunkedMeshes siteDressing;
    const SiteObjects site = BuildSite(scene, world, siteDressing);
    siteDressing.Emit(scene, "SiteDressing");
    report(0.7f);
    HudRefs hud = BuildHud(scene);
    BuildPanels(scene, hud);
    // Created before the cameras: it hands them the truck in LateUpdate before they follow.
    auto& follow = scene.CreateObject("FollowActiveTruck").AddComponent<FollowActiveTruck>();
    const Cameras cameras = BuildCameras(scene, world, terrain, hud, follow);
    BuildActivities(scene, {world, trucks, site, loads, hud, sounds, cameras});
    BuildWayfinding(scene, hud, world, trucks);
    // Found by name, so this has to stay after the steps that create objects. The search covers
    // inactive objects too, as the spawn may be switched off at this point.
    follow.bedSpawn = scene.FindIncludingInactive("ConstructionCargoSpawn");
    BuildCoins(scene, world, *sounds.coin);
    BuildLight(scene);
    report(1.0f);
}

}  // namespace ow

// A const at namespace scope is private to its own file unless an earlier extern declaration is in
// view, so it needs one to be reachable from elsewhere.
const SceneBuilder BuildOpenWorldScene = [](Scene& scene, const ProgressFn& progress) {
    ow::BuildOpenWorld(scene, progress);
};

}  // namespace gh
