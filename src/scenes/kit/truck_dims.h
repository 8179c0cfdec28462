#pragma once
#include <algorithm>
#include <glm/glm.hpp>

#include "game/vehicle/truck_table.h"

namespace gh {

// The extents a truck model is drawn from, read off its table entry (truck frame, metres).
struct TruckDims {
    explicit TruckDims(const TruckSpec& s)
        : hw(s.bodySize.x * 0.5f),
          yb0(s.bodyCentre.y - s.bodySize.y * 0.5f),
          yb1(s.bodyCentre.y + s.bodySize.y * 0.5f),
          zr(s.bodyCentre.z - s.bodySize.z * 0.5f),
          zf(s.bodyCentre.z + s.bodySize.z * 0.5f),
          cw(s.cabSize.x * 0.5f),
          cy0(s.cabCentre.y - s.cabSize.y * 0.5f),
          cy1(s.cabCentre.y + s.cabSize.y * 0.5f),
          cz0(s.cabCentre.z - s.cabSize.z * 0.5f),
          cz1(s.cabCentre.z + s.cabSize.z * 0.5f),
          R(s.wheelRadius),
          ww(s.wheelRadius * 0.78f),
          T(s.halfTrack),
          zF(s.frontAxleZ),
          zR(s.rearAxleZ) {
        ch = cy1 - cy0;
        cabBelt = cy0 + 0.48f * ch;
        screenTop = cz1 - 0.32f * ch;
        archHalf = R * 1.22f;
        // Clear of the tyre at full bump (the wheel rests at half travel).
        archTop = std::min(2.0f * R + 0.5f * s.suspensionTravel + 0.06f, yb1 - 0.1f);
        inner = T - ww * 0.5f - 0.03f;
        hooded = zf - cz1 > 0.3f;
        frontZ = std::max(zf, cz1);
        deckFront = cz0 - 0.04f;
    }

    float hw, yb0, yb1, zr, zf;        // chassis: half width, bottom, top (the deck), rear, front
    float cw, cy0, cy1, cz0, cz1, ch;  // cab
    float cabBelt;                     // where the windows start
    float screenTop;                   // z of the windscreen's top edge
    float R, ww, T, zF, zR;            // wheels: radius, width, half track, axles
    float archHalf, archTop, inner;    // wheel arches and the core between them
    bool hooded;                       // a bonnet in front of the cab (else a cab-over)
    float frontZ;                      // the foremost face of body or cab
    float deckFront;                   // the load deck runs from zr to here
};

}  // namespace gh
