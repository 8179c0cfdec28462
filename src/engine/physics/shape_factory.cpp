/*
 * Turns a collider and its world scale into a Bullet shape with its offset and, for convex shapes,
 * its volume and its inertia at unit mass. BuildShape picks the builder from shape(); a builder
 * that returns false has found unusable data, and the result is reset to empty. Bullet's mesh and
 * heightfield shapes only point at their data, so the result carries that data and must keep it as
 * long as the shape is used.
 */
#include "engine/physics/shape_factory.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/convex_hull_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"

namespace gh::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

glm::vec3 AbsScale(const Collider& c) {
    return glm::abs(c.transform().worldScale());
}

float MaxComponent(const glm::vec3& v) {
    return std::max({v.x, v.y, v.z});
}

void Box(const BoxCollider& c, BuiltShape& out) {
    // The floor of 0.005 keeps a zero size or scale from making a degenerate box, and the volume
    // follows the clamped extents.
    glm::vec3 half = glm::max(0.5f * c.size() * AbsScale(c), glm::vec3(0.005f));
    out.shape = std::make_unique<btBoxShape>(ToBt(half));
    out.volume = 8.0f * half.x * half.y * half.z;
}

void Sphere(const SphereCollider& c, BuiltShape& out) {
    float r = std::max(c.radius() * MaxComponent(AbsScale(c)), 0.005f);
    out.shape = std::make_unique<btSphereShape>(r);
    out.volume = 4.0f / 3.0f * kPi * r * r * r;
}

void Capsule(const CapsuleCollider& c, BuiltShape& out) {
    glm::vec3 s = AbsScale(c);
    int axis = std::clamp(c.direction(), 0, 2);
    float along = s[axis];
    // A capsule is round, so the larger of the two cross scales applies to both; modulo 3 finds
    // those axes.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(c.radius() * across, 0.005f);
    // Bullet's capsule height leaves out the round caps. At scale 1, radius 0.5 and height 2 leave
    // a cylinder of 1; height 0.8 gives 0, which is a sphere.
    float cyl = std::max(c.height() * along - 2.0f * r, 0.0f);
    if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
    else if (axis == 1)
        out.shape = std::make_unique<btCapsuleShape>(r, cyl);
    else
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
    out.volume = kPi * r * r * (cyl + 4.0f / 3.0f * r);
}

bool Hull(const ConvexHullCollider& c, BuiltShape& out) {
    // Fewer than four points cannot enclose a volume.
    if (c.points().size() < 4) return false;
    glm::vec3 s = c.transform().worldScale();
    auto hull = std::make_unique<btConvexHullShape>();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& p : c.points()) {
        glm::vec3 q = p * s;
        // False puts off the bounds update for each point, so recalcLocalAabb must run after the
        // loop.
        hull->addPoint(ToBt(q), false);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    glm::vec3 e = hi - lo;
    // The hull's own inertia is box-like too; half the box volume is closer for typical
    // hulls.
    out.volume = std::max(0.5f * e.x * e.y * e.z, 1e-6f);
    out.shape = std::move(hull);
    return true;
}

bool Mesh(const MeshCollider& c, BuiltShape& out) {
    const auto& v = c.vertices();
    const auto& idx = c.indices();
    if (idx.size() < 3) return false;
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    // One or two leftover indices are ignored: 7 indices make 2 triangles. An index out of range
    // rejects the whole mesh.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) return false;
        mesh->addTriangle(ToBt(v[idx[i]]), ToBt(v[idx[i + 1]]), ToBt(v[idx[i + 2]]), false);
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    shape->setLocalScaling(ToBt(c.transform().worldScale()));
    out.shape = std::move(shape);
    out.mesh = std::move(mesh);
    out.convex = false;
    return true;
}

bool Heightfield(const HeightfieldCollider& c, BuiltShape& out) {
    int w = c.columns(), l = c.rows();
    if (w < 2 || l < 2 || c.heights().size() != static_cast<size_t>(w) * l) return false;
    // Copied first because the Bullet shape reads this buffer through a pointer; resizing it later
    // could leave that pointer stale.
    out.heights = c.heights();
    out.columns = w;
    out.rows = l;
    auto [mn, mx] = std::minmax_element(out.heights.begin(), out.heights.end());
    float lo = *mn, hi = *mx;
    if (hi - lo < 1e-3f) hi = lo + 1e-3f;  // a flat field still needs a height range
    auto shape =
        std::make_unique<btHeightfieldTerrainShape>(w, l, out.heights.data(), lo, hi, 1, false);
    glm::vec3 s = c.transform().worldScale();
    // Bullet's grid has a spacing of 1, so the column and row spacing goes into the scale.
    glm::vec3 scaling(c.spacing().x * s.x, s.y, c.spacing().y * s.z);
    shape->setLocalScaling(ToBt(scaling));
    // Left unscaled, unlike the same midpoint in the offset below.
    out.heightMid = 0.5f * (lo + hi);
    // Bullet centres the grid on its middle and on the middle of the height range.
    out.offset = glm::vec3(0.5f * (w - 1) * c.spacing().x, 0.5f * (lo + hi),
                           0.5f * (l - 1) * c.spacing().y) *
                 s;
    out.shape = std::move(shape);
    out.convex = false;
    return true;
}

}  // namespace

BuiltShape BuildShape(const Collider& c) {
    BuiltShape out;
    bool ok = true;
    switch (c.shape()) {
        case ColliderShape::Box:
            Box(static_cast<const BoxCollider&>(c), out);
            break;
        case ColliderShape::Sphere:
            Sphere(static_cast<const SphereCollider&>(c), out);
            break;
        case ColliderShape::Capsule:
            Capsule(static_cast<const CapsuleCollider&>(c), out);
            break;
        case ColliderShape::ConvexHull:
            ok = Hull(static_cast<const ConvexHullCollider&>(c), out);
            break;
        case ColliderShape::Mesh:
            ok = Mesh(static_cast<const MeshCollider&>(c), out);
            break;
        case ColliderShape::Heightfield:
            ok = Heightfield(static_cast<const HeightfieldCollider&>(c), out);
            break;
    }
    if (!ok) {
        Log::Warn(c.gameObject().path() + ": " + c.typeName() + " has no usable shape data");
        out = BuiltShape{};
        return out;
    }
    // Added, not assigned, since Heightfield has already set an offset: 4 along x for 5 columns 2
    // apart at scale 1.
    out.offset += c.center() * c.transform().worldScale();
    if (out.convex) {
        btVector3 inertia;
        // Inertia is proportional to mass, so the value for 1 kg can be scaled to any mass. Mesh
        // and Heightfield clear convex and skip this, as Bullet does not support moving concave
        // shapes of these kinds.
        out.shape->calculateLocalInertia(1.0f, inertia);
        out.unitInertia = ToGlm(inertia);
    }
    return out;
}

}  // namespace gh::detail
