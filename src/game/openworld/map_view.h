#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/openworld/goal_tracker.h"
#include "game/reference_check.h"

namespace gh {

/// A map of the open world on the HUD, north up: the picture of the roads, a marker for
/// the truck turned to its heading, a pin on every activity point that is showing, and a
/// ring on the goal. Either the whole world (the pause panel's map) or a window of it that
/// follows the truck (the minimap), where the goal's ring keeps to the edge when it lies
/// outside.
class MapView final : public Component, public ReferenceChecked {
public:
    struct Pin {
        ObjectRef place;   ///< in the world; the pin shows while it does
        ObjectRef marker;  ///< a child of the map image, anchored at its centre
    };

    Ref<GoalTracker> tracker;
    /// The picture of the whole world; its uv window is set here.
    Ref<Image> map;
    /// Half the side of the square of world the picture spans, centred on the origin.
    float worldHalfSize = 768.0f;
    /// Metres across the window that follows the truck; 0 shows the whole world.
    float viewSpan = 0.0f;
    ObjectRef truckMarker;
    ObjectRef goalMarker;
    std::vector<Pin> pins;

    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MapView"; }

    /// The world spot at the window's centre and its span, from the truck's place.
    glm::vec2 ViewCentre(glm::vec2 truck) const;
    float span() const { return viewSpan > 0.0f ? viewSpan : 2.0f * worldHalfSize; }
    /// Where a world spot (x, z) is drawn, in reference units from the map's centre, y up,
    /// for a window centred on `centre`.
    glm::vec2 ToMap(glm::vec2 world, glm::vec2 centre) const;

private:
    glm::vec2 mapSize() const;
};

}  // namespace gh
