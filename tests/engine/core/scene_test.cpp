/*
 * Checks how scenes are switched, searched and posed. Scenes are registered as a name with a build
 * function, and the engine runs that function when the scene is loaded, either at once, at the end
 * of a frame or in the background. The search tests show how inactive parents hide objects from
 * lookups. The transform test checks world poses under a turned parent and the conversion between
 * angles and quaternions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/test_engine.h"

namespace gh {
namespace {

// The value tells instances apart: 0 for one a scene built, 7 for the one carried over.
struct Marker : Component {
    int value = 0;
};

TEST(Scenes, LoadByNameSwitchesAtFrameEndAndKeepsPersistentObjects) {
    TestEngine t;
    t.engine().addExtraScene({"A", [](Scene& s, const ProgressFn&) {
                                  s.CreateObject("inA").AddComponent<Marker>();
                              }});
    t.engine().addExtraScene({"B", [](Scene& s, const ProgressFn&) { s.CreateObject("inB"); }});
    // LoadSceneNow returns the built scene directly, whereas LoadScene below only asks for a
    // switch.
    Scene& a = t.engine().LoadSceneNow("A");
    GameObject& keeper = a.CreateObject("Keeper");
    keeper.AddComponent<Marker>().value = 7;
    keeper.DontDestroyOnLoad();
    Ref<GameObject> inA(a.Find("inA"));
    t.engine().LoadScene("B");
    EXPECT_TRUE(inA);  // not until the end of the frame
    t.Frames(1);
    EXPECT_FALSE(inA);
    EXPECT_EQ(t.scene().name(), "B");
    ASSERT_NE(t.engine().Find("Keeper"), nullptr);
    // Reads 7 only if the Marker of scene A is gone and the kept object still has its own
    // component.
    EXPECT_EQ(t.engine().FindObjectOfType<Marker>()->value, 7);
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    TestEngine t;
    std::vector<SceneEntry> list{{"Boot", [](Scene&, const ProgressFn&) {}},
                                 {"Big", [](Scene& s, const ProgressFn& p) {
                                      for (int i = 0; i < 10; ++i) {
                                          s.CreateObject("o" + std::to_string(i));
                                          p((i + 1) / 10.0f);
                                      }
                                  }}};
    t.engine().setBuildList(list);
    t.engine().LoadSceneNow("Boot");
    // 1 is the position in the build list, so this loads "Big".
    auto op = t.engine().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Must be cleared before a frame runs, or the scene may switch as soon as it is built.
    op->allowSceneActivation = false;
    while (!op->built) t.Frames(1);
    t.Frames(3);
    // The builder has reported 1.0 by now, yet progress stays at 0.9 until activation is allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(t.scene().name(), "Boot");
    op->allowSceneActivation = true;
    t.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(t.scene().name(), "Big");
    // The last object the builder makes, so the build ran to its end.
    EXPECT_NE(t.scene().Find("o9"), nullptr);
}

TEST(Scenes, FindByNamePathTagAndType) {
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& canvas = s.CreateObject("Canvas");
    GameObject& panel = s.CreateObject("Panel", &canvas);
    panel.AddComponent<Marker>();
    s.CreateObject("Truck").tag = "Player";
    EXPECT_EQ(s.Find("Canvas/Panel"), &panel);
    EXPECT_EQ(s.FindWithTag("Player")->name, "Truck");
    EXPECT_NE(s.FindObjectOfType<Marker>(), nullptr);
    // Panel's own flag is untouched; its inactive parent alone hides it from the plain lookups.
    canvas.SetActive(false);
    EXPECT_EQ(s.Find("Panel"), nullptr);
    EXPECT_EQ(s.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(s.FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(s.FindIncludingInactive("Panel"), &panel);
}

TEST(Transforms, WorldPoseComposesParents) {
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& p = s.CreateObject("p");
    GameObject& c = s.CreateObject("c", &p);
    p.transform().localPosition = {10, 0, 0};
    p.transform().setLocalEulerAngles({0, 90, 0});
    c.transform().localPosition = {0, 0, 1};
    // A quarter turn about Y takes the child's +Z to +X, so (0, 0, 1) lands at 10 + 1 = 11 on X.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c.transform().position(), glm::vec3(11, 0, 0), 1e-5f)));
    // Takes a world position, so the parent's pose has to be undone: the local position becomes
    // (0, 5, -10).
    c.transform().setPosition({0, 5, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c.transform().position(), glm::vec3(0, 5, 0), 1e-4f)));
    // Angles come back between 0 and 360, so 359 must not return as -1.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 359, 0), glm::vec3(80, 200, 5)}) {
        glm::vec3 back = QuatToEuler(EulerToQuat(e));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(back, e, 1e-2f)))
            << e.x << "," << e.y << "," << e.z;
    }
    // The heading alone is the very number the three angles give, straight up and down too.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 359, 0), glm::vec3(90, 40, 10),
                        glm::vec3(-90, 300, 0), glm::vec3(0, -0.0f, 0)}) {
        glm::quat q = EulerToQuat(e);
        // Compared exactly, not within a tolerance. At x = 90 or -90 heading and roll turn about
        // the same axis and the split between them is a convention, so both functions must settle
        // it the same way.
        EXPECT_EQ(QuatToYaw(q), QuatToEuler(q).y) << e.x << "," << e.y << "," << e.z;
    }
}

}  // namespace
}  // namespace gh
