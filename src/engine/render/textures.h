#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/image_data.h"

namespace gh {

/// Value noise between two colours; tiles seamlessly (`cells` lattice cells across).
ImagePtr MakeNoiseTexture(int size, const glm::vec4& a, const glm::vec4& b, int cells = 8,
                          uint32_t seed = 1);
/// `count` stripes of `a` and `b` across the width; diagonal at 45 degrees when set.
ImagePtr MakeStripesTexture(int size, const glm::vec4& a, const glm::vec4& b, int count = 8,
                            bool diagonal = false);
/// Cloud density for the sky, tiling: red is how thick the cloud is (0..1, five octaves of
/// value noise), green how lit its top is (thinner towards the edges).
ImagePtr MakeCloudTexture(int size, uint32_t seed = 3);
/// Ripples for water: soft light and dark bands of value noise with pale glints, tiling.
ImagePtr MakeRippleTexture(int size, uint32_t seed = 5);
/// A checker of `cells` x `cells` squares.
ImagePtr MakeCheckerTexture(int size, const glm::vec4& a, const glm::vec4& b, int cells = 8);

}  // namespace gh
