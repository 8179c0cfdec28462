/*
 * Places objects by combining their local position, rotation and scale with those of their
 * parents, and converts rotations to and from Euler degrees. World getters climb the parent chain
 * on each call and cache nothing, so a moved ancestor shows at once. World setters undo the
 * parent's part and write only the local fields.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"

namespace gh {

// The rightmost factor turns first: roll, then pitch, then yaw. BasisOf and its readers assume
// this product, so both sides must change together.
glm::quat EulerToQuat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {

// The rotation as a matrix, and the sine of its pitch: what every Euler angle is read from.
struct EulerBasis {
    glm::mat3 m;
    float sx;
};

EulerBasis BasisOf(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Inverse of qy * qx * qz (yaw, then pitch, then roll applied innermost).
    EulerBasis b{glm::mat3_cast(q), 0.0f};
    // Rounding can push the sine just past 1, where asin would give NaN.
    b.sx = glm::clamp(-b.m[2][1], -1.0f, 1.0f);
    return b;
}

// Near straight up or down yaw and roll are one turn: all of it is read as yaw.
bool Gimbal(const EulerBasis& b) {
    // 0.9999 is within about 0.8 degrees of vertical, where the matrix terms that normally give
    // yaw and roll shrink towards 0.
    return !(std::abs(b.sx) < 0.9999f);
}

float YawRadians(const EulerBasis& b) {
    return Gimbal(b) ? std::atan2(-b.m[0][2], b.m[0][0]) : std::atan2(b.m[2][0], b.m[2][2]);
}

float Wrap360(float deg) {
    // Inputs lie within half a turn of 0, so one correction is enough: -90 becomes 270. A tiny
    // negative rounds to exactly 360 here, and the next test brings it to 0.
    if (deg < 0.0f) deg += 360.0f;
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
}

}  // namespace

// Pitch comes from asin, so a rotation can read back as different angles: (120, 0, 0) returns as
// (60, 180, 180).
glm::vec3 QuatToEuler(const glm::quat& qIn) {
    EulerBasis b = BasisOf(qIn);
    float x = std::asin(b.sx);
    float y = YawRadians(b);
    float z = Gimbal(b) ? 0.0f : std::atan2(b.m[0][1], b.m[1][1]);
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) deg[i] = Wrap360(deg[i]);
    return deg;
}

float QuatToYaw(const glm::quat& q) {
    return Wrap360(glm::degrees(YawRadians(BasisOf(q))));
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
    // The inverse undoes the parent's scale too: under an unrotated parent at x 10 with scale 2,
    // world x 14 is stored as 2. No scale in the chain may be 0.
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

// World turns multiply on the left, local ones on the right. Normalizing keeps rounding from
// building up over many calls; the axis must not be zero.
void Transform::rotate(const glm::vec3& axis, float degrees, bool worldSpace) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (worldSpace)
        setRotation(glm::normalize(q * rotation()));
    else
        localRotation = glm::normalize(localRotation * q);
}

// A local delta is turned but not scaled, so its length counts in world units.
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
