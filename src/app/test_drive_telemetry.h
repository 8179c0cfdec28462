#pragma once
#include <string>

namespace gh {

class CarController;

/// One CSV line of drive telemetry: the header, then a row per sample. Numbers have fixed
/// decimals so that the same drive writes the same bytes.
class DriveTelemetry {
public:
    static std::string Header();
    /// The truck's state at `time` game seconds since the drive began.
    static std::string Row(double time, const CarController& car);
};

}  // namespace gh
