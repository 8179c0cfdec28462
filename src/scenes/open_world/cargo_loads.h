#pragma once
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

constexpr int kCargoLoads = 12;

/// The twelve cargo loads of crates, barrels and pipes, "MissionCargo1".."MissionCargo12",
/// each inactive until its mission's pick-up. Every item is a loose body that is lost on
/// touching ground or water (playing `impactSound`).
std::array<GameObject*, kCargoLoads> BuildCargoLoads(Scene& scene, Ref<AudioSource> impactSound);

}  // namespace gh::ow
