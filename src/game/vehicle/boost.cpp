/*
 * Runs the boost on one charge counter and a static flag. Each Update adds to the charge, switches
 * the two button objects and clears the flag at full, then redraws the bar from the new charge.
 * StartBoost sets the flag and empties the charge, so the refill itself times the boost.
 */
#include "game/vehicle/boost.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/time.h"
#include "game/process_state.h"

namespace gh {

bool Boost::boosted = false;

void Boost::ResetStatics() {
    boosted = false;
}

namespace {
const bool registered = RegisterStaticReset(&Boost::ResetStatics);
}  // namespace

void Boost::Start() {
    boost = 0.0f;
    boosted = false;
    SetActive(thunderButton, false);
    SetActive(thunderButtonFake, false);
}

void Boost::Update() {
    if (boost < maxBoost) boost += kChargePerFrame;
    // The step can overshoot: from 99.96 it reaches 100.08, is cut back to 100 and the button
    // shows.
    if (boost > maxBoost) {
        boost = maxBoost;
        SetActive(thunderButton, true);
    }
    if (boost >= maxBoost) {
        SetActive(thunderButtonFake, false);
        boosted = false;
    }
    lerpSpeed = 3.0f * time().deltaTime;
    BoostBarFiller();
    ColorChanger();
}

void Boost::BoostBarFiller() {
    Image* bar = boostBar.get();
    if (!bar) return;
    // A share of the remaining gap, 0.05 at 60 frames per second; the clamp stops a long frame
    // from overshooting.
    float t = std::clamp(lerpSpeed, 0.0f, 1.0f);
    bar->fillAmount += (boost / maxBoost - bar->fillAmount) * t;
}

void Boost::ColorChanger() {
    Image* bar = boostBar.get();
    if (!bar) return;
    float t = std::clamp(boost / maxBoost, 0.0f, 1.0f);
    bar->color = glm::mix(glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), t);
}

void Boost::StartBoost() {
    boosted = true;
    SetActive(thunderButtonFake, true);
    SetActive(thunderButton, false);
    // Without this the next Update would find the charge full and clear boosted at once.
    boost = 0.0f;
}

void Boost::ListOperations(OperationList& ops) {
    ops.add("StartBoost", &Boost::StartBoost);
    ops.add("BoostBarFiller", &Boost::BoostBarFiller);
    ops.add("ColorChanger", &Boost::ColorChanger);
}

void Boost::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "boostBar", boostBar);
    RequireRef(missing, "thunderButton", thunderButton);
    RequireRef(missing, "thunderButtonFake", thunderButtonFake);
}

}  // namespace gh
