/*
 * Helpers that switch, move and name scene objects, passing over references that are unset.
 */
#include "game/object_refs.h"

namespace gh {

void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

void SetAllActive(std::span<const ObjectRef> objects, bool active) {
    for (const ObjectRef& o : objects) SetActive(o, active);
}

void MoveTo(const ObjectRef& object, const ObjectRef& place, bool withRotation) {
    GameObject* o = object.get();
    GameObject* p = place.get();
    // Both ends are needed: with either one unset the object stays where it is.
    if (!o || !p) return;
    o->transform().setPosition(p->transform().position());
    if (withRotation) o->transform().setRotation(p->transform().rotation());
}

std::string NumberedName(std::string_view first, std::string_view stem, size_t index,
                         std::string_view suffix) {
    // Index 0 ignores the stem and suffix; index 1 with "mission" and "Cargo" gives
    // "mission2Cargo".
    if (index == 0) return std::string(first);
    return std::string(stem) + std::to_string(index + 1) + std::string(suffix);
}

void RequireNumbered(std::vector<std::string>& missing, std::span<const ObjectRef> objects,
                     std::string_view first, std::string_view stem, std::string_view suffix) {
    // Reports in index order, so the names come out in the order of the elements.
    for (size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]) missing.push_back(NumberedName(first, stem, i, suffix));
}

}  // namespace gh
