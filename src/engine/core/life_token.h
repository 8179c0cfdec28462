#pragma once
#include <memory>

namespace gh {

/// Shared flag that outlives its owner so handles can tell the owner is gone.
struct LifeToken {
    bool alive = true;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

}  // namespace gh
