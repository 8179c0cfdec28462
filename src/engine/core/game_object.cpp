/*
 * Keeps an object's place in the hierarchy, its effective activity and its components in step.
 * SetActive and SetParent both note the old activity, make their change and hand over to
 * PropagateActive, which walks down the subtree and runs the enable and disable callbacks. Destroy
 * only marks the subtree and raises the scene's pending flag; the memory stays until the scene
 * flushes.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace gh {
namespace {
std::atomic<uint64_t> g_nextObjectId{1};
}

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), transform_(*this), id_(g_nextObjectId++) {}

GameObject::~GameObject() { token_->alive = false; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (active_ == active || destroyed_) return;
    // Taken before the flag changes, as PropagateActive acts only on a difference. Under an
    // inactive parent both readings are false, so only the flag is stored.
    bool wasActive = activeInHierarchy();
    active_ = active;
    PropagateActive(wasActive);
}

// Walks the subtree after a change of activity and runs the callbacks of every component
// whose effective activity changed.
void GameObject::PropagateActive(bool wasActive) {
    bool nowActive = activeInHierarchy();
    if (wasActive == nowActive || !scene_->live()) return;
    Engine& engine = scene_->engine();
    // Snapshot: callbacks may add components or children.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        if (nowActive)
            engine.Register(*c);
        else if (c->enabledCalled_) {
            // Cleared before the callback, so a nested deactivation from inside OnDisable can't
            // run it twice.
            c->enabledCalled_ = false;
            if (c->callbackBits_ & kCbOnDisable) c->OnDisable();
        }
    }
    std::vector<GameObject*> kids = children_;
    for (GameObject* child : kids) {
        if (!child->active_ || child->destroyed_) continue;
        // The child's own flag is on, so its activity followed ours.
        child->PropagateActive(wasActive);
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The pose was read under the old parent and is written back only now, under the new one.
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
    }
    PropagateActive(wasActive);
}

GameObject* GameObject::FindChild(std::string_view p) const {
    size_t slash = p.find('/');
    std::string_view head = p.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->destroyed_ || c->name != head) continue;
        if (slash == std::string_view::npos) return c;
        // With "a/b", a first child "a" without a "b" doesn't end the search: the next sibling
        // named "a" is tried.
        if (GameObject* deeper = c->FindChild(p.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t bits) {
    Component& c = *component;
    c.object_ = this;
    c.callbackBits_ = bits;
    components_.push_back(std::move(component));
    if (scene_->live() && activeInHierarchy()) scene_->engine().Register(c);
}

void GameObject::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Every Ref to this object reads null from here on, though it is still allocated.
    token_->alive = false;
    scene_->destroyPending_ = true;
    for (auto& c : components_) c->token_->alive = false;
    for (GameObject* child : children_) child->Destroy();
}

void GameObject::DontDestroyOnLoad() {
    Engine& engine = scene_->engine();
    Scene& target = engine.persistentScene();
    if (scene_ == &target) return;
    if (parent_) SetParent(nullptr, true);
    std::vector<GameObject*> subtree{this};
    // The vector grows while it is walked, hence the index: children land behind their parents
    // until the whole subtree is listed.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* c : subtree[i]->children_) subtree.push_back(c);
    Scene* from = scene_;
    for (GameObject* o : subtree) {
        // Ownership moves one object at a time; the parent and child links are raw pointers and
        // stay valid.
        target.Adopt(from->Release(o));
        o->scene_ = &target;
    }
}

}  // namespace gh
