/*
 * Stores each scenery piece as a callback that appends its geometry, and merges the pieces still
 * in into one mesh whenever one leaves or returns. Add only records a piece and redraws nothing,
 * so a piece added later shows up at the next rebuild.
 */
#include "game/openworld/scenery_batch.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

int SceneryBatch::Add(Shape shape) {
    // The returned number is the index, starting at 0. Pieces are never erased, only marked out,
    // so it stays valid.
    pieces_.push_back({std::move(shape), false});
    return size() - 1;
}

MeshPtr SceneryBatch::Build() const {
    MeshBuilder b;
    if (fixed) b.Append(*fixed);
    for (const Piece& p : pieces_)
        if (!p.out) p.shape(b);
    return b.Build();
}

MeshPtr SceneryBatch::TakeOut(int piece, const glm::mat4& worldToLocal) {
    Piece& p = pieces_.at(piece);
    MeshBuilder b;
    b.setTransform(worldToLocal);
    p.shape(b);
    // A piece that is already out still yields a fresh mesh, but the batch is not rebuilt a second
    // time.
    if (!p.out) {
        p.out = true;
        Redraw();
    }
    return b.Build();
}

void SceneryBatch::PutBack(int piece) {
    Piece& p = pieces_.at(piece);
    if (!p.out) return;
    p.out = false;
    Redraw();
}

void SceneryBatch::Redraw() {
    MeshRenderer* r = gameObject().GetComponent<MeshRenderer>();
    if (!r) return;
    MeshPtr mesh = Build();
    // An empty mesh is not drawn at all rather than drawn as nothing.
    r->setEnabled(mesh->vertexCount() > 0);
    r->mesh = std::move(mesh);
}

}  // namespace gh
