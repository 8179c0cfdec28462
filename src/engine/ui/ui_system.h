#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/core/input_events.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"

namespace gh {

class Canvas;
class Engine;
class GameObject;
class TextRasterizer;

/// Lays out and draws every active Canvas of the active and persistent scenes, and routes
/// pointers (mouse, fingers, virtual presses) to UI components.
///
/// Each pointer keeps the control it pressed until it lifts: the release goes there even if
/// the pointer slid off, and a click fires only if it lifts over the same control. Any
/// number of pointers work at once. Hits go back to front; inactive objects, graphics
/// without raycastTarget and groups that do not block raycasts are passed through, and
/// non-interactable groups swallow the hit without responding.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// Lays out for this window size and appends the UI, back to front. Text is rasterised
    /// unless the engine is headless.
    void BuildDrawList(int widthPx, int heightPx, UiDrawList& out);
    /// Window size for hit testing between draws (BuildDrawList also sets it).
    void setScreenSize(int widthPx, int heightPx);
    glm::ivec2 screenSize() const { return screen_; }

    /// Queues a pointer change for the next BeginFrame (tests inject fingers here; the Input
    /// system forwards the platform's pointers the same way).
    void QueuePointer(const PointerInput& e);
    /// Presses an object directly with a virtual pointer (keys pressing on-screen pedals).
    /// The object's handlers get a down now; ReleasePointer sends the up (and a click).
    void PressObject(GameObject& object, int64_t pointerId);
    /// Lifts a held pointer now: up to what it pressed, and a click when `click` is set.
    void ReleasePointer(int64_t pointerId, bool click);

    /// The object of the topmost graphic under the pixel that takes pointers, or null.
    GameObject* Raycast(glm::vec2 px);
    /// Where the centre of this element is drawn now, in window pixels; empty when it is not
    /// laid out (hidden, or not part of an active canvas).
    std::optional<glm::vec2> CentreOnScreen(const GameObject& object);
    /// Every element laid out now whose centre lies inside the window, not faded out.
    std::vector<const GameObject*> ElementsOnScreen();
    /// True while this pointer holds something of the UI (cameras ignore such pointers).
    bool IsPointerCaptured(int64_t pointerId) const;
    /// What this pointer pressed, or null.
    GameObject* PressedObject(int64_t pointerId) const;

    /// Movement (pixels) before a press turns into a drag.
    float dragThresholdPx = 8.0f;

    void BeginFrame(Engine& engine) override;
    void AfterSceneSwitch(Engine& engine) override;
    void ReleaseAll(Engine& engine) override;

private:
    struct Held {
        int64_t id = 0;
        Ref<GameObject> hit;       // the object whose graphic was hit
        Ref<GameObject> upTarget;  // object whose handler got the down
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        PointerEvent event;
        bool dragging = false;
    };

    struct Hit {
        GameObject* object = nullptr;
        bool interactable = false;
    };
    void Layout();
    Hit HitTest(glm::vec2 px);
    void Dispatch(const PointerInput& in);
    void Down(int64_t id, glm::vec2 px, GameObject* hit, bool virtualPress);
    void Move(int64_t id, glm::vec2 px);
    void Up(int64_t id, glm::vec2 px, bool click);
    void CancelAll();
    Held* find(int64_t id);
    const Held* find(int64_t id) const;

    Engine& engine_;
    glm::ivec2 screen_{1280, 720};
    std::vector<PointerInput> queue_;
    std::vector<Held> held_;
    std::vector<UiNode> nodes_;
    std::vector<Canvas*> canvases_;  // this layout's root canvases, in draw order
    std::vector<uint64_t> warnedNoRect_;
    std::unique_ptr<TextRasterizer> text_;
};

}  // namespace gh
