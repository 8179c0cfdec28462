#pragma once
// Notices that game code moved an object (or any of its parents) without recomputing world
// poses every step: it keeps the local values of the whole parent chain. Internal.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace gh {
class GameObject;
}

namespace gh::detail {

class TransformWatch {
public:
    /// Remembers the local pose of `object` and of each of its parents.
    void Take(const GameObject& object);
    /// True when any of them (or the chain itself) differs from the last Take.
    bool Changed(const GameObject& object) const;

private:
    // Local values, compared exactly: reading them costs no maths.
    struct Link {
        const GameObject* parent;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    static Link Of(const GameObject& o);
    static bool Same(const Link& l, const GameObject& o);
    Link self_{};                  // the object itself, kept inline: most objects are roots
    std::vector<Link> ancestors_;  // its parents, nearest first
};

}  // namespace gh::detail
