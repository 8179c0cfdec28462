/*
 * Turns a moving position into flat strips of fading quads. AddPoint queues points in order of
 * birth, called by LateUpdate while `emitting` is set or directly by a caller; LateUpdate then
 * drops expired points from the front and Rebuild makes the whole mesh anew from the rest. A
 * ribbon number on each point lets separate trails share one queue and one mesh.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace gh {

TrailRenderer::TrailRenderer() : RenderComponent(Kind::Trail), mesh_(std::make_shared<Mesh>()) {
    mesh_->dynamic = true;
    material = std::make_shared<Material>();
    material->transparent = true;
    material->receiveShadows = false;
}

void TrailRenderer::LateUpdate() {
    double now = time().time;
    if (emitting) AddPoint(transform().position());
    while (!points_.empty() && now - points_.front().born >= lifetime) points_.pop_front();
    Rebuild(now);
}

// The first point of a ribbon skips the distance test, so a trail can restart close to where the
// last one ended. The normal may have any length but zero, as Rebuild normalizes it.
void TrailRenderer::AddPoint(const glm::vec3& world, const glm::vec3& normal) {
    if (!running_) {
        ++ribbon_;
        running_ = true;
    } else if (!points_.empty() && points_.back().ribbon == ribbon_ &&
               glm::distance(points_.back().position, world) < minVertexDistance) {
        return;
    }
    points_.push_back({world, normal, time().time, ribbon_});
    while (static_cast<int>(points_.size()) > std::max(2, maxPoints)) points_.pop_front();
}

void TrailRenderer::EndTrail() { running_ = false; }

void TrailRenderer::Clear() {
    points_.clear();
    running_ = false;
    Rebuild(time().time);
}

void TrailRenderer::Rebuild(double now) {
    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.uvs.clear();
    m.indices.clear();
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        if (a.ribbon != b.ribbon) continue;
        glm::vec3 dir = b.position - a.position;
        if (glm::dot(dir, dir) < 1e-10f) continue;
        auto base = static_cast<uint32_t>(m.positions.size());
        // Each segment gets four vertices of its own, because the sideways vector depends on that
        // segment's direction.
        for (const Point* p : {&a, &b}) {
            glm::vec3 n = glm::normalize(p->normal);
            glm::vec3 side = glm::cross(n, dir);
            float len = glm::length(side);
            side = len > 1e-6f ? side / len * (width * 0.5f) : glm::vec3(0.0f);
            // With a lifetime of 10, age 5 gives 1.5, clamped to 1, and age 8 gives 2 / 3.33 =
            // 0.6.
            float age = static_cast<float>(now - p->born);
            // Full strength for two thirds of its life, then a linear fade.
            float fade = std::clamp((lifetime - age) / (lifetime / 3.0f), 0.0f, 1.0f);
            glm::vec4 c(glm::vec3(color), color.a * fade);
            glm::vec3 centre = p->position + n * lift;
            m.positions.push_back(centre - side);
            m.positions.push_back(centre + side);
            for (int k = 0; k < 2; ++k) {
                m.normals.push_back(n);
                m.colors.push_back(c);
            }
            m.uvs.push_back({0.0f, 0.0f});
            m.uvs.push_back({1.0f, 0.0f});
        }
        // Both triangles wind counter-clockwise seen from the side the normal points to.
        m.indices.insert(m.indices.end(),
                         {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    m.MarkChanged();
}

}  // namespace gh
