#pragma once
#include <vector>

#include "engine/core/scene_manager.h"

namespace gh {

/// Where on the test track the truck starts.
enum class TrackSpot { Runway, Ramp, Slope, Bumps, LowGrip };

/// The test track with truck `truck` (1..14) at `spot`.
SceneBuilder TestTrackBuilder(int truck, TrackSpot spot);

/// The track's scenes for one truck: "TestTrack" (runway start), "TestTrackRamp",
/// "TestTrackSlope", "TestTrackBumps" and "TestTrackLowGrip", each made by `builder` (the
/// bare track unless told). None is in the build list.
std::vector<SceneEntry> TestTrackScenes(int truck,
                                        SceneBuilder (*builder)(int truck,
                                                                TrackSpot spot) = TestTrackBuilder);

}  // namespace gh
