#pragma once
#include "engine/core/component.h"

namespace gh {

/// Eases its UI object in each time it shows: it grows from a little under its size to its
/// full size in a moment, overshooting a touch. Runs on the unscaled clock, so a panel that
/// pauses the game still eases in.
class PopIn final : public Component {
public:
    float seconds = 0.18f;
    float from = 0.86f;  ///< scale it starts at

    void OnEnable() override;
    void Update() override;
    const char* typeName() const override { return "PopIn"; }

private:
    float t_ = 0.0f;
    bool running_ = false;
};

}  // namespace gh
