#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace gh::prefkeys {

// Every preference key the game uses. Integers are 32-bit signed; a missing one reads 0.

/// The save record in its stored form (string).
inline constexpr std::string_view kSave = "save";
/// Where Load keeps a stored record it cannot read, so that it is never lost (string).
inline constexpr std::string_view kSaveUnreadable = "save.unreadable";
/// Controller type: 0 left/right buttons, 1 steering wheel.
inline constexpr std::string_view kController = "Controller";
/// Construction stage 0..36.
inline constexpr std::string_view kBuildingProgress = "BuildingProgress";
/// How many of the open world's first-visit hints are done, 0..4 (4: done or skipped).
inline constexpr std::string_view kOpenWorldHints = "OpenWorldHints";

/// 1 once the truck of that number (1..14) was bought; trucks 1, 2, 3, 8, 10 have none.
inline constexpr std::array<std::pair<int, std::string_view>, 9> kTruckOwned{{
    {4, "truck4Owned"},
    {5, "truck5Owned"},
    {6, "truck6Owned"},
    {7, "truck7Owned"},
    {9, "truck9Owned"},
    {11, "truck11Owned"},
    {12, "truck12Owned"},
    {13, "truck13Owned"},
    {14, "truck14Owned"},
}};

/// The ownership key of truck number `truckNumber` (1..14), if it has one.
constexpr std::optional<std::string_view> TruckOwned(int truckNumber) {
    for (const auto& [number, key] : kTruckOwned)
        if (number == truckNumber) return key;
    return std::nullopt;
}

}  // namespace gh::prefkeys
