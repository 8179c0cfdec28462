#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

/// A coin on the road: the truck drives through it for money, more for bigger trucks.
class Coin final : public Component, public ReferenceChecked {
public:
    /// A coin was picked up since the cargo-value display last refreshed.
    static bool banCules;

    /// Played on pickup. It should live on an object that outlasts the coin (a shared
    /// sound object), or the removal cuts it off.
    Ref<AudioSource> coinSound;

    /// Coin value for the flagged truck: 3, 5, 7 or 10 by truck group, 0 with no flag.
    static int32_t ValueForSelectedTruck();

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "Coin"; }
};

}  // namespace gh
