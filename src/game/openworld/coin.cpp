/*
 * Pays the player for driving through a coin. The trigger plays the sound, raises the shared
 * banCules flag, adds the truck's coin value to both the level score and the open-world total,
 * then destroys the coin and saves. The value comes from whichever truck flag is set in
 * MenuSceneFlags, looked up anew on each pickup.
 */
#include "game/openworld/coin.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

bool Coin::banCules = false;

namespace {
// The constant exists for its initialiser, which registers the reset before the game code runs.
const bool registered = RegisterStaticReset([] { Coin::banCules = false; });

struct CoinGroup {
    int firstTruck, lastTruck;
    int32_t value;
};
// Tested in this order; the first group with a flagged truck wins.
constexpr CoinGroup kGroups[] = {{1, 3, 3}, {4, 8, 5}, {9, 11, 7}, {12, 14, 10}};
}  // namespace

// Checks trucks 1 to 14 in ascending order. If trucks 2 and 9 were both flagged the result would
// be 3, as the group 1 to 3 is tried first.
int32_t Coin::ValueForSelectedTruck() {
    for (const CoinGroup& g : kGroups)
        for (int n = g.firstTruck; n <= g.lastTruck; ++n)
            if (MenuSceneFlags::Truck(n)) return g.value;
    return 0;
}

void Coin::Awake() {
    banCules = false;
}

void Coin::OnTriggerEnter(Collider& other) {
    // A second truck collider entering in the same step finds the coin already taken.
    if (gameObject().destroyed() || other.gameObject().tag != "Player") return;
    if (AudioSource* s = coinSound.get()) s->Play();
    banCules = true;
    // With no truck flagged the coin still sounds, raises the flag and disappears, but neither
    // score changes and the feed gets no line.
    if (int32_t value = ValueForSelectedTruck(); value != 0) {
        ScoringSystem::levelScore = WrapAdd(ScoringSystem::levelScore, value);
        TotalScoreOpenWorld::totalScoreOpenWorld =
            WrapAdd(TotalScoreOpenWorld::totalScoreOpenWorld, value);
        MoneyFeed::Post(value, "Coin");
    }
    gameObject().Destroy();
    SaveRecord();
}

void Coin::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "coinSound", coinSound);
}

}  // namespace gh
