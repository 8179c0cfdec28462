#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The boost bar of the HUD. It charges by a fixed step per frame; once full the boost
/// button shows, and pressing it raises the truck's top-speed cap until the bar is full
/// again (834 frames with the default charge).
class Boost final : public Component, public ReferenceChecked {
public:
    /// True while a boost runs; the drive model raises its top speed from 50 to 240.
    static bool boosted;
    /// Back to the value at process start.
    static void ResetStatics();

    /// Charge added each frame (not each second).
    static constexpr float kChargePerFrame = 0.12f;

    Ref<Image> boostBar;
    ObjectRef thunderButton;
    /// Inert look-alike shown while the boost runs.
    ObjectRef thunderButtonFake;
    float boost = 0.0f;
    float maxBoost = 100.0f;
    float lerpSpeed = 0.0f;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "Boost"; }

    /// The boost button.
    void StartBoost();
    /// Eases the bar's fill towards the charge by lerpSpeed.
    void BoostBarFiller();
    /// Colours the bar from red (empty) to green (full).
    void ColorChanger();
};

}  // namespace gh
