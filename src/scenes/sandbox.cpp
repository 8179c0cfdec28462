/*
 * Assembles a drivable test track with everything a player sees: ground, scenery, a dressed truck,
 * cameras and HUD. The public builders only capture their choices and return a function; the work
 * happens in BuildSandbox when the scene is loaded. Its order matters, since the bare track comes
 * first and supplies the truck that the visuals, dust and cameras are then attached to.
 */
#include "scenes/sandbox.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/frontend/drive_defaults.h"
#include "game/state/pref_keys.h"
#include "game/vehicle/accessory_wheel_dust.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/camera_rig.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/hud_style.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/kit/truck_paints.h"
#include "scenes/kit/truck_visual.h"
#include "scenes/sandbox_layout.h"
#include "scenes/sandbox_scenery.h"
#include "scenes/sandbox_track_visuals.h"
#include "scenes/test_track.h"
#include "scenes/test_track_layout.h"

namespace gh {
namespace {

// The rows fill the plate from the top: the heading takes 10 to 50 below the edge and the truck's
// name 50 to 82, leaving 10 free at the bottom of the 92.
void TitlePanel(Scene& scene, const DriveHud& hud, const char* heading,
                const TruckSpec& truckSpec) {
    GameObject& plate =
        UiNode(scene, *hud.topLeft, "Title", {0, 1}, {0, 1}, {0, 0}, {300.0f, 92.0f});
    AddPlate(plate, hud::kCorner, hud::kPlate);
    GameObject& title = UiNode(scene, plate, "Scene", {0, 1}, {0, 1}, {20, -10}, {270, 40});
    AddLabel(scene, title, "Text", heading, hud::kBodyText, TextAlign::MiddleLeft, hud::kAccent);
    GameObject& truck = UiNode(scene, plate, "Truck", {0, 1}, {0, 1}, {20, -50}, {270, 32});
    AddLabel(scene, truck, "Text", truckSpec.name, hud::kSmallText + 2.0f, TextAlign::MiddleLeft,
             hud::kInk);
}

void BuildSandbox(Scene& scene, const ProgressFn& progress, int number, TrackSpot spot,
                  const char* heading) {
    const SandboxLayout& layout = SandboxLayoutData();
    EnsureDriveValues();  // the Sandbox may open before any menu
    // The track's colliders, the truck and its bare pedals; then everything seen.
    TestTrackBuilder(number, spot)(scene, progress);
    DrawTestTrack(scene, layout);
    AddSandboxScenery(scene, layout);

    // Dereferenced without a check: the track builder above must already have made an object
    // tagged "Player".
    GameObject& truck = *scene.FindWithTag("Player");
    const TruckSpec& truckSpec = TruckByNumber(number);
    TruckVisual visual = DressTruck(scene, truck, number);
    WearSharedPaint(visual, number);  // the garage's colour for this truck
    // The gravel lanes and the dirt of the bumps give off dust, not the grass or the mud.
    if (visual.dust)
        visual.dust->dusty = [&layout](const glm::vec3& p) {
            // The test runs long after this function has returned and holds `layout` by reference,
            // so the layout data must outlive the scene.
            const TestTrackLayout& track = TrackLayout();
            // Edges count as outside, and height is ignored.
            auto inside = [&](float x0, float x1, float z0, float z1) {
                return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1;
            };
            // A lane is packed as x0, x1, z0, z1, whereas the bumps are kept as two corners whose
            // y is the world's z; hence the different argument orders.
            for (const glm::vec4& lane : layout.lanes)
                if (inside(lane.x, lane.y, lane.z, lane.w)) return true;
            return inside(track.bumpsMin.x, track.bumpsMax.x, track.bumpsMin.y, track.bumpsMax.y);
        };
    const DriveHud hud = BuildDriveHud(scene);
    ShowSteeringControl(hud, scene.engine().prefs().GetInt(prefkeys::kController));
    // Comes after the truck is dressed and the HUD is built because it takes both.
    BuildCameraRig(scene, truck, truckSpec, visual, &hud, layout.farClip);
    TitlePanel(scene, hud, heading, truckSpec);
}

}  // namespace

SceneBuilder SandboxBuilder(int truck) {
    return [truck](Scene& scene, const ProgressFn& progress) {
        BuildSandbox(scene, progress, truck, TrackSpot::Ramp, "SANDBOX");
    };
}

SceneBuilder SeenTestTrackBuilder(int truck, TrackSpot spot) {
    return [truck, spot](Scene& scene, const ProgressFn& progress) {
        BuildSandbox(scene, progress, truck, spot, "TEST TRACK");
    };
}

std::vector<SceneEntry> SandboxScenes() {
    // The layout's own truck appears twice, here under the plain name and again under its number.
    std::vector<SceneEntry> scenes{{"Sandbox", SandboxBuilder(SandboxLayoutData().truck)}};
    for (int n = 1; n <= kTruckCount; ++n)
        scenes.push_back({"Sandbox" + std::to_string(n), SandboxBuilder(n)});
    return scenes;
}

}  // namespace gh
