/*
 * Turns a press or drag on the colour field into a colour and moves the marker to match. ColorAt
 * is the single mapping from field position to colour: the picture is painted with it, picking
 * reads it, and NearestPoint searches it to place the marker for the starting colour.
 */
#include "game/frontend/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gh {

namespace {
// Each channel is the same clamped ramp, shifted around a circle of six steps. At u = 0 the
// offsets 5, 3 and 1 give 1, 0, 0, which is red; u = 1 wraps back to red.
glm::vec3 Hue(float u) {
    const float h = std::clamp(u, 0.0f, 1.0f) * 6.0f;
    const auto channel = [h](float offset) {
        float k = std::fmod(h + offset, 6.0f);
        return 1.0f - std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}
}  // namespace

glm::vec4 ColorPicker::ColorAt(float u, float v) {
    const glm::vec3 full = Hue(u);
    v = std::clamp(v, 0.0f, 1.0f);
    // Black at v = 0, the full hue at 0.5; the upper half stops at 85 percent white, so the top
    // edge keeps a tint.
    const glm::vec3 rgb = v < 0.5f ? full * (v * 2.0f)
                                   : glm::mix(full, glm::vec3(1.0f), (v - 0.5f) * 2.0f * 0.85f);
    return {rgb, 1.0f};
}

ImagePtr ColorPicker::FieldImage() {
    static const ImagePtr field = [] {
        auto img = std::make_shared<ImageData>();
        img->width = 96;
        img->height = 48;
        img->rgba.resize(static_cast<size_t>(img->width * img->height * 4));
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                // Rows run top to bottom; v runs bottom to top.
                const glm::vec4 c = ColorAt((x + 0.5f) / img->width, 1.0f - (y + 0.5f) / img->height);
                uint8_t* px = &img->rgba[static_cast<size_t>((y * img->width + x) * 4)];
                for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(std::lround(c[i] * 255.0f));
            }
        return ImagePtr(std::move(img));
    }();
    return field;
}

void ColorPicker::Awake() {
    if (Image* image = gameObject().GetComponent<Image>())
        if (!image->sprite) image->sprite = FieldImage();
}

// Tries a grid of 65 by 33 points. Only a strictly smaller distance replaces the best, so ties
// keep the first: black gives (0, 0).
glm::vec2 ColorPicker::NearestPoint(const glm::vec4& c) {
    glm::vec2 best{0.5f};
    float bestDistance = 1e9f;
    constexpr int kSteps = 64;
    for (int j = 0; j <= kSteps / 2; ++j)
        for (int i = 0; i <= kSteps; ++i) {
            const glm::vec2 uv(i / float(kSteps), j / float(kSteps / 2));
            const glm::vec3 d = glm::vec3(ColorAt(uv.x, uv.y)) - glm::vec3(c);
            if (const float distance = glm::dot(d, d); distance < bestDistance) {
                bestDistance = distance;
                best = uv;
            }
        }
    return best;
}

void ColorPicker::Start() {
    if (marker) PlaceMarker(NearestPoint(color));
}

void ColorPicker::PlaceMarker(glm::vec2 uv) {
    GameObject* m = marker.get();
    const RectTransform* field = gameObject().GetComponent<RectTransform>();
    RectTransform* rt = m ? m->GetComponent<RectTransform>() : nullptr;
    if (!rt || !field) return;
    // The offset is measured from the field's centre, so uv 0.5 gives zero; clamping keeps the
    // marker on the field.
    rt->anchoredPosition = (glm::clamp(uv, 0.0f, 1.0f) - 0.5f) * field->sizeDelta;
}

void ColorPicker::OnPointerDown(const PointerEvent& e) { PickAt(e.position); }
void ColorPicker::OnDrag(const PointerEvent& e) { PickAt(e.position); }

void ColorPicker::PickAt(glm::vec2 px) {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const UiRect& r = rt->rect();
    const glm::vec2 size = r.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // May fall outside 0..1 when a drag leaves the field; ColorAt and PlaceMarker each clamp it.
    const glm::vec2 uv = (rt->ScreenToLocal(px) - r.min) / size;
    color = ColorAt(uv.x, uv.y);
    PlaceMarker(uv);
}

}  // namespace gh
