/*
 * Keeps the UI's layout current, draws it and turns pointer input into handler calls. Queued input
 * is dispatched in BeginFrame: a down is hit-tested and recorded in held_, and later moves and ups
 * find their targets through that record instead of through what lies under the pointer. The
 * queries and BuildDrawList share nodes_, which holds raw object pointers, so each of them runs
 * Layout before reading it. Handlers may change the scene or held_ at will, so the code copies
 * events and targets before calling them.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_rasterizer.h"

namespace gh {

namespace {

/// The object from `from` upwards that carries a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // The nearest object wins; one whose handlers of this kind are all disabled is passed over and
    // the climb goes on to its parent.
    for (GameObject* o = from; o; o = o->parent())
        for (H* h : o->GetComponents<H>())
            if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return o;
    return nullptr;
}

/// Calls every handler of kind H on `target`. Handlers may destroy or hide objects, so the
/// list is taken first and each is checked before its call. Releases go out even when the
/// object was hidden meanwhile: a press must never be left hanging.
template <class H, class Fn>
void Send(GameObject* target, bool evenIfInactive, Fn&& fn) {
    if (!target) return;
    std::vector<std::pair<Ref<Component>, H*>> list;
    for (H* h : target->GetComponents<H>()) list.emplace_back(dynamic_cast<Component*>(h), h);
    // The Ref tells whether the component still lives, so the raw handler pointer beside it is
    // used only after that check.
    for (auto& [ref, h] : list) {
        Component* c = ref.get();
        if (c && (evenIfInactive || c->isActiveAndEnabled())) fn(*h);
    }
}

// A canvas nested in another is already visited as part of the outer tree; listing it too would
// lay it out and draw it twice.
bool IsRootCanvas(const Canvas& c) {
    for (GameObject* p = c.gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}
UiSystem::~UiSystem() = default;

void UiSystem::setScreenSize(int widthPx, int heightPx) {
    // At least one pixel each way, so a minimised window does not give the layout a zero size.
    screen_ = {std::max(widthPx, 1), std::max(heightPx, 1)};
}

void UiSystem::Layout() {
    nodes_.clear();
    Scene* active = engine_.hasActiveScene() ? &engine_.activeScene() : nullptr;
    Scene* persistent = &engine_.persistentScene();
    canvases_.clear();
    for (Canvas* c : Canvas::listed(engine_))
        if ((&c->scene() == active || &c->scene() == persistent) &&
            !c->gameObject().destroyed() && IsRootCanvas(*c))
            canvases_.push_back(c);
    // By sort order; at equal order the active scene's first, each scene's as created.
    auto key = [&](const Canvas* c) {
        // False sorts before true: at sort order 0, an active-scene canvas with sequence 9 comes
        // before a persistent one with sequence 2.
        return std::make_tuple(c->sortOrder, &c->scene() != active, c->sequence());
    };
    std::sort(canvases_.begin(), canvases_.end(),
              [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    for (Canvas* c : canvases_) UiLayout::Run(*c, screen_, nodes_);
}

void UiSystem::BuildDrawList(int widthPx, int heightPx, UiDrawList& out) {
    setScreenSize(widthPx, heightPx);
    Layout();
    // Created on the first draw that needs it; a headless engine creates none, and Emit then
    // receives a null rasteriser.
    if (!engine_.headless && !text_) text_ = std::make_unique<TextRasterizer>(GH_FONT_PATH);
    if (text_) text_->NextFrame();
    for (const UiNode& n : nodes_) {
        for (Graphic* g : n.object->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            if (!n.rect) {
                // Remembered by object id, so the warning appears once per object and not on every
                // draw.
                if (std::find(warnedNoRect_.begin(), warnedNoRect_.end(), n.object->id()) ==
                    warnedNoRect_.end()) {
                    warnedNoRect_.push_back(n.object->id());
                    Log::Warn(g->describe() + " has no RectTransform; not drawn");
                }
                continue;
            }
            g->Emit(UiEmitContext{*n.rect, n.alpha, text_.get()}, out);
        }
    }
}

UiSystem::Hit UiSystem::HitTest(glm::vec2 px) {
    Layout();
    // The nodes are in draw order, so walking them backwards meets the topmost element first.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->rect) continue;
        bool target = false;
        for (Graphic* g : it->object->GetComponents<Graphic>())
            target = target || (g->enabled() && g->raycastTarget);
        // A non-interactable object is still returned, with its flag, so that it can shield what
        // lies behind it.
        if (target && it->rect->ContainsScreenPoint(px)) return {it->object, it->interactable};
    }
    return {};
}

GameObject* UiSystem::Raycast(glm::vec2 px) {
    return HitTest(px).object;
}

std::optional<glm::vec2> UiSystem::CentreOnScreen(const GameObject& object) {
    Layout();
    for (const UiNode& n : nodes_)
        if (n.object == &object && n.rect) return n.rect->LocalToScreen(n.rect->rect().center());
    return std::nullopt;
}

std::vector<const GameObject*> UiSystem::ElementsOnScreen() {
    Layout();
    std::vector<const GameObject*> out;
    for (const UiNode& n : nodes_) {
        // This alpha is the product of the groups' alphas; a graphic's own colour is not
        // considered.
        if (!n.rect || n.alpha <= 0.0f) continue;
        const glm::vec2 c = n.rect->LocalToScreen(n.rect->rect().center());
        if (c.x >= 0 && c.y >= 0 && c.x <= screen_.x && c.y <= screen_.y) out.push_back(n.object);
    }
    return out;
}

UiSystem::Held* UiSystem::find(int64_t id) {
    for (Held& h : held_)
        if (h.id == id) return &h;
    return nullptr;
}

const UiSystem::Held* UiSystem::find(int64_t id) const {
    for (const Held& h : held_)
        if (h.id == id) return &h;
    return nullptr;
}

bool UiSystem::IsPointerCaptured(int64_t pointerId) const {
    const Held* h = find(pointerId);
    // True even when the hit object has no handlers, since Down records any hit it is given.
    return h && h->hit;
}

GameObject* UiSystem::PressedObject(int64_t pointerId) const {
    const Held* h = find(pointerId);
    return h ? h->upTarget.get() : nullptr;
}

void UiSystem::QueuePointer(const PointerInput& e) {
    queue_.push_back(e);
}

void UiSystem::BeginFrame(Engine& engine) {
    std::vector<PointerInput> events;
    // Swapped out first, so input queued by a handler waits for the next frame instead of changing
    // the list being walked.
    events.swap(queue_);
    for (const PointerInput& e : events) Dispatch(e);
}

void UiSystem::Dispatch(const PointerInput& in) {
    switch (in.kind) {
        case PointerInput::Kind::Down: {
            Hit hit = HitTest(in.position);
            // Called even without a usable hit, because Down also finishes an older press with the
            // same id.
            Down(in.id, in.position, hit.interactable ? hit.object : nullptr, false);
            // A non-interactable hit still swallows the pointer: it never reaches the 3D view.
            if (hit.object && !hit.interactable)
                held_.push_back({in.id, hit.object, {}, {}, {}, {}});
            break;
        }
        case PointerInput::Kind::Move:
            Move(in.id, in.position);
            break;
        case PointerInput::Kind::Up:
            Up(in.id, in.position, true);
            break;
        case PointerInput::Kind::CancelAll:
            CancelAll();
            break;
    }
}

void UiSystem::Down(int64_t id, glm::vec2 px, GameObject* hit, bool virtualPress) {
    if (find(id)) Up(id, px, false);  // a lost release: finish the old press first
    if (!hit) return;
    Held h;
    h.id = id;
    h.hit = hit;
    h.event = {id, px, glm::vec2(0.0f), px, virtualPress};
    GameObject* down = FindHandler<PointerDownHandler>(hit);
    h.clickTarget = FindHandler<PointerClickHandler>(hit);
    // With no down handler the click target stands in, so PressedObject still reports a control
    // that handles clicks alone.
    h.upTarget = down ? down : h.clickTarget.get();
    h.dragTarget = FindHandler<DragHandler>(hit);
    // Recorded before the handler runs, so the handler can already release this pointer. The event
    // is copied because held_ may change during the call.
    held_.push_back(h);
    const PointerEvent e = h.event;
    Send<PointerDownHandler>(down, false, [&](PointerDownHandler& x) { x.OnPointerDown(e); });
}

void UiSystem::Move(int64_t id, glm::vec2 px) {
    Held* h = find(id);
    if (!h) return;
    h->event.delta = px - h->event.position;
    h->event.position = px;
    GameObject* drag = h->dragTarget.get();
    if (!drag) return;
    const PointerEvent e = h->event;
    if (!h->dragging) {
        // Measured straight from the press point, not along the path. With the default of 8, a
        // press at (100, 100) moved to (105, 105) is about 7.1 away and waits; (106, 106) is about
        // 8.5 and starts the drag, sending OnBeginDrag and then OnDrag with the same event.
        if (glm::distance(px, h->event.pressPosition) < dragThresholdPx) return;
        h->dragging = true;
        Send<DragHandler>(drag, false, [&](DragHandler& x) { x.OnBeginDrag(e); });
    }
    Send<DragHandler>(drag, false, [&](DragHandler& x) { x.OnDrag(e); });
}

void UiSystem::Up(int64_t id, glm::vec2 px, bool click) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.id == id; });
    if (it == held_.end()) return;
    // Taken out before any handler runs: a handler may press or release pointers itself.
    Held h = *it;
    held_.erase(it);
    h.event.delta = px - h.event.position;
    h.event.position = px;
    const PointerEvent e = h.event;
    // The order is up, then click, then end of drag. The up may hide or destroy the click target,
    // so that is looked at again afterwards.
    Send<PointerUpHandler>(h.upTarget.get(), true, [&](PointerUpHandler& x) { x.OnPointerUp(e); });
    if (click) {
        GameObject* target = h.clickTarget.get();
        bool over = false;
        if (target && target->activeInHierarchy()) {
            // A virtual press has no real position to test, so it counts as still over its target.
            if (e.virtualPress) {
                over = true;
            } else {
                Hit now = HitTest(px);
                // Compares the click handlers found, not the objects hit, so pressing a button's
                // label and lifting over its background still clicks.
                over = now.interactable && FindHandler<PointerClickHandler>(now.object) == target;
            }
        }
        if (over)
            Send<PointerClickHandler>(target, false,
                                      [&](PointerClickHandler& x) { x.OnPointerClick(e); });
    }
    if (h.dragging)
        Send<DragHandler>(h.dragTarget.get(), true, [&](DragHandler& x) { x.OnEndDrag(e); });
}

// Up erases the entry before calling handlers, so the front is a different press on each pass. No
// clicks are sent.
void UiSystem::CancelAll() {
    while (!held_.empty()) Up(held_.front().id, held_.front().event.position, false);
}

void UiSystem::PressObject(GameObject& object, int64_t pointerId) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    Layout();
    // Stays (0, 0) when the object is not among the laid-out nodes; the press goes ahead all the
    // same.
    glm::vec2 px(0.0f);
    for (const UiNode& n : nodes_) {
        if (n.object != &object) continue;
        if (!n.interactable) return;
        if (n.rect) px = n.rect->PivotOnScreen();
    }
    Down(pointerId, px, &object, true);
}

void UiSystem::ReleasePointer(int64_t pointerId, bool click) {
    if (const Held* h = find(pointerId)) Up(pointerId, h->event.position, click);
}

void UiSystem::AfterSceneSwitch(Engine&) {
    // Presses of objects that went with the old scene end without events.
    std::erase_if(held_, [](const Held& h) { return !h.hit && !h.upTarget; });
}

void UiSystem::ReleaseAll(Engine&) {
    // Queued rather than done at once, so the releases go out in the next BeginFrame, after input
    // that was already waiting.
    queue_.push_back({PointerInput::Kind::CancelAll, 0, {}});
}

}  // namespace gh
