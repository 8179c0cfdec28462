/*
 * Keeps the fuel level in timeLeft and derives the bar, signs, sounds and refill panel from it on
 * each Update. GasStationBox::charging picks between the draining half and the filling half; the
 * sign thresholds after them apply to both. RefillGas and CloseRefilPannelConfirmed are registered
 * as operations, and a paid refill also gives back the pedals that an empty tank took away.
 */
#include "game/openworld/fuel_timer.h"

#include "engine/core/time.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/total_score_open_world.h"
#include "game/vehicle/car_controller.h"

namespace gh {

// maxTime is the divisor and must not be zero.
void FuelTimer::ShowFill() {
    if (Image* bar = timerBar.get()) bar->fillAmount = timeLeft / maxTime;
}

// Each real pedal and its fake are switched in opposite directions, so one of the two is showing
// at a time.
void FuelTimer::SetPedalsWorking(bool working) {
    SetActive(acceleratie, working);
    SetActive(frana, working);
    SetActive(acceleratieFalsa, !working);
    SetActive(franaFalsa, !working);
}

void FuelTimer::SetLowFuelWarning(bool on) {
    SetActive(lowFuelText, on);
    SetActive(lowFuelSound, on);
}

void FuelTimer::Start() {
    SetLowFuelWarning(false);
    SetActive(tankFullText, false);
    SetActive(fuelText, true);
    // The image is taken from this object, replacing whatever timerBar held before.
    timerBar = gameObject().GetComponent<Image>();
    timeLeft = maxTime;
    SetPedalsWorking(true);
    SetActive(pumpBellSound, false);
    SetActive(refillPannel, false);
}

void FuelTimer::Update() {
    float dt = time().deltaTime;  // scaled: nothing drains or fills while paused
    if (!GasStationBox::charging) {
        if (timeLeft > 0.0f) {
            if (CarController::VitezaActuala > kDrainAboveMph) timeLeft -= dt;
            ShowFill();
        } else {
            SetPedalsWorking(false);
        }
        // For a tank of 20 the warning comes on at 2 seconds or less.
        SetLowFuelWarning(timeLeft <= maxTime / 10.0f);
        // Repeated on each frame while the tank is empty and not charging, so a panel hidden
        // elsewhere comes back on the next Update.
        if (timeLeft <= 0.0f) SetActive(refillPannel, true);
    }
    // The comparison includes equality so that filling can step just past maxTime, which is what
    // lights the full sign below. With a tank of 20 and a frame of 0.02 s a step adds 0.6, so 19.8
    // becomes 20.4 and filling stops.
    if (GasStationBox::charging && timeLeft <= maxTime) {
        timeLeft += kFillRate * dt;
        ShowFill();
    }
    // At exactly maxTime, as after Start or a paid refill, neither branch runs and the full sign
    // and bell keep their state.
    if (timeLeft > maxTime) {
        SetActive(tankFullText, true);
        SetActive(pumpBellSound, true);
    } else if (timeLeft < maxTime) {
        SetActive(tankFullText, false);
        SetActive(pumpBellSound, false);
    }
    // For a tank of 20 the plain fuel sign shows above 4 and below 20 seconds.
    if (timeLeft < maxTime && timeLeft > maxTime / 5.0f) {
        SetActive(fuelText, true);
        SetLowFuelWarning(false);
    } else {
        SetActive(fuelText, false);
    }
}

// A total of 250 becomes 150; at 99 nothing changes and the panel stays open. timeLeft is filled
// before the panel is hidden, since an empty tank would make Update show it again.
void FuelTimer::RefillGas() {
    if (TotalScoreOpenWorld::totalScoreOpenWorld < kRefillPrice) return;
    TotalScoreOpenWorld::totalScoreOpenWorld -= kRefillPrice;
    MoneyFeed::Post(-kRefillPrice, "Refill");
    timeLeft = maxTime;
    SetPedalsWorking(true);
    SetActive(refillPannelConfirmed, true);
    SetActive(refillPannel, false);
}

void FuelTimer::CloseRefilPannelConfirmed() {
    SetActive(refillPannelConfirmed, false);
}

void FuelTimer::ListOperations(OperationList& ops) {
    ops.add("RefillGas", &FuelTimer::RefillGas);
    ops.add("CloseRefilPannelConfirmed", &FuelTimer::CloseRefilPannelConfirmed);
}

void FuelTimer::ListUnsetReferences(std::vector<std::string>& missing) const {
    // Asks for the Image itself because timerBar is filled only in Start and may still be unset
    // when this check runs.
    if (!gameObject().GetComponent<Image>())
        missing.emplace_back("timerBar (Image on this object)");
    RequireRef(missing, "fuelText", fuelText);
    RequireRef(missing, "lowFuelText", lowFuelText);
    RequireRef(missing, "lowFuelSound", lowFuelSound);
    RequireRef(missing, "tankFullText", tankFullText);
    RequireRef(missing, "pumpBellSound", pumpBellSound);
    RequireRef(missing, "acceleratie", acceleratie);
    RequireRef(missing, "frana", frana);
    RequireRef(missing, "acceleratieFalsa", acceleratieFalsa);
    RequireRef(missing, "franaFalsa", franaFalsa);
    RequireRef(missing, "refillPannel", refillPannel);
    RequireRef(missing, "refillPannelConfirmed", refillPannelConfirmed);
}

}  // namespace gh
