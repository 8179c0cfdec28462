#pragma once
#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace gh {

/// A ribbon that grows behind a point (skid marks). It lies flat on the surface given by the
/// normal of each point, fades out over `lifetime` and can be ended: the next point then
/// starts a new ribbon while the old one fades where it lies.
class TrailRenderer final : public RenderComponent {
public:
    TrailRenderer();

    float width = 0.35f;
    float lifetime = 10.0f;          ///< seconds a point lasts (fades over the last third)
    float minVertexDistance = 0.25f;
    int maxPoints = 600;             ///< oldest points go first beyond this
    float lift = 0.02f;              ///< along the normal, against z-fighting
    glm::vec4 color{0.12f, 0.11f, 0.10f, 0.7f};
    /// While set, LateUpdate adds the object's position (normal up) as it moves.
    bool emitting = false;
    MaterialPtr material;

    void LateUpdate() override;
    /// Adds a point to the running ribbon (starting one if none runs).
    void AddPoint(const glm::vec3& world, const glm::vec3& normal = {0.0f, 1.0f, 0.0f});
    /// The running ribbon stops growing.
    void EndTrail();
    bool running() const { return running_; }
    void Clear();
    /// The ribbons as triangles in world space, rebuilt in LateUpdate.
    const MeshPtr& mesh() const { return mesh_; }
    size_t pointCount() const { return points_.size(); }

private:
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
        double born;
        int ribbon;
    };
    void Rebuild(double now);
    std::deque<Point> points_;
    MeshPtr mesh_;
    int ribbon_ = 0;
    bool running_ = false;
};

}  // namespace gh
