/*
 * Compares the open world's total with the last one seen each frame and turns a difference into a
 * flash that decays from 1 to 0. The flash drives the counter's tint and scale, while the total's
 * sign picks the resting colour and shows or hides the debt note.
 */
#include "game/openworld/balance_look.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/money_popups.h"
#include "game/openworld/total_score_open_world.h"

namespace gh {

std::string BalanceLook::DebtNote() {
    const MoneyEvent& loss = MoneyFeed::lastLoss();
    if (loss.what.empty()) return "In debt";
    return "after " + MoneyPopups::Wording(loss);
}

void BalanceLook::Start() {
    // Taking the current total as already shown keeps the opening balance from flashing as a
    // change.
    shown_ = TotalScoreOpenWorld::totalScoreOpenWorld;
    flash_ = 0.0f;
    LateUpdate();
}

void BalanceLook::LateUpdate() {
    const int32_t total = TotalScoreOpenWorld::totalScoreOpenWorld;
    if (total != shown_) {
        gain_ = total > shown_;
        shown_ = total;
        flash_ = 1.0f;
    } else {
        // Unscaled time lets the flash finish while the game clock is stopped; at 0.7 seconds,
        // 0.35 takes off half.
        flash_ = std::max(0.0f, flash_ - time().unscaledDeltaTime / flashSeconds);
    }
    // A flash of 0.5 gives 0.25, so a swell of 0.22 scales the counter by 1.055.
    const float f = flash_ * flash_;  // quick at first, then gently back
    if (Text* t = goldText.get()) {
        const glm::vec4 rest = total < 0 ? lossColor : normalColor;
        t->color = glm::mix(rest, gain_ ? gainColor : lossColor, f);
    }
    if (GameObject* n = swellNode.get()) n->transform().localScale = glm::vec3(1.0f + swell * f);
    if (Text* note = debtNote.get()) {
        note->gameObject().SetActive(total < 0);
        if (total < 0) note->text = DebtNote();
    }
}

void BalanceLook::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "goldText", goldText);
    RequireRef(missing, "debtNote", debtNote);
    RequireRef(missing, "swellNode", swellNode);
}

}  // namespace gh
