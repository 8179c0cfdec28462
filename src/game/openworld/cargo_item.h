#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

/// A cargo item on the truck. When it touches ground or water it is lost: removed, and its
/// value is charged to the cargo value and the total.
class CargoItem final : public Component, public ReferenceChecked {
public:
    /// A cargo item was lost since the cargo-value display last refreshed.
    static bool obiectPicat;

    /// Played when the item is lost; should outlast the item (see Coin::coinSound).
    Ref<AudioSource> impactSound;
    /// The item's value.
    int32_t valoarePachet = 0;
    /// What the item is, as the loss pop-up names it.
    std::string itemName = "Cargo";

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "CargoItem"; }
};

}  // namespace gh
