/*
 * Turns an item's contact with an object tagged Terrain or Water into a loss: the sound plays, the
 * item is destroyed, the scores are charged, the feed gets a line and the record is saved.
 * obiectPicat is one flag shared by all items, raised here and cleared by the static reset or when
 * an item awakes.
 */
#include "game/openworld/cargo_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

bool CargoItem::obiectPicat = false;

namespace {
const bool registered = RegisterStaticReset([] { CargoItem::obiectPicat = false; });
}  // namespace

void CargoItem::Awake() {
    obiectPicat = false;
}

void CargoItem::OnCollisionEnter(const Collision& collision) {
    // Ground and water contacts beginning in one step would otherwise charge the item twice.
    if (gameObject().destroyed() || !collision.gameObject) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != "Terrain" && tag != "Water") return;
    Log::Write("atins");
    obiectPicat = true;
    if (AudioSource* s = impactSound.get()) s->Play();
    gameObject().Destroy();
    // The charge needs a cargo value of at least 1: 200 with an item worth 80 becomes 120, and the
    // total drops by 80 as well. Below 1 the cargo value is set to 0 and the total stays as it
    // was.
    if (ScoringSystem::levelScore >= 1) {
        ScoringSystem::levelScore = WrapSub(ScoringSystem::levelScore, valoarePachet);
        TotalScoreOpenWorld::totalScoreOpenWorld =
            WrapSub(TotalScoreOpenWorld::totalScoreOpenWorld, valoarePachet);
        MoneyFeed::Post(-valoarePachet, itemName + " lost");
    } else {
        ScoringSystem::levelScore = 0;
        MoneyFeed::Post(0, itemName + " lost", true);
    }
    // Comes after both scores have been changed, so the save follows the charge.
    SaveRecord();
}

void CargoItem::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "impactSound", impactSound);
}

}  // namespace gh
