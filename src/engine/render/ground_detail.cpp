/*
 * Scatters grass tufts and stones round the main camera as one mesh in world space. LateUpdate
 * switches the renderer with the quality level and calls Lay once the camera is relayDistance from
 * laidAt_. Lay walks the grid cells in reach, lets CellNoise decide what each holds, asks ground
 * for the height and puts the built mesh on the MeshRenderer. The noise takes only cell indices
 * and a fixed number, so a cell gives the same result on each laying.
 */
#include "engine/render/ground_detail.h"

#include <cmath>

#include "engine/core/cell_noise.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

MeshRenderer* GroundDetail::renderer() { return gameObject().GetComponent<MeshRenderer>(); }

void GroundDetail::Start() {
    if (MeshRenderer* r = renderer()) r->castShadows = false;
}

void GroundDetail::LateUpdate() {
    MeshRenderer* r = renderer();
    const Camera* cam = Camera::main(engine());
    if (!r || !ground) return;
    // With no main camera the patch is hidden too, so cam is not null past the return below.
    const bool wanted = engine().quality.level == 1 && cam;
    if (r->enabled() != wanted) r->setEnabled(wanted);
    if (!wanted) return;
    const glm::vec3 at = cam->transform().position();
    // Height is left out, so climbing alone lays nothing. laidAt_ starts at 1e9, which makes the
    // first wanted frame lay a patch.
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(laidAt_.x, laidAt_.z)) < relayDistance) return;
    Lay(at);
}

void GroundDetail::Lay(const glm::vec3& centre) {
    // Set before any work, so a patch that comes out empty is not tried again until the camera has
    // moved on.
    laidAt_ = centre;
    MeshBuilder b;
    // With radius 34 and cell 1.6 this is ceil(21.25) = 22, so 45 by 45 cells are visited and the
    // distance test below rounds off the corners.
    const int reach = static_cast<int>(std::ceil(radius / cell));
    const int cx = static_cast<int>(std::floor(centre.x / cell)),
              cz = static_cast<int>(std::floor(centre.z / cell));
    for (int iz = cz - reach; iz <= cz + reach; ++iz)
        for (int ix = cx - reach; ix <= cx + reach; ++ix) {
            const float pick = CellNoise(ix, iz, 71);
            // One number decides both questions: with the default shares, below 0.5 is a tuft,
            // from 0.5 up to 0.55 a stone, and the rest stay bare.
            if (pick >= tuftShare + stoneShare) continue;
            const float x = (ix + CellNoise(ix, iz, 72)) * cell;
            const float z = (iz + CellNoise(ix, iz, 73)) * cell;
            const float d = std::hypot(x - centre.x, z - centre.z);
            if (d > radius) continue;
            const std::optional<float> y = ground(x, z);
            if (!y) continue;
            const float turn = CellNoise(ix, iz, 74) * 3.14159f;
            const glm::vec3 p(x, *y, z), across(std::cos(turn), 0.0f, std::sin(turn));
            const glm::vec3 side(-across.z, 0.0f, across.x);
            const float size = 0.7f + 0.6f * CellNoise(ix, iz, 75);
            if (pick < tuftShare) {
                // Two crossed blades, darker at the root.
                const float h = 0.32f * size, w = 0.22f * size;
                const glm::vec4 root = glm::vec4(glm::vec3(grass) * 0.8f, 1.0f);
                const glm::vec4 tip = glm::vec4(glm::vec3(grass) * (0.95f + 0.2f * pick), 1.0f);
                for (const glm::vec3& dir : {across, side}) {
                    const glm::vec3 lean = dir * (0.3f * h) + side * 0.02f;
                    // The same blade is added twice with opposite winding, so it has a front face
                    // and a matching normal on both sides.
                    b.AddTriangle(p - dir * w, p + dir * w, p + lean + glm::vec3(0, h, 0), root, root,
                                  tip);
                    b.AddTriangle(p + dir * w, p - dir * w, p + lean + glm::vec3(0, h, 0), root, root,
                                  tip);
                }
            } else {
                // A low stone: a squat pyramid of four faces.
                const float r = 0.16f * size, h = 0.1f * size;
                const glm::vec3 top = p + glm::vec3(0, h, 0);
                const glm::vec3 c[4] = {p + across * r, p + side * r, p - across * r, p - side * r};
                for (int k = 0; k < 4; ++k)
                    b.AddTriangle(c[k], top, c[(k + 1) % 4],
                                  glm::vec4(glm::vec3(stone) * (0.85f + 0.1f * k), 1.0f));
            }
        }
    // An empty patch sets a null mesh, so the previous patch does not linger where nothing
    // belongs.
    if (MeshRenderer* r = renderer()) r->mesh = b.empty() ? nullptr : b.Build(false);
}

}  // namespace gh
