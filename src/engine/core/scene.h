#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace gh {

class Engine;

/// Per-scene physics, provided by the physics layer; the core only drives it.
class ScenePhysics {
public:
    virtual ~ScenePhysics() = default;
    /// One fixed step: wheels, solver, then trigger/collision dispatch outside the solver.
    virtual void Step(float dt) = 0;
    /// Before the frame is drawn: objects of moving bodies take the pose between their last
    /// two steps (how far the frame is past the last step), so motion looks even at any frame
    /// rate. Game code never sees these poses.
    virtual void BeginDraw() {}
    /// After drawing: the stepped poses are put back exactly as they were.
    virtual void EndDraw() {}
};

/// The objects of one loaded scene. Owns its objects; objects are freed at frame end.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }

    /// A new active object, as a root or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    /// The first active object with this name (or path "a/b"), in creation order.
    GameObject* Find(std::string_view name) const;
    /// Like Find, but inactive objects count too.
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// First component of type T on an active object (or any object when `includeInactive`).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
                for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    /// Every live object, in creation order.
    std::vector<GameObject*> objects() const;
    std::vector<GameObject*> roots() const;

    /// The scene's physics world, made by the physics layer on first use.
    ScenePhysics* physics() const { return physics_.get(); }
    void setPhysics(std::unique_ptr<ScenePhysics> physics) { physics_ = std::move(physics); }

    /// True once the scene took over as the active scene (components are created then).
    bool live() const { return live_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Component;
    void Activate();
    void FlushDestroyed();
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<ScenePhysics> physics_;
    bool live_ = false;
    bool destroyPending_ = false;  // something was destroyed since the last flush
};

}  // namespace gh
