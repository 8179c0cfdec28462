/*
 * Sets a load's child items down on a truck's bed in a single packing pass. OnEnable and Start
 * both go through Load, and loaded_ makes Start repeat only an attempt that placed nothing. Load
 * finds each item's place in the truck's own frame, turns it into a world pose and hands the
 * item's body the motion the truck has at that point.
 */
#include "game/openworld/cargo_bed.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"

namespace gh {

namespace {

constexpr float kGap = 0.06f;   // between neighbouring items
constexpr float kDrop = 0.03f;  // set down just above what they rest on

}  // namespace

void CargoLoader::OnEnable() {
    loaded_ = Load();
}

void CargoLoader::Start() {
    if (!loaded_) loaded_ = Load();
}

bool CargoLoader::Load() {
    // Reporting false here leaves loaded_ unset, so Start tries again once the children have been
    // added.
    if (gameObject().children().empty()) return false;
    CargoBed* bed = scene().FindObjectOfType<CargoBed>();
    if (!bed) {
        Log::Warn(describe() + ": no active truck with a cargo bed to load onto");
        return false;
    }
    Transform& truck = bed->transform();
    const glm::mat4 toWorld = truck.worldMatrix();
    const glm::quat turn = truck.rotation();
    RigidBody* carrier = RigidBody::Carrying(bed->gameObject());

    // Shelf packing: rows across the bed from the tailgate forwards, a new layer on top
    // once the floor is full.
    const glm::vec2 half = 0.5f * bed->size;
    float x = -half.x, z = -half.y, rowDepth = 0.0f, layerY = 0.0f, layerHeight = 0.0f;
    const auto& children = gameObject().children();
    // A child without a matching entry in extents stays where it is.
    for (size_t i = 0; i < children.size() && i < extents.size(); ++i) {
        const glm::vec3 e = extents[i];
        // With the default width of 1.8 and items 0.8 wide, the first two start at -0.9 and -0.04;
        // a third would start at 0.82 and end at 1.62, past 0.9, so it opens a new row. The small
        // tolerance keeps rounding from pushing out an item exactly as wide as the bed.
        if (x + e.x > half.x + 1e-3f) {  // next row
            x = -half.x;
            z += rowDepth + kGap;
            rowDepth = 0.0f;
        }
        if (z + e.z > half.y + 1e-3f) {  // next layer
            x = -half.x;
            z = -half.y;
            rowDepth = 0.0f;
            layerY += layerHeight + kDrop;
            layerHeight = 0.0f;
        }
        // x and z mark the item's near corner, so half its size is added to reach the centre,
        // where its origin is taken to be.
        const glm::vec3 local =
            bed->floorCentre +
            glm::vec3(x + 0.5f * e.x, layerY + 0.5f * e.y + kDrop, z + 0.5f * e.z);
        x += e.x + kGap;
        rowDepth = std::max(rowDepth, e.z);
        layerHeight = std::max(layerHeight, e.y);

        GameObject* item = children[i];
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        item->transform().setPosition(world);
        item->transform().setRotation(turn);
        if (RigidBody* body = item->GetComponent<RigidBody>(); body && carrier) {
            // The velocity is taken at the item's own position because a turning truck moves at a
            // different speed at each point of its bed.
            body->setVelocity(carrier->GetPointVelocity(world));
            body->setAngularVelocity(carrier->angularVelocity());
        }
    }
    return true;
}

}  // namespace gh
