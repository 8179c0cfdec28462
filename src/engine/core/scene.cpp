/*
 * Owns a scene's objects in one flat list, while the hierarchy lives in raw parent and child
 * pointers. Activate turns the scene live and registers the components made so far; after that,
 * GameObject::Attach registers new ones itself. Destroyed objects stay in the list, skipped by the
 * lookups, until FlushDestroyed unregisters, unlinks and frees them.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace gh {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Components may still reach the physics world while they go away.
    objects_.clear();
    physics_.reset();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

GameObject* Scene::Find(std::string_view name) const {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        GameObject* root = Find(name.substr(0, slash));
        GameObject* o = root ? root->FindChild(name.substr(slash + 1)) : nullptr;
        // FindChild ignores activity, so it is checked here. For "a/b/c", the first active object
        // "a", root or not, is asked for "b/c".
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (auto& o : objects_)
        if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && !o->parent()) out.push_back(o.get());
    return out;
}

void Scene::Activate() {
    // Set first, so components that Awake adds to active objects register through Attach.
    live_ = true;
    // Snapshot: Awake may create further objects, which register themselves.
    std::vector<GameObject*> all = objects();
    for (GameObject* o : all) {
        // Asked at each object's turn, since an earlier Awake may have switched it off or
        // destroyed it.
        if (!o->activeInHierarchy()) continue;
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) engine_->Register(*c);
    }
}

void Scene::FlushDestroyed() {
    if (!destroyPending_) return;  // runs every physics step: keep the common case free
    // Lowered before the work, so a Destroy during the flush raises it again for the next one.
    destroyPending_ = false;
    // Components destroyed on their own, then whole objects.
    for (auto& o : objects_) {
        auto& comps = o->components_;
        for (auto it = comps.begin(); it != comps.end();) {
            Component* c = it->get();
            // Components of a destroyed object are left to the later pass and freed with it.
            if (c->destroyed_ && !o->destroyed()) {
                engine_->Unregister(*c);
                it = comps.erase(it);
            } else {
                ++it;
            }
        }
    }
    bool any = std::any_of(objects_.begin(), objects_.end(),
                           [](auto& o) { return o->destroyed(); });
    if (!any) return;
    for (auto& o : objects_)
        if (o->destroyed())
            for (auto& c : o->components_) engine_->Unregister(*c);
    // Unlink from surviving parents before freeing.
    for (auto& o : objects_)
        if (o->destroyed() && o->parent_ && !o->parent_->destroyed())
            std::erase(o->parent_->children_, o.get());
    // Moving out leaves null slots, which are erased before `doomed` is cleared, so the
    // destructors run with no gaps in the list.
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (auto& o : objects_)
        if (o->destroyed()) doomed.push_back(std::move(o));
    std::erase(objects_, nullptr);
    doomed.clear();
}

// Appends only; the caller updates the object's scene pointer.
void Scene::Adopt(std::unique_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

// Hands over ownership without touching parent or child links; null when the object isn't in this
// scene.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    for (auto& o : objects_)
        if (o.get() == object) {
            auto out = std::move(o);
            std::erase(objects_, nullptr);
            return out;
        }
    return nullptr;
}

}  // namespace gh
