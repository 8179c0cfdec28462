#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/openworld/money_feed.h"
#include "game/reference_check.h"

namespace gh {

/// Pop-ups for every gain and loss of money ("+5", "+1000 Delivery", "−30 Crate lost"):
/// each pops in at the top of a short column, moves down as newer ones come, and fades.
/// Coins picked up in a run add up in one pop-up.
/// Runs on unscaled time, so a pop-up finishes behind a panel that paused the game.
class MoneyPopups final : public Component, public ReferenceChecked {
public:
    /// The pop-ups to fill, all alike, anchored where the first one stands; the newest
    /// takes a free one (or the oldest's) and the older ones move up a line.
    std::vector<Ref<Text>> slots;
    float lifetime = 2.4f;      ///< seconds a pop-up shows
    float popSeconds = 0.25f;   ///< it swells in over this long
    float lineSpacing = 38.0f;  ///< between stacked pop-ups, downwards
    glm::vec4 gainColor{0.45f, 0.92f, 0.45f, 1.0f};
    glm::vec4 lossColor{1.0f, 0.36f, 0.3f, 1.0f};

    void Start() override;
    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MoneyPopups"; }

    /// What a pop-up says for an event: the signed amount, then what caused it; a coin says
    /// only its amount; a loss that cost nothing only what was lost.
    static std::string Wording(const MoneyEvent& e);
    /// The texts showing now, newest first.
    std::vector<std::string> showing() const;

private:
    struct Live {
        MoneyEvent event;
        float age = 0.0f;
        int slot = -1;
    };
    void Show(const MoneyEvent& e);
    void Lay();

    std::vector<Live> live_;  // newest first
    glm::vec2 home_{0.0f};
};

}  // namespace gh
