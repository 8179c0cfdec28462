/*
 * Maps the names an expression may use to places in the JSON dump of the session state, with a
 * table built at compile time and a linear search over it. The search hands back the whole entry,
 * so the JSON pointer and the word flag arrive together with the name.
 */
#pragma once
#include <string_view>

namespace gh {

/// A value of the session state that expressions may name, and where it sits in the JSON
/// dump. Words compare only with == and !=.
struct StateName {
    // Both views point at string literals, which live as long as the program. An entry built from
    // a temporary string would dangle.
    std::string_view name;
    std::string_view pointer;  ///< JSON pointer into the dump
    bool word;
};

// Nothing checks these pointers against the dump at compile time, so a key renamed or moved there
// has to be changed here too. A last part that is a number picks an array element: x, y and z are
// elements 0, 1 and 2 of /truck/position.
inline constexpr StateName kStateNames[] = {
    {"scene", "/scene", true},
    {"frame", "/frame", false},
    {"time", "/time", false},
    {"timeScale", "/timeScale", false},
    {"gold", "/save/gold", false},
    {"level1Gold", "/save/level1Gold", false},
    {"completedLevel", "/save/completedLevel", false},
    {"upgradeOwned", "/save/upgradeOwned", false},
    {"secondUpgradeOwned", "/save/secondUpgradeOwned", false},
    {"activeUpgrade", "/save/activeUpgrade", false},
    {"activeSecondUpgrade", "/save/activeSecondUpgrade", false},
    {"storedGold", "/stored/gold", false},
    {"storedCompletedLevel", "/stored/completedLevel", false},
    {"cargoValue", "/money/cargoValue", false},
    {"total", "/money/total", false},
    {"hudTotal", "/money/hudTotal", true},
    {"hudCargo", "/money/hudCargo", true},
    {"menuGold", "/money/menuGold", true},
    {"truck", "/truck/number", false},
    {"speed", "/truck/speedMph", false},
    {"gear", "/truck/gear", false},
    {"x", "/truck/position/0", false},
    {"y", "/truck/position/1", false},
    {"z", "/truck/position/2", false},
    {"heading", "/truck/heading", false},
    {"fuel", "/truck/fuel", false},
    {"shownTruck", "/garage/shownTruck", false},
    {"priceLine", "/garage/priceLine", true},
    {"missionsDone", "/openWorld/missionsDone", false},
    {"stage", "/openWorld/stage", false},
    {"quickTimeLeft", "/openWorld/quickDeliveryTimeLeft", false},
    {"quickRoute", "/openWorld/quickDeliveryRoute", false},
    {"quickRunning", "/openWorld/quickDeliveryRunning", false},
    {"boost", "/openWorld/boostCharge", false},
    {"boosted", "/openWorld/boosted", false},
    {"currentLevel", "/levels/currentLevel", false},
    {"menuFocus", "/levels/menuFocus", false},
};

/// The entry for `name`, or null when there is none.
constexpr const StateName* FindStateName(std::string_view name) {
    // The match is exact, including case: "timescale" does not find "timeScale". The first hit
    // wins, so a second entry with the same name would never be reached.
    for (const StateName& s : kStateNames)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace gh
