/*
 * Walks a scene and lists what its components lack, one line of text for each problem. A first
 * pass asks the components that can report unset references; a second looks at what each button's
 * click is bound to. An empty result means that neither pass found anything.
 */
#include "scenes/scene_check.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/reference_check.h"

namespace gh {

// A click listener passes if it carries a function or its binding is valid, so one with a function
// needs no operation name.
std::vector<std::string> FindUnsetReferences(const Scene& scene) {
    std::vector<std::string> out;
    for (GameObject* o : scene.objects())
        for (auto& c : o->components())
            if (auto* checked = dynamic_cast<const ReferenceChecked*>(c.get())) {
                std::vector<std::string> missing;
                checked->ListUnsetReferences(missing);
                for (auto& m : missing) out.push_back(c->describe() + "." + m);
            }
    // A button bound to an operation its target does not list would do nothing when pressed.
    for (GameObject* o : scene.objects())
        for (auto& c : o->components())
            if (auto* button = dynamic_cast<const Button*>(c.get()))
                for (const OperationBinding& b : button->onClick.listeners())
                    if (!b.fn && !b.valid())
                        out.push_back(c->describe() + ".onClick: no operation \"" + b.operation +
                                      "\" on " +
                                      (b.target ? b.target->describe() : "a missing target"));
    return out;
}

}  // namespace gh
