#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/transform.h"

namespace gh {

class Scene;

/// A scene object: name, tag, active flag, transform, parent and children; owns its
/// components. Create through Scene::CreateObject; destroy through Destroy().
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    /// Own flag; activeInHierarchy() also needs every parent's.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents, keeping the world pose when `keepWorld` is set.
    void SetParent(GameObject* parent, bool keepWorld = false);
    /// Direct child by name, or a path "a/b/c" below this object.
    GameObject* FindChild(std::string_view path) const;
    /// "Root/Child/Grandchild", for warnings.
    std::string path() const;

    /// Adds a component of type T, built with `args`. Its Awake runs now when the object
    /// is active in a live scene, else at its first activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), CallbackBitsOf<T>());
        return ref;
    }
    /// First component of type T (or derived), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object and its descendants (active or not unless `activeOnly`).
    template <class T>
    T* GetComponentInChildren(bool activeOnly = false) const {
        if (activeOnly && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(activeOnly)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Marks the object (and its children) destroyed: found by nobody from now on, freed
    /// at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    /// Keeps this root object alive across scene loads.
    void DontDestroyOnLoad();

    const LifeTokenPtr& lifeToken() const { return token_; }
    uint64_t id() const { return id_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> component, uint32_t bits);
    void PropagateActive(bool wasActive);

    Scene* scene_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeTokenPtr token_ = std::make_shared<LifeToken>();
    uint64_t id_;
    bool active_ = true;
    bool destroyed_ = false;
};

}  // namespace gh
