#pragma once
// Notices that game code moved an object (or any of its parents) without recomputing world
// poses every step: it keeps the local values of the whole parent chain. Internal.
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/game_object.h"

namespace gh::detail {

class TransformWatch {
public:
    /// Remembers the local pose of `object` and of each of its parents.
    void Take(const GameObject& object);
    /// True when any of them (or the chain itself) differs from the last Take. Inline: the
    /// world asks this of hundreds of objects every step, most of them roots.
    bool Changed(const GameObject& object) const {
        if (!Same(self_, object)) return true;
        return self_.parent && AncestorsChanged(object);
    }

private:
    // Local values, compared bit for bit: any write that changes a value counts as a move,
    // and reading them costs no maths.
    struct Link {
        const GameObject* parent;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    static Link Of(const GameObject& o);
    static bool Same(const Link& l, const GameObject& o) {
        const Transform& t = o.transform();
        return (Diff(&l.position, &t.localPosition) | Diff(&l.rotation, &t.localRotation) |
                Diff(&l.scale, &t.localScale)) == 0 &&
               l.parent == o.parent();
    }
    // Nonzero when the two values differ in any bit; without branches.
    template <class T>
    static uint64_t Diff(const T* a, const T* b) {
        static_assert(sizeof(T) == 12 || sizeof(T) == 16);
        uint64_t a0, b0, a1 = 0, b1 = 0;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, reinterpret_cast<const char*>(a) + 8, sizeof(T) - 8);
        std::memcpy(&b1, reinterpret_cast<const char*>(b) + 8, sizeof(T) - 8);
        return (a0 ^ b0) | (a1 ^ b1);
    }
    bool AncestorsChanged(const GameObject& object) const;
    Link self_{};                  // the object itself, kept inline: most objects are roots
    std::vector<Link> ancestors_;  // its parents, nearest first
};

}  // namespace gh::detail
