/*
 * Keeps one paint material per truck and hands out the same one each time, so a colour set on it
 * shows on everything wearing it. The static reset writes the table colours back into these
 * materials instead of making new ones, so renderers that hold them stay linked.
 */
#include "scenes/kit/truck_paints.h"

#include <array>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/process_state.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/truck_visual.h"

namespace gh {
namespace {

// Made once, before any thread asks for one; only their colours change afterwards, and only
// on the main thread.
std::array<MaterialPtr, kTruckCount>& Paints() {
    static std::array<MaterialPtr, kTruckCount> paints = [] {
        std::array<MaterialPtr, kTruckCount> p;
        for (int i = 0; i < kTruckCount; ++i)
            p[i] = MakeMaterial(glm::vec4(TruckTable()[i].colour, 1.0f));
        return p;
    }();
    return paints;
}

const bool registered = RegisterStaticReset([] {
    for (int i = 0; i < kTruckCount; ++i)
        Paints()[i]->color = glm::vec4(TruckTable()[i].colour, 1.0f);
});

}  // namespace

MaterialPtr SharedTruckPaint(int number) {
    assert(number >= 1 && number <= kTruckCount);
    return Paints()[number - 1];
}

void WearSharedPaint(TruckVisual& visual, int number) {
    MaterialPtr shared = SharedTruckPaint(number);
    // The match needs visual.paint to still be the old paint, so that handle is replaced last.
    if (visual.body)
        for (MeshRenderer* r : visual.body->GetComponents<MeshRenderer>())
            if (r->material == visual.paint) r->material = shared;
    visual.paint = std::move(shared);
}

}  // namespace gh
