/*
 * Free functions that each attach a game component to an object the caller supplies and fill in
 * the links it works with. They build no objects and run no game logic. Three of them return the
 * new components by reference for further linking.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/openworld/activity_wiring.h"
#include "game/openworld/log_hazard.h"
#include "game/openworld/coin.h"
#include "game/openworld/destroy_rate_box.h"
#include "game/openworld/downtown_zone.h"
#include "game/openworld/rate_game_open_world.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/vehicle/boost.h"

namespace gh {

Boost& WireBoost(const BoostLinks& links) {
    auto& boost = links.bar->AddComponent<Boost>();
    boost.boostBar = links.fill;
    boost.thunderButton = links.button;
    boost.thunderButtonFake = links.buttonFake;
    return boost;
}

void WireCoin(GameObject& volume, AudioSource& sound) {
    volume.AddComponent<Coin>().coinSound = &sound;
}

void WireDowntown(GameObject& zone, const TruckLinks& trucks) {
    zone.AddComponent<DowntownZone>().downTownArrows = trucks.downTownArrows;
}

// logs and sign have the same type, so swapped arguments would still compile: logs goes to butuci
// and sign to panta.
void WireLogHazard(GameObject& zone, GameObject& logs, GameObject& sign) {
    auto& hazard = zone.AddComponent<LogHazard>();
    hazard.butuci = &logs;
    hazard.panta = &sign;
}

void WireRateZone(GameObject& zone, GameObject* panel) {
    zone.AddComponent<DestroyRateBox>().RatePannel = panel;
}

// zone becomes the rateBox that either answer destroys, so pass a holder other than zone, or the
// buttons go with it.
RateGameOpenWorld& WireRateButtons(GameObject& holder, GameObject& zone, GameObject* panel) {
    auto& rate = holder.AddComponent<RateGameOpenWorld>();
    rate.RatePannel = panel;
    rate.rateBox = &zone;
    return rate;
}

// Both texts are Text pointers, so their order matters: the cargo score comes first, the gold
// total second.
Scores WireScores(GameObject& cargoHolder, Text* cargoText, GameObject& totalHolder,
                  Text* goldText) {
    auto& cargo = cargoHolder.AddComponent<ScoringSystem>();
    cargo.levelScoreText = cargoText;
    auto& total = totalHolder.AddComponent<TotalScoreOpenWorld>();
    total.totalScoreText = goldText;
    return {cargo, total};
}

}  // namespace gh
