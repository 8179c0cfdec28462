#pragma once
#include <functional>

namespace gh {

class GameObject;
class Scene;

/// A template object: a function that builds a fresh copy in a scene and returns its root.
using Prefab = std::function<GameObject&(Scene& scene)>;

}  // namespace gh
