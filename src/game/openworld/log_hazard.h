#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// A log-hazard zone: anything entering it drops the logs (`butuci`) for good and shows
/// `panta` for two seconds of game time.
class LogHazard final : public Component, public ReferenceChecked {
public:
    /// How long `panta` stays shown after the first entry, seconds of game time.
    static constexpr float kPantaSeconds = 2.0f;

    ObjectRef butuci;
    ObjectRef panta;
    /// Game seconds counted since the first entry; never reset after the scene starts.
    float count = 0.0f;
    bool startCount = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "LogHazard"; }
};

}  // namespace gh
