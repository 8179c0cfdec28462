#pragma once
#include "engine/core/component.h"

namespace gh {

/// A scene's low-detail setting: at scene start, shadows off and the main camera's far clip
/// distance at 70.
class ShadowScript final : public Component {
public:
    static constexpr float kFarClip = 70.0f;

    void Start() override;
    const char* typeName() const override { return "ShadowScript"; }
};

}  // namespace gh
