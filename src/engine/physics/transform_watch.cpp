#include "engine/physics/transform_watch.h"

#include <bit>
#include <cstdint>

#include "engine/core/game_object.h"

namespace gh::detail {

TransformWatch::Link TransformWatch::Of(const GameObject& o) {
    const Transform& t = o.transform();
    return {o.parent(), t.localPosition, t.localRotation, t.localScale};
}

bool TransformWatch::Same(const Link& l, const GameObject& o) {
    const Transform& t = o.transform();
    // Bit for bit, without branches: any write that changes a value counts as a move, and
    // hundreds of objects are compared every step.
    uint32_t diff = 0;
    auto cmp = [&diff](float a, float b) {
        diff |= std::bit_cast<uint32_t>(a) ^ std::bit_cast<uint32_t>(b);
    };
    for (int k = 0; k < 3; ++k) {
        cmp(l.position[k], t.localPosition[k]);
        cmp(l.scale[k], t.localScale[k]);
    }
    for (int k = 0; k < 4; ++k) cmp(l.rotation[k], t.localRotation[k]);
    return diff == 0 && l.parent == o.parent();
}

void TransformWatch::Take(const GameObject& object) {
    self_ = Of(object);
    ancestors_.clear();
    for (const GameObject* o = object.parent(); o; o = o->parent()) ancestors_.push_back(Of(*o));
}

bool TransformWatch::Changed(const GameObject& object) const {
    if (!Same(self_, object)) return true;
    size_t i = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent(), ++i)
        if (i == ancestors_.size() || !Same(ancestors_[i], *o)) return true;
    return i != ancestors_.size();
}

}  // namespace gh::detail
