#pragma once
#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace gh {

class GameObject;

/// A lake's or a ford's surface: see-through, tinted by the sky it reflects, with ripples
/// repeating every few metres over a plane of `size` metres.
MaterialPtr WaterMaterial(const glm::vec3& skyHorizon, const glm::vec2& size);

/// Sets the ripples of the water surface drawn on `surface` drifting.
void DriftWater(GameObject& surface);

}  // namespace gh
