#pragma once

namespace gh {

struct Options;

/// The headless test drive: `--headless --scene TestTrack --truck N --input FILE
/// --seconds S --telemetry OUT.csv`. Scene defaults to "TestTrack" (or one of the other
/// start spots, "TestTrackRamp", "TestTrackSlope", "TestTrackBumps", "TestTrackLowGrip")
/// and truck to 1; input and telemetry are optional. Telemetry has a row at 0 and every
/// 0.1 s of game time; its gear column counts from 1 (fifth gear is 5). Returns the exit
/// status: 0, or 2 after one line on stderr for bad input (file and line where there is
/// one).
int RunTestDrive(const Options& options);

}  // namespace gh
