#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gh {

class GameObject;

/// Position, rotation and scale of an object relative to its parent.
/// World values compose the parent chain (scale does not shear children).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    /// World position / rotation; setters keep the parent and solve for local values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    /// Euler angles in degrees (x pitch, y yaw, z roll), applied in the order z, x, y.
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  ///< +Z of the object in world space
    glm::vec3 right() const;    ///< +X
    glm::vec3 up() const;       ///< +Y

    /// Rotates by `degrees` about `axis`, in local (self) or world space.
    void rotate(const glm::vec3& axis, float degrees, bool worldSpace = false);
    void translate(const glm::vec3& delta, bool worldSpace = false);

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 worldScale() const;

    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
};

/// Euler (degrees, Z then X then Y) to quaternion and back, as the transform uses them.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);
/// QuatToEuler(q).y alone, for callers that want just the heading.
float QuatToYaw(const glm::quat& q);

}  // namespace gh
