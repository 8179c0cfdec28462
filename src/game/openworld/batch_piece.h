#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class SceneryBatch;

/// The object of a piece of a SceneryBatch (a tree of the woods): it can leave the batch to be
/// drawn on its own, with the batch's material, and rejoin it.
class BatchPiece final : public Component {
public:
    Ref<SceneryBatch> batch;
    int index = -1;

    /// Gives the object a look of its own (a MeshRenderer) and takes it out of the batch.
    void Leave();
    /// Back into the batch; the look of its own goes.
    void Rejoin();
    bool apart() const { return apart_; }

    const char* typeName() const override { return "BatchPiece"; }

private:
    bool apart_ = false;
};

}  // namespace gh
