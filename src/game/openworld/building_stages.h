#pragma once
#include <cstdint>

namespace gh {

/// The construction site: nine blocks, each raised in three phases and then finished, so
/// stages 0..36. Stage s in 1..35 is phase s % 4 of block s / 4 + 1; phase 0 means that
/// block has not been started and the one before it has just been finished.
struct BuildingStages {
    static constexpr int kBlocks = 9;
    static constexpr int kPhases = 3;
    static constexpr int kLastStage = 36;

    static constexpr int Block(int stage) { return stage / 4 + 1; }
    static constexpr int Phase(int stage) { return stage % 4; }
    /// The bonus paid on reaching `stage`: 500 for the phases of blocks 1-2, 750 for
    /// blocks 3-6, 1000 for blocks 7-9, 2000 for every finished block; 0 outside 1..36.
    static constexpr int32_t Bonus(int stage) {
        if (stage < 1 || stage > kLastStage) return 0;
        if (Phase(stage) == 0) return 2000;
        int block = Block(stage);
        return block <= 2 ? 500 : block <= 6 ? 750 : 1000;
    }
};

}  // namespace gh
