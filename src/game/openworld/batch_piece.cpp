/*
 * Moves one piece between a shared batch and a renderer of its own, with apart_ making a repeated
 * Leave or Rejoin harmless.
 */
#include "game/openworld/batch_piece.h"

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/openworld/scenery_batch.h"

namespace gh {

void BatchPiece::Leave() {
    SceneryBatch* b = batch.get();
    if (apart_ || !b) return;
    MeshRenderer* drawn = b->gameObject().GetComponent<MeshRenderer>();
    // The inverse matrix leads from world space to this object's own space, where its renderer's
    // mesh has to be.
    MeshPtr mesh = b->TakeOut(index, glm::inverse(transform().worldMatrix()));
    MeshRenderer* own = gameObject().GetComponent<MeshRenderer>();
    // Rejoin only disables the renderer, so a later Leave finds it and reuses it.
    if (!own) own = &gameObject().AddComponent<MeshRenderer>();
    own->mesh = std::move(mesh);
    if (drawn) {
        own->material = drawn->material;
        own->castShadows = drawn->castShadows;
    }
    own->setEnabled(true);
    apart_ = true;
}

void BatchPiece::Rejoin() {
    if (!apart_) return;
    apart_ = false;
    if (MeshRenderer* own = gameObject().GetComponent<MeshRenderer>()) own->setEnabled(false);
    if (SceneryBatch* b = batch.get()) b->PutBack(index);
}

}  // namespace gh
