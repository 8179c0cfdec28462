#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"

namespace gh {

glm::quat EulerToQuat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Inverse of qy * qx * qz (yaw, then pitch, then roll applied innermost).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (deg[i] < 0.0f) deg[i] += 360.0f;
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}

glm::vec3 Transform::position() const {
    GameObject* p = owner_.parent();
    if (!p) return localPosition;
    return glm::vec3(p->transform().worldMatrix() * glm::vec4(localPosition, 1.0f));
}

glm::quat Transform::rotation() const {
    GameObject* p = owner_.parent();
    if (!p) return localRotation;
    return p->transform().rotation() * localRotation;
}

void Transform::setPosition(const glm::vec3& world) {
    GameObject* p = owner_.parent();
    if (!p) {
        localPosition = world;
        return;
    }
    localPosition = glm::vec3(glm::inverse(p->transform().worldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::setRotation(const glm::quat& world) {
    GameObject* p = owner_.parent();
    localRotation = p ? glm::inverse(p->transform().rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(EulerToQuat(d)); }
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { localRotation = EulerToQuat(d); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::rotate(const glm::vec3& axis, float degrees, bool worldSpace) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (worldSpace)
        setRotation(glm::normalize(q * rotation()));
    else
        localRotation = glm::normalize(localRotation * q);
}

void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m = m * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::worldMatrix() const {
    GameObject* p = owner_.parent();
    return p ? p->transform().worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::worldScale() const {
    GameObject* p = owner_.parent();
    return p ? p->transform().worldScale() * localScale : localScale;
}

}  // namespace gh
