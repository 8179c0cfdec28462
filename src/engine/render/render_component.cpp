#include "engine/render/render_component.h"

namespace gh {

namespace {
std::vector<RenderComponent*>& List() {
    static std::vector<RenderComponent*> list;
    return list;
}
}  // namespace

RenderComponent::~RenderComponent() {
    Forget();
}

void RenderComponent::OnEnable() {
    if (slot_ != kNoSlot) return;
    slot_ = List().size();
    List().push_back(this);
}

void RenderComponent::OnDisable() {
    Forget();
}

void RenderComponent::Forget() {
    if (slot_ == kNoSlot) return;
    auto& list = List();
    // Swap with the last: removal stays cheap when a whole scene goes.
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
    slot_ = kNoSlot;
}

const std::vector<RenderComponent*>& RenderComponent::listed() {
    return List();
}

}  // namespace gh
