/*
 * Checks that PopIn starts small again on each activation of its object and ends at exactly full
 * size, even with the time scale at zero.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// A panel eases in each time it shows, also while the game is paused.
TEST(PopIn, GrowsToFullSizeEachTimeItShowsEvenWhilePaused) {
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& panel = s.CreateObject("Panel");
    panel.AddComponent<RectTransform>();
    PopIn& pop = panel.AddComponent<PopIn>();
    panel.SetActive(false);
    t.engine().setTimeScale(0.0f);
    // The second round starts from a panel already at full size, so it fails if the animation runs
    // only once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel.SetActive(true);
        // Read before any frame runs, so activation itself must set the starting scale.
        EXPECT_FLOAT_EQ(panel.transform().localScale.x, pop.from);
        t.Frames(3);
        const float partway = panel.transform().localScale.x;
        EXPECT_GT(partway, pop.from);
        t.Frames(30);
        EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(panel.transform().localScale.y, 1.0f);
        panel.SetActive(false);
    }
}

}  // namespace
}  // namespace gh
