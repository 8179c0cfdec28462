/*
 * Creates the three cameras that follow a truck and the switch between them. BuildCameraRig works
 * out offsets from the truck's size, gives each camera a ChaseCamera, and hands all three to
 * ChangeCameras. Each ChaseCamera gets a callback into GroundBelow for the ground height under a
 * point. With a HUD, its camera buttons are wired to the switch as well.
 */
#include "scenes/kit/camera_rig.h"

#include <optional>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/vehicle/camera_change_cameras.h"
#include "game/vehicle/camera_chase_camera.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/truck_visual.h"

namespace gh {
namespace {

// Height of what the camera could hit below `p`, looking past the truck's own body.
std::optional<float> GroundBelow(Scene& scene, const Ref<GameObject>& truck, const glm::vec3& p) {
    PhysicsWorld& world = PhysicsWorld::Of(scene);
    const RigidBody* own = truck ? truck->GetComponent<RigidBody>() : nullptr;
    // Starting 40 m up also finds ground that lies above `p`, such as a slope; the first ray
    // reaches 80 m below it.
    glm::vec3 from = p + glm::vec3(0.0f, 40.0f, 0.0f);
    for (int tries = 0; tries < 3; ++tries) {
        RaycastHit hit;
        if (!world.Raycast(from, {0.0f, -1.0f, 0.0f}, 120.0f, hit)) return std::nullopt;
        if (!own || hit.rigidbody != own) return hit.point.y;
        // Restarts 5 cm below a hit on the truck itself. Three tries allow for two such hits, for
        // instance cab and chassis, before the ground.
        from = hit.point - glm::vec3(0.0f, 0.05f, 0.0f);
    }
    return std::nullopt;
}

}  // namespace

CameraRig BuildCameraRig(Scene& scene, GameObject& truck, const TruckSpec& truckSpec,
                         const TruckVisual& visual, const DriveHud* hud, float farClip) {
    using View = ChaseCamera::View;
    const float length = truckSpec.bodySize.z;
    // Top of the cab: 1.9 + 0.5 = 2.4 m for a mid-size truck. With its 5.6 m length the far camera
    // stands 4.36 m up and 11.3 m back.
    const float height = truckSpec.cabCentre.y + truckSpec.cabSize.y * 0.5f;
    struct Framing {
        const char* name;
        View view;
        glm::vec3 offset, look;
    };
    // Chase views stand back by the truck's length and rise with its height; the cab view
    // sits at the driver's eye and looks down the road.
    const Framing framings[] = {
        {"FarCamera",
         View::FarChase,
         {0.0f, 2.2f + 0.9f * height, -(0.5f * length + 8.5f)},
         {0.0f, 0.75f * height, 3.0f}},
        {"NearCamera",
         View::NearChase,
         {0.0f, 1.1f + 0.75f * height, -(0.5f * length + 4.2f)},
         {0.0f, 0.7f * height, 2.5f}},
        {"CabCamera", View::Cab, visual.driverEye, visual.driverEye + glm::vec3(0, -0.35f, 20.0f)},
    };
    CameraRig rig;
    const Ref<GameObject> target = &truck;
    Scene* owner = &scene;  // the cameras live in this scene, so it outlives them
    for (int i = 0; i < 3; ++i) {
        const Framing& f = framings[i];
        GameObject& o = scene.CreateObject(f.name);
        auto& cam = o.AddComponent<Camera>();
        cam.farClip = farClip;
        // The cab view needs a closer near plane, or parts within 30 cm of the eye would be cut
        // away.
        cam.nearClip = f.view == View::Cab ? 0.08f : 0.3f;
        cam.fieldOfView = f.view == View::Cab ? 64.0f : 58.0f;
        auto& chase = o.AddComponent<ChaseCamera>(f.view);
        chase.target = target;
        chase.offset = f.offset;
        chase.lookOffset = f.look;
        // Captured by value, because the callback is used after this function's locals are gone.
        chase.groundHeight = [owner, target](const glm::vec3& p) {
            return GroundBelow(*owner, target, p);
        };
        rig.cameras[i] = &o;
    }

    GameObject& switchObject = scene.CreateObject("CameraSwitch");
    auto& sw = switchObject.AddComponent<ChangeCameras>();
    sw.camera1 = rig.cameras[0];
    sw.camera2 = rig.cameras[1];
    sw.camera3 = rig.cameras[2];
    rig.switcher = &sw;
    if (hud) {
        sw.camera1Button = hud->cameraButtons[0];
        sw.camera2Button = hud->cameraButtons[1];
        sw.camera3Button = hud->cameraButtons[2];
        // Button i selects the camera after its own, and the third leads back to the first. The
        // strings must match ChangeCameras' method names.
        static const char* kNext[] = {"SetCamera2", "SetCamera3", "SetCamera1"};
        for (int i = 0; i < 3; ++i)
            if (GameObject* b = hud->cameraButtons[i])
                b->GetComponent<Button>()->onClick.AddListener(&sw, kNext[i]);
    }
    return rig;
}

}  // namespace gh
