#include "scenes/scene_check.h"

#include "engine/core/scene.h"
#include "game/reference_check.h"

namespace gh {

std::vector<std::string> FindUnsetReferences(const Scene& scene) {
    std::vector<std::string> out;
    for (GameObject* o : scene.objects())
        for (auto& c : o->components())
            if (auto* checked = dynamic_cast<const ReferenceChecked*>(c.get())) {
                std::vector<std::string> missing;
                checked->ListUnsetReferences(missing);
                for (auto& m : missing) out.push_back(c->describe() + "." + m);
            }
    return out;
}

}  // namespace gh
