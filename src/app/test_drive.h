#pragma once

namespace gh {

struct Options;

/// The headless test drive: `--headless --scene TestTrack --truck N --input FILE
/// --seconds S --telemetry OUT.csv`. Scene defaults to "TestTrack" and truck to 1; input
/// and telemetry are optional. Returns the exit status: 0, or 2 after one line on
/// stderr for bad input (file and line where there is one).
int RunTestDrive(const Options& options);

}  // namespace gh
