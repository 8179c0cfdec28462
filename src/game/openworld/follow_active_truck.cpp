/*
 * Keeps cameras and the spawn point tied to the active truck. The truck is cached in truck_ and
 * looked up again only when it is gone or inactive; that is also when the views get their new
 * target and framing. The far clip distance and the spawn point are updated on every LateUpdate.
 */
#include "game/openworld/follow_active_truck.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/vehicle/camera_chase_camera.h"
#include "game/openworld/cargo_bed.h"
#include "game/openworld/truck_framing.h"

namespace gh {

void FollowActiveTruck::LateUpdate() {
    GameObject* truck = truck_.get();
    if (!truck || !truck->activeInHierarchy()) {
        // Only the active truck's bed is found, so this is the truck being driven.
        CargoBed* bed = scene().FindObjectOfType<CargoBed>();
        truck = bed ? &bed->gameObject() : nullptr;
        truck_ = truck;
        const TruckFraming* framing = truck ? truck->GetComponent<TruckFraming>() : nullptr;
        for (size_t i = 0; i < views.size(); ++i)
            if (ChaseCamera* c = views[i].get()) {
                c->target = truck;
                if (framing) {
                    c->offset = framing->offsets[i];
                    c->lookOffset = framing->looks[i];
                }
                // Comes after the target and offsets are set, so the view snaps to the new truck's
                // framing.
                if (c->isActiveAndEnabled()) c->Snap();
            }
    }
    // Copied each frame, so a later change to the first view's distance reaches the followers too.
    if (ChaseCamera* first = views[0].get())
        if (Camera* lead = first->gameObject().GetComponent<Camera>())
            for (auto& f : followers)
                if (Camera* c = f.get()) c->farClip = lead->farClip;
    if (!truck) return;
    if (GameObject* spawn = bedSpawn.get()) {
        // Relies on truck_ being taken only from an object with a CargoBed; the component must
        // stay on the truck while it is active.
        const CargoBed& bed = *truck->GetComponent<CargoBed>();
        Transform& t = truck->transform();
        // The lift is added before the matrix is applied, so it runs along the truck's own up
        // axis, even on a slope.
        spawn->transform().setPosition(glm::vec3(
            t.worldMatrix() * glm::vec4(bed.floorCentre + glm::vec3(0, spawnLift, 0), 1.0f)));
        spawn->transform().setRotation(t.rotation());
    }
}

}  // namespace gh
