#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace gh {

class Canvas;
class GameObject;

/// One active object of a canvas tree, in draw order, with what its groups say.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  ///< null when the object has none
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Computes every RectTransform of a canvas tree for one window size.
class UiLayout {
public:
    /// Appends the canvas's active objects to `out`, parents before children.
    static void Run(Canvas& canvas, glm::ivec2 screen, std::vector<UiNode>& out);

private:
    struct Frame {
        UiRect rect;
        glm::mat3 toCanvas{1.0f};
    };
    struct Group {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocks = true;
    };
    static void Visit(GameObject& o, const Frame& parent, Group group, float ppu, float screenH,
                      bool root, std::vector<UiNode>& out);
    static void Place(RectTransform& rt, const Frame& parent);
};

}  // namespace gh
