/*
 * Redraws the map after the frame's updates: LateUpdate picks the window's centre, cuts that
 * window out of the picture through its uv, then places pins, goal ring and truck marker. ToMap
 * and the uv must use the same centre and span, or the markers would drift off the roads beneath
 * them. World x and z become the x and y of a 2D point throughout.
 */
#include "game/openworld/map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace gh {

namespace {

glm::vec2 Ground(const GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.z};
}

void Place(GameObject& marker, glm::vec2 at) {
    if (auto* rt = marker.GetComponent<RectTransform>()) rt->anchoredPosition = at;
}

}  // namespace

// The 1 by 1 fallback applies when the image or its RectTransform is absent, so callers get a size
// either way.
glm::vec2 MapView::mapSize() const {
    const Image* m = map.get();
    const auto* rt = m ? m->gameObject().GetComponent<RectTransform>() : nullptr;
    return rt ? rt->sizeDelta : glm::vec2(1.0f);
}

glm::vec2 MapView::ViewCentre(glm::vec2 truck) const {
    if (viewSpan <= 0.0f) return glm::vec2(0.0f);
    // The window stays on the picture: near the world's edge the truck moves off centre.
    const float room = std::max(worldHalfSize - 0.5f * viewSpan, 0.0f);
    // With a half size of 768 and a span of 200, room is 668: a truck at x = 750 gets a window
    // centred on 668 and is drawn right of the middle.
    return glm::clamp(truck, glm::vec2(-room), glm::vec2(room));
}

// Dividing by the span gives a share of the window, which the map's size turns into units: 50
// metres off centre in a 200 metre window is a quarter of the map's width.
glm::vec2 MapView::ToMap(glm::vec2 world, glm::vec2 centre) const {
    return (world - centre) / span() * mapSize();
}

void MapView::LateUpdate() {
    GoalTracker* t = tracker.get();
    Image* picture = map.get();
    if (!t || !picture) return;
    GameObject* truck = t->truck();
    const glm::vec2 centre = ViewCentre(truck ? Ground(*truck) : glm::vec2(0.0f));
    // The picture's rows run from north (+z) at the top to south.
    const float full = 2.0f * worldHalfSize, half = 0.5f * span();
    // The second and fourth values subtract centre.y because v grows southwards. Showing the whole
    // world gives 0, 0, 1, 1.
    picture->uv = {
        (centre.x - half + worldHalfSize) / full, (worldHalfSize - centre.y - half) / full,
        (centre.x + half + worldHalfSize) / full, (worldHalfSize - centre.y + half) / full};

    const glm::vec2 edge = 0.5f * mapSize();
    auto inView = [&](glm::vec2 at) {
        return std::abs(at.x) <= edge.x && std::abs(at.y) <= edge.y;
    };
    for (const Pin& pin : pins) {
        GameObject* place = pin.place.get();
        GameObject* marker = pin.marker.get();
        if (!marker) continue;
        const glm::vec2 at = place ? ToMap(Ground(*place), centre) : glm::vec2(0.0f);
        const bool shown = place && place->activeInHierarchy() && inView(at);
        marker->SetActive(shown);
        if (shown) Place(*marker, at);
    }
    if (GameObject* ring = goalMarker.get()) {
        GameObject* goal = t->goal();
        ring->SetActive(goal != nullptr);
        // Off the window, the ring waits at its edge in the goal's direction, wholly inside.
        const auto* rt = ring->GetComponent<RectTransform>();
        // Half the ring's size comes off each edge; the outer max stops the limit going negative
        // when the ring is larger than the map.
        const glm::vec2 inside =
            glm::max(edge - 0.5f * (rt ? rt->sizeDelta : glm::vec2(0.0f)), glm::vec2(0.0f));
        if (goal) {
            glm::vec2 at = ToMap(Ground(*goal), centre);
            float k = 1.0f;
            // One factor scales both axes, which keeps the direction: with limits of 100, a goal
            // at (200, 50) gives k = 0.5 and lands at (100, 25).
            for (int i = 0; i < 2; ++i)
                if (std::abs(at[i]) > inside[i]) k = std::min(k, inside[i] / std::abs(at[i]));
            Place(*ring, at * k);
        }
    }
    if (GameObject* marker = truckMarker.get()) {
        marker->SetActive(truck != nullptr);
        if (truck) {
            Place(*marker, ToMap(Ground(*truck), centre));
            // UI angles turn counter-clockwise; headings clockwise.
            marker->transform().setLocalEulerAngles({0, 0, -t->heading()});
        }
    }
}

void MapView::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "tracker", tracker);
    RequireRef(missing, "map", map);
    RequireRef(missing, "truckMarker", truckMarker);
    RequireRef(missing, "goalMarker", goalMarker);
    for (size_t i = 0; i < pins.size(); ++i)
        if (!pins[i].place || !pins[i].marker) missing.push_back("pins" + std::to_string(i + 1));
}

}  // namespace gh
