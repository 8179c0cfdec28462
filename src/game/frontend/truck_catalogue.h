#pragma once
#include <array>
#include <cstdint>

namespace gh {

/// The garage's catalogue: truck number n (1..14) is truck index n - 1. Trucks with no
/// price are owned from the start; the others are bought once.
struct TruckOffer {
    int number;
    int32_t price;  ///< gold; 0 = owned from the start
};

inline constexpr std::array<TruckOffer, 14> kTruckCatalogue{{
    {1, 0},
    {2, 0},
    {3, 0},
    {4, 500},
    {5, 2500},
    {6, 2000},
    {7, 3000},
    {8, 0},
    {9, 1500},
    {10, 0},
    {11, 4500},
    {12, 5200},
    {13, 5500},
    {14, 6100},
}};

/// Price of truck number n, 0 for a truck owned from the start.
constexpr int32_t TruckPrice(int number) {
    return kTruckCatalogue[number - 1].price;
}
constexpr bool TruckForSale(int number) {
    return TruckPrice(number) > 0;
}

/// Whether truck number n may be driven, given its owned flag as the garage holds it: a
/// truck with no price always, a truck for sale only once bought (flag 1).
constexpr bool TruckDrivable(int number, int32_t ownedFlag) {
    return !TruckForSale(number) || ownedFlag == 1;
}

/// The trucks that are bought, in catalogue order (their owned keys, fields, buttons).
inline constexpr std::array<int, 9> kTrucksForSale{4, 5, 6, 7, 9, 11, 12, 13, 14};

}  // namespace gh
