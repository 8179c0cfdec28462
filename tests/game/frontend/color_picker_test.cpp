#include <gtest/gtest.h>

#include "game/frontend/color_picker.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

TEST(ColorPicker, PressAndDragPickFromTheField) {
    UiFixture f;
    GameObject& field = f.Box("Picker", {0.5f, 0.5f}, {0, 0}, {360, 200});
    ColorPicker& picker = field.AddComponent<ColorPicker>();
    picker.color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);  // the scene's starting colour
    f.Frame();
    EXPECT_EQ(field.GetComponent<Image>()->sprite, ColorPicker::FieldImage());
    EXPECT_EQ(picker.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));

    const glm::vec2 c = f.Center(field);
    // Left edge, half way up: pure red. Screen y grows downwards.
    f.Down(1, {c.x - 179.0f, c.y});
    f.Frame();
    EXPECT_NEAR(picker.color.r, 1.0f, 0.02f);
    EXPECT_NEAR(picker.color.g, 0.0f, 0.05f);
    // Drag to a third of the way across, near the bottom: dark green.
    f.Move(1, {c.x - 60.0f, c.y + 90.0f});
    f.Frame();
    EXPECT_LT(picker.color.r, 0.1f);
    EXPECT_NEAR(picker.color.g, 0.1f, 0.05f);
    f.Up(1, {c.x - 60.0f, c.y + 90.0f});
    f.Frame();
    const glm::vec4 picked = picker.color;
    f.Move(1, {c.x + 100.0f, c.y});  // no press: nothing picked
    f.Frame();
    EXPECT_EQ(picker.color, picked);

    // The field: hue across, dark at the bottom, full in the middle, pale at the top.
    EXPECT_EQ(ColorPicker::ColorAt(0.0f, 0.5f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(ColorPicker::ColorAt(1.0f / 3.0f, 0.5f), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(ColorPicker::ColorAt(0.5f, 0.0f), glm::vec4(0, 0, 0, 1));
    EXPECT_GT(ColorPicker::ColorAt(2.0f / 3.0f, 1.0f).r, 0.8f);
}

}  // namespace
}  // namespace gh
