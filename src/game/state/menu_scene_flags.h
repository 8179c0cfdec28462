#pragma once

namespace gh {

/// The process-wide truck flags the garage sets and the driving scenes read.
/// After the menu has started exactly one of truck1..truck14 is true: the owned truck
/// last shown in the garage. MenuScene exposes them as MenuScene::truck1 and so on.
struct MenuSceneFlags {
    static inline bool truck1 = false;
    static inline bool truck2 = false;
    static inline bool truck3 = false;
    static inline bool truck4 = false;
    static inline bool truck5 = false;
    static inline bool truck6 = false;
    static inline bool truck7 = false;
    static inline bool truck8 = false;
    static inline bool truck9 = false;
    static inline bool truck10 = false;
    static inline bool truck11 = false;
    static inline bool truck12 = false;
    static inline bool truck13 = false;
    static inline bool truck14 = false;
    /// Set when the player confirms the shown truck; cleared at every menu start-up.
    static inline bool truckSelected = false;

    /// Flag of truck number n (1..14); n outside that range is a bug.
    static bool& Truck(int n);
    /// Number 1..14 of the first flag set, or 0 when none is.
    static int FirstSet();
};

}  // namespace gh
