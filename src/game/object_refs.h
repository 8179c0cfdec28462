#pragma once
#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace gh {

/// A scene reference to an object.
using ObjectRef = Ref<GameObject>;
/// One object per truck number 1..14 (index n - 1): arrows, barrel loads, truck bodies.
using TruckObjects = std::array<ObjectRef, 14>;

/// Switches an object on or off; an unset reference is left alone (the scene check reports it).
void SetActive(const ObjectRef& object, bool active);
void SetAllActive(std::span<const ObjectRef> objects, bool active);
/// Moves `object` to the world position (and rotation, when asked) of `place`.
void MoveTo(const ObjectRef& object, const ObjectRef& place, bool withRotation = false);

/// The scene name of element `index` of a numbered field: `first` for index 0, else
/// stem + (index + 1) + suffix ("missionArrow", "missionArrowCar2", "mission2Cargo").
std::string NumberedName(std::string_view first, std::string_view stem, size_t index,
                         std::string_view suffix = "");
/// Appends the name of every unset element, named as NumberedName does.
void RequireNumbered(std::vector<std::string>& missing, std::span<const ObjectRef> objects,
                     std::string_view first, std::string_view stem, std::string_view suffix = "");

}  // namespace gh
