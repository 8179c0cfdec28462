/*
 * Take copies the local values of an object and its parents, and AncestorsChanged later walks the
 * current chain against those copies, nearest parent first.
 */
#include "engine/physics/transform_watch.h"

namespace gh::detail {

TransformWatch::Link TransformWatch::Of(const GameObject& o) {
    const Transform& t = o.transform();
    return {o.parent(), t.localPosition, t.localRotation, t.localScale};
}

void TransformWatch::Take(const GameObject& object) {
    self_ = Of(object);
    ancestors_.clear();
    for (const GameObject* o = object.parent(); o; o = o->parent()) ancestors_.push_back(Of(*o));
}

bool TransformWatch::AncestorsChanged(const GameObject& object) const {
    size_t i = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent(), ++i)
        if (i == ancestors_.size() || !Same(ancestors_[i], *o)) return true;
    // A chain shorter than at the last Take also counts as a change.
    return i != ancestors_.size();
}

}  // namespace gh::detail
