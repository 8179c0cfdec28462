#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class DirectionalArrow;
class GameObject;

/// The cargo and the construction pick-ups switch on the same fourteen mission arrows.
/// This aims them at whichever drop-off is showing: the construction one while it is
/// active, else the cargo one.
class MissionArrowAim final : public Component {
public:
    std::array<Ref<DirectionalArrow>, 14> arrows;
    Ref<GameObject> cargoDropOff;
    Ref<GameObject> constructionDropOff;

    void Update() override;
    const char* typeName() const override { return "MissionArrowAim"; }
};

}  // namespace gh
