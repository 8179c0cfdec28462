/*
 * Measures the error of round shapes and links ever coarser meshes into a chain, each hung under
 * the last one kept.
 */
#include "engine/render/meshes/lod_chain.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace gh {

float PolygonError(float radius, int sides) {
    return radius * (1.0f - std::cos(glm::pi<float>() / std::max(3, sides)));
}

void AddCoarserChain(Mesh& fine, const std::function<MeshPtr(int level, float& error)>& make) {
    Mesh* at = &fine;
    float worst = 0.0f;
    for (int level = 1;; ++level) {
        float error = 0.0f;
        MeshPtr next = make(level, error);
        if (!next) return;
        // After 100 triangles a level of 81 is passed over and one of 80 kept; at stays put, so
        // the next level is compared with the same mesh.
        if (next->triangleCount() * 5 > at->triangleCount() * 4) continue;
        // Keeps the error from falling along the chain.
        worst = std::max(worst, error);
        at->coarser = next;
        at->coarserError = worst;
        at = next.get();
    }
}

}  // namespace gh
