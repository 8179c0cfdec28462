#include "game/vehicle/ambient_texture_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace gh {

void TextureScroller::Start() {
    // Materials are shared between renderers; scrolling one belt must not move every
    // surface that uses the same look, so this renderer gets a copy of its own.
    if (auto* r = gameObject().GetComponent<MeshRenderer>(); r && r->material)
        r->material = std::make_shared<Material>(*r->material);
}

void TextureScroller::Update() {
    auto* r = gameObject().GetComponent<MeshRenderer>();
    if (!r || !r->material) {
        if (!warned_) Log::Warn(describe() + ": no mesh renderer with a material to scroll");
        warned_ = true;
        return;
    }
    r->material->textureOffset = direction_ * static_cast<float>(time().time * speed);
}

}  // namespace gh
