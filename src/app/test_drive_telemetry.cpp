/*
 * Formats the truck's state as CSV text, with a header naming 21 columns and rows that fill them
 * in the same order. Only the matching order ties the two together, so a column added, dropped or
 * moved in one needs the same change in the other, in both the format string and its arguments.
 */
#include "app/test_drive_telemetry.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/car_controller.h"

namespace gh {

std::string DriveTelemetry::Header() {
    return "time,speed_mph,gear,revs,x,y,z,heading_deg,"
           "fwd_slip_0,fwd_slip_1,fwd_slip_2,fwd_slip_3,"
           "side_slip_0,side_slip_1,side_slip_2,side_slip_3,"
           "drive_torque,steer_deg,accel,brake,top_speed\n";
}

std::string DriveTelemetry::Row(double time, const CarController& car) {
    const Transform& t = car.gameObject().transform();
    const glm::vec3 p = t.position();
    WheelHit hits[4];
    // A wheel without a collider keeps its default-constructed hit, so the row still has four
    // values for each kind of slip.
    for (int i = 0; i < 4; ++i)
        if (WheelCollider* w = car.tuning().m_WheelColliders[i].get()) w->GetGroundHit(hits[i]);
    // snprintf cuts off a row longer than the buffer, losing its newline as well, so check the
    // size when adding columns.
    char line[512];
    std::snprintf(line, sizeof line,
                  "%.2f,%.3f,%d,%.4f,%.3f,%.3f,%.3f,%.3f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,"
                  "%.4f,%.2f,%.3f,%.3f,%.3f,%.1f\n",
                  time, car.CurrentSpeed(), car.GearNum() + 1, car.Revs, p.x, p.y, p.z,
                  t.eulerAngles().y, hits[0].forwardSlip, hits[1].forwardSlip, hits[2].forwardSlip,
                  hits[3].forwardSlip, hits[0].sidewaysSlip, hits[1].sidewaysSlip,
                  hits[2].sidewaysSlip, hits[3].sidewaysSlip, car.CurrentTorque(),
                  car.CurrentSteerAngle(), car.AccelInput, car.BrakeInput, car.MaxSpeed());
    return line;
}

}  // namespace gh
