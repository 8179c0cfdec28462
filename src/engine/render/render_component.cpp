/*
 * Keeps a list of enabled components per engine, each remembering its own index in `slot_` so it
 * can leave without a search; kNoSlot means unlisted, which makes repeated calls harmless.
 */
#include "engine/render/render_component.h"

#include "engine/core/engine.h"
#include "engine/render/render_lists.h"

namespace gh {

RenderComponent::~RenderComponent() {
    Forget();
}

void RenderComponent::OnEnable() {
    if (slot_ != kNoSlot) return;
    auto& list = engine().registry<RenderLists>().components;
    slot_ = list.size();
    list.push_back(this);
}

void RenderComponent::OnDisable() {
    Forget();
}

void RenderComponent::Forget() {
    if (slot_ == kNoSlot) return;
    auto& list = engine().registry<RenderLists>().components;
    // Swap with the last: removal stays cheap when a whole scene goes.
    list[slot_] = list.back();
    // If this is itself the last entry, this rewrites its own slot, so kNoSlot must be set
    // afterwards.
    list[slot_]->slot_ = slot_;
    list.pop_back();
    slot_ = kNoSlot;
}

const std::vector<RenderComponent*>& RenderComponent::listed(const Engine& engine) {
    return engine.registry<RenderLists>().components;
}

}  // namespace gh
