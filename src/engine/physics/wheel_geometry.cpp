/*
 * Composes poses by walking up the parent chain with quaternions and per-axis scales. WorldPose
 * goes all the way to the root, while MountBelow stops at the body's object and carries on from
 * the body's pose.
 */
#include "engine/physics/wheel_geometry.h"

namespace gh::detail {

void WorldPose(const GameObject& object, Pose& pose, glm::vec3& scale) {
    const Transform& t = object.transform();
    pose.position = t.localPosition;
    pose.rotation = t.localRotation;
    scale = t.localScale;
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        const Transform& p = o->transform();
        // Scale first, then rotate, then translate: x = 2 under an unrotated parent scaled by 3
        // and placed at x = 1 becomes 7.
        pose.position = p.localRotation * (p.localScale * pose.position) + p.localPosition;
        pose.rotation = p.localRotation * pose.rotation;
        scale *= p.localScale;
    }
}

bool MountBelow(const WheelCollider& w, const GameObject& bodyObject, const Pose& body,
                const glm::vec3& bodyScale, glm::vec3& mount, glm::quat& rotation) {
    const GameObject* o = &w.gameObject();
    glm::vec3 p = o->transform().localPosition;
    glm::quat q = o->transform().localRotation;
    for (o = o->parent(); o && o != &bodyObject; o = o->parent()) {
        const Transform& t = o->transform();
        p = t.localRotation * (t.localScale * p) + t.localPosition;
        q = t.localRotation * q;
    }
    // The walk passed the root without meeting the body's object; mount and rotation stay
    // unwritten.
    if (!o) return false;
    rotation = body.rotation * q;
    mount = body.position + body.rotation * (bodyScale * p) + rotation * w.center;
    return true;
}

}  // namespace gh::detail
