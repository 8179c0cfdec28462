#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class Image;
class Text;

/// The HUD's speed read-out: the truck's published speed in whole miles per hour, and a
/// gauge band filled in proportion to it.
class SpeedReadout final : public Component, public ReferenceChecked {
public:
    Ref<Text> number;
    Ref<Image> gauge;  ///< optional
    float gaugeFullMph = 60.0f;
    /// Share of the ring the gauge band may cover (the rest is the gap at the bottom).
    float gaugeSweep = 0.75f;

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "SpeedReadout"; }

private:
    int shown_ = -1;
};

}  // namespace gh
