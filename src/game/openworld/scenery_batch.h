#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace gh {

class MeshBuilder;

/// Scenery drawn as one mesh (with its object's MeshRenderer) from which a piece can be taken
/// out to be drawn on its own (a tree knocked loose, a trunk faded out of the camera's way)
/// and put back. The mesh is built again from what is in the batch each time, so a standing
/// piece costs no draw of its own.
class SceneryBatch final : public Component {
public:
    /// Adds one piece's geometry, in world space, to a builder.
    using Shape = std::function<void(MeshBuilder&)>;

    /// What never leaves the batch (rocks), drawn with it; may be null.
    MeshPtr fixed;

    /// A piece in the batch; its number for TakeOut and PutBack.
    int Add(Shape shape);
    /// The batch's mesh, of the fixed part and every piece that is in.
    MeshPtr Build() const;
    /// Takes `piece` out, draws the batch without it, and returns the piece's own mesh laid
    /// out by `worldToLocal` (for the piece's object).
    MeshPtr TakeOut(int piece, const glm::mat4& worldToLocal);
    void PutBack(int piece);
    bool isOut(int piece) const { return pieces_.at(piece).out; }
    int size() const { return static_cast<int>(pieces_.size()); }

    const char* typeName() const override { return "SceneryBatch"; }

private:
    void Redraw();

    struct Piece {
        Shape shape;
        bool out = false;
    };
    std::vector<Piece> pieces_;
};

}  // namespace gh
