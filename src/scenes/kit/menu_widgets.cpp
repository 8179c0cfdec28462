/*
 * Builds the menus' shared pieces: canvases, buttons, modal panels, captions, the fade veil and
 * the loading screen. AddCanvasRoot and FillNode give the frame, and UiNode, AddPlate and AddLabel
 * fill it in with menu_style's colours and sizes. What separates the layers is which images take
 * presses: the modal and loading backdrops do, while the veil and the plates let them through.
 */
#include "scenes/kit/menu_widgets.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/hud_widgets.h"

namespace gh {

namespace st = menu_style;

GameObject& AddCanvasRoot(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

GameObject& FillNode(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

GameObject& AddFadeVeil(Scene& scene) {
    // Sort order 900 puts the veil above the loading canvas, which uses 500.
    GameObject& canvas = AddCanvasRoot(scene, "FadeCanvas", 900);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    // It only veils: presses go through to the controls below while it fades.
    group.interactable = false;
    group.blocksRaycasts = false;
    Image& veil = FillNode(scene, canvas, "Fade").AddComponent<Image>();
    veil.color = st::kFade;
    veil.raycastTarget = false;
    return canvas;
}

Button& AddButton(Scene& scene, GameObject& parent, const ButtonDesc& desc) {
    GameObject& node =
        UiNode(scene, parent, desc.name, desc.anchor, glm::vec2(0.5f), desc.pos, desc.size);
    // Adds the Image directly rather than through AddPlate, which would turn raycastTarget off and
    // leave the button without a face to press.
    Image& plate = node.AddComponent<Image>();
    plate.color = desc.face;
    plate.cornerRadius = st::kCorner;
    Button& button = node.AddComponent<Button>();
    // `operation` is read only when there is a target, so it may stay null for a button the caller
    // wires itself.
    if (desc.target) button.onClick.AddListener(desc.target, desc.operation);
    AddLabel(scene, node, "Label", desc.label, desc.fontSize, TextAlign::MiddleCenter, st::kInk);
    return button;
}

GameObject& AddModal(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 size,
                     GameObject*& panel) {
    // The panel is a child of the scrim, so showing or hiding the returned object handles both. It
    // is returned active; a caller that wants it closed at first must hide it.
    GameObject& scrim = FillNode(scene, parent, name);
    scrim.AddComponent<Image>().color = st::kScrim;
    panel = &UiNode(scene, scrim, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, size);
    // The plate takes no presses itself; the scrim behind it catches those that miss the panel's
    // controls.
    AddPlate(*panel, st::kCorner, st::kModalPanel);
    panel->AddComponent<PopIn>();
    return scrim;
}

void AddCaption(Scene& scene, GameObject& panel, const std::string& name, glm::vec2 pos,
                glm::vec2 size, const std::string& text, float fontSize, const glm::vec4& colour,
                bool centred) {
    // Anchored at the panel's top middle, so a negative y moves down into the panel. `pos` is the
    // centre of the box: left-aligned text in a 400 wide box at x = 0 starts 200 left of the
    // middle.
    GameObject& o = UiNode(scene, panel, name, {0.5f, 1}, {0.5f, 0.5f}, pos, size);
    AddLabel(scene, o, "Text", text, fontSize,
             centred ? TextAlign::MiddleCenter : TextAlign::MiddleLeft, colour);
}

LoadingScreenParts BuildLoadingScreen(Scene& scene, const std::string& caption) {
    GameObject& canvas = AddCanvasRoot(scene, "LoadingCanvas", 500);
    GameObject& screen = FillNode(scene, canvas, "LoadingScreen");
    // The backdrop takes every press, so nothing below reacts while a scene loads.
    screen.AddComponent<Image>().color = st::kFade;
    GameObject& title =
        UiNode(scene, screen, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {900, 110});
    AddLabel(scene, title, "Text", caption, st::kTitleText, TextAlign::MiddleCenter, st::kAccent);
    GameObject& track =
        UiNode(scene, screen, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {760, 36});
    AddPlate(track, 18.0f, st::kPanelLight);
    GameObject& fill = FillNode(scene, track, "Fill");
    AddPlate(fill, 18.0f, st::kAccent);
    Slider& bar = track.AddComponent<Slider>();
    // The slider serves as a display only: the player cannot drag it, and the starting zero is set
    // without telling listeners.
    bar.interactable = false;
    bar.fillRect = fill.GetComponent<RectTransform>();
    bar.SetValueWithoutNotify(0.0f);
    GameObject& hint =
        UiNode(scene, screen, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {1000, 60});
    AddLabel(scene, hint, "Text", "Keep your load steady on the bumps", st::kBodyText,
             TextAlign::MiddleCenter, st::kInkDim);
    // Hides the screen but not its canvas, so a loader only has to activate the returned `screen`.
    screen.SetActive(false);
    return {&screen, &bar};
}

}  // namespace gh
