#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class GameObject;

/// A guide arrow: every frame its forward axis points at the target, the world vertical up.
class DirectionalArrow final : public Component {
public:
    Ref<GameObject> target;

    void Update() override;
    const char* typeName() const override { return "DirectionalArrow"; }
};

}  // namespace gh
