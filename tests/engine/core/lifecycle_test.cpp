/*
 * Checks when the engine calls a component's callbacks, from creation through activation and
 * frames to destruction. Recorder writes its calls to a journal owned by the test, and the tests
 * compare the whole journal, so a missing, extra or misplaced call fails. Clearing the journal
 * between phases limits a comparison to what the last action caused. UpdateOnly instead counts
 * updates, and also serves to check which callbacks a type is listed for.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Records every callback it gets, in order, into a shared journal.
struct Recorder : Component {
    std::vector<std::string>* journal;
    std::string tag;
    Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnEnable() override { journal->push_back(tag + ".OnEnable"); }
    void OnDisable() override { journal->push_back(tag + ".OnDisable"); }
    void Start() override { journal->push_back(tag + ".Start"); }
    void Update() override { journal->push_back(tag + ".Update"); }
    void FixedUpdate() override { journal->push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

// Overrides nothing but Update, which the callback bit test relies on; another override here would
// break it.
struct UpdateOnly : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(Lifecycle, CallbacksRunInFrameOrder) {
    std::vector<std::string> j;  // outlives the engine, which still reports OnDestroy
    TestEngine t;
    Scene& s = t.EmptyScene();
    s.CreateObject("a").AddComponent<Recorder>(&j, "a");
    // Both calls come from within AddComponent, before any frame has run; Start waits for the
    // first frame.
    EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    j.clear();
    // At 0.02 s the frame holds exactly one fixed step, so FixedUpdate shows up once, after Start
    // and before Update.
    t.Frames(1, 0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWaitsForFirstActivation) {
    std::vector<std::string> j;  // outlives the engine, which still reports OnDestroy
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& parent = s.CreateObject("p");
    GameObject& child = s.CreateObject("c", &parent);
    // The parent goes inactive before the component is added, so even Awake is held back although
    // the child's own active flag stays set.
    parent.SetActive(false);
    child.AddComponent<Recorder>(&j, "c");
    t.Frames(3, 0.02f);
    EXPECT_TRUE(j.empty());
    parent.SetActive(true);
    t.Frames(1, 0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate",
                                           "c.Update", "c.LateUpdate"}));
    j.clear();
    parent.SetActive(false);
    // OnDisable arrives during SetActive itself, with no frame in between.
    EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST(Lifecycle, DestroyIsDeferredAndRefsReadNull) {
    std::vector<std::string> j;  // outlives the engine, which still reports OnDestroy
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& o = s.CreateObject("coin");
    o.tag = "Coin";
    auto& r = o.AddComponent<Recorder>(&j, "coin");
    Ref<GameObject> ref(&o);
    Ref<Recorder> cref(&r);
    t.Frames(1);
    j.clear();
    // References and lookups turn null at once, while the object leaves the scene's list by the
    // end of the next frame.
    o.Destroy();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(s.Find("coin"), nullptr);
    EXPECT_EQ(s.FindWithTag("Coin"), nullptr);
    t.Frames(1);
    // No Update appears: a destroyed object takes no further part in the frame.
    EXPECT_EQ(j, (std::vector<std::string>{"coin.OnDisable", "coin.OnDestroy"}));
    EXPECT_TRUE(s.objects().empty());
}

TEST(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        UpdateOnly* spawned = nullptr;
        void Update() override {
            // The check keeps it to one spawn, so the second frame updates the same component.
            if (!spawned) spawned = &scene().CreateObject("x").AddComponent<UpdateOnly>();
        }
    };
    TestEngine t;
    auto& sp = t.EmptyScene().CreateObject("s").AddComponent<Spawner>();
    t.Frames(1);
    ASSERT_NE(sp.spawned, nullptr);
    EXPECT_EQ(sp.spawned->updates, 0);
    t.Frames(1);
    EXPECT_EQ(sp.spawned->updates, 1);
}

TEST(Lifecycle, OnlyOverriddenCallbacksAreListed) {
    EXPECT_EQ(CallbackBitsOf<UpdateOnly>(), kCbUpdate);
    EXPECT_EQ(CallbackBitsOf<Component>(), 0u);
}

}  // namespace
}  // namespace gh
