/*
 * Lets a press that begins on the object turn it about its y axis while that pointer stays down.
 * Update looks for a new touch or mouse press, rejects one that the UI has captured or that misses
 * the object on screen, and then follows that pointer until it is released. The amount of turn
 * comes from the "Mouse X" axis, not from the pointer's position.
 */
#include "game/vehicle/ambient_swipe_rotate.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {
// The turn is "Mouse X" times the radians in a degree, applied as degrees: a slow spin.
constexpr float kRadiansPerDegree = 0.017453292f;

// Grows the box by the world bounds of the active meshes in this subtree. An inactive object ends
// the descent, so nothing below it is added.
void CollectBounds(const GameObject& o, Aabb& box) {
    if (!o.activeInHierarchy()) return;
    for (const MeshRenderer* r : o.GetComponents<MeshRenderer>())
        if (r->mesh && !r->mesh->positions.empty()) {
            const Aabb b = r->mesh->bounds().transformed(o.transform().worldMatrix());
            box.add(b.min);
            box.add(b.max);
        }
    for (const GameObject* child : o.children()) CollectBounds(*child, box);
}
}  // namespace

// Tests the point against the screen rectangle around the projected bounding box, so a press just
// outside the visible outline can still count.
bool SwipeRotate::IsOverObject(const glm::vec2& px) const {
    const Camera* cam = Camera::main(engine());
    if (!cam) return false;
    Aabb box;
    CollectBounds(gameObject(), box);
    if (box.empty()) return false;
    const UiSystem* ui = engine().system<UiSystem>();
    const glm::vec2 screen = ui ? glm::vec2(ui->screenSize()) : glm::vec2(1280, 720);
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    // The limits start inverted, so if all eight corners are behind the camera no point falls
    // between them.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // The low three bits of i choose the corner: 5 takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                               i & 4 ? box.max.z : box.min.z);
        const glm::vec3 v = cam->WorldToViewportPoint(corner, aspect);
        if (v.z <= 0.0f) continue;  // behind the camera
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    const glm::vec2 p(px.x / screen.x, 1.0f - px.y / screen.y);  // viewport: origin bottom left
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

void SwipeRotate::Update() {
    Input* input = engine().system<Input>();
    if (!input) return;
    const UiSystem* ui = engine().system<UiSystem>();
    const auto& touches = input->touches();
    const bool held = input->pointerHeld();

    if (!dragging_) {
        std::optional<std::pair<int64_t, glm::vec2>> press;
        for (const Touch& t : touches)
            if (t.phase == Touch::Phase::Began) {
                press = {t.id, t.position};
                break;
            }
        // The mouse counts only without touches and on the frame it goes down, so a pointer
        // already held and slid onto the object starts no drag.
        if (!press && touches.empty() && held && !wasHeld_)
            press = {kMousePointer, input->pointerPosition()};
        if (press && !(ui && ui->IsPointerCaptured(press->first)) && IsOverObject(press->second)) {
            dragging_ = true;
            pointer_ = press->first;
        }
    } else {
        // A mouse drag also ends when a touch appears; a touch drag ends when its id is gone or
        // its phase is Ended.
        const bool stillHeld =
            pointer_ == kMousePointer
                ? held && touches.empty()
                : std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
                      return t.id == pointer_ && t.phase != Touch::Phase::Ended;
                  });
        if (!stillHeld) dragging_ = false;
    }
    // Stored after the press test, which needs the previous frame's value.
    wasHeld_ = held;
    if (dragging_)
        transform().rotate({0, 1, 0},
                           -(input->GetAxis("Mouse X") * rotationSpeed * kRadiansPerDegree));
}

void SwipeRotate::OnDisable() {
    // Otherwise a drag cut short by disabling could carry on when the component is enabled again.
    dragging_ = false;
}

}  // namespace gh
