/*
 * Drops or drives boxes through a trigger zone and onto the ground, and checks which enter, exit
 * and hit events reach which objects, and in what order. EventLog components on several objects
 * append to one shared vector of strings, so comparing that vector checks the count, names and
 * order of events at once. Each test builds its scene, steps the physics and then reads the log or
 * the scene state.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "physics_fixture.h"

namespace gh::test {
namespace {

// Writes through a pointer it doesn't own, so the tests declare the vector before the fixture:
// locals are destroyed in reverse order, and the log outlives the components.
struct EventLog : Component {
    std::vector<std::string>* log;
    std::string name;
    Collision last;
    std::string lastTag;
    EventLog(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnTriggerEnter(Collider& o) override {
        log->push_back(name + " enter " + o.gameObject().name);
    }
    void OnTriggerExit(Collider& o) override {
        log->push_back(name + " exit " + o.gameObject().name);
    }
    void OnCollisionEnter(const Collision& c) override {
        log->push_back(name + " hit " + c.gameObject->name);
        last = c;
        // Takes the tag as text during the callback, so the test can compare it after the step.
        lastTag = c.tag();
    }
};

// A body whose collider sits on a child object, so both objects must hear the events.
GameObject& Mover(PhysicsFixture& f, std::vector<std::string>& log, const glm::vec3& pos,
                  bool kinematic) {
    GameObject& body = f.scene().CreateObject("Mover");
    body.transform().localPosition = pos;
    GameObject& part = f.scene().CreateObject("Part", &body);
    part.AddComponent<BoxCollider>();
    part.AddComponent<EventLog>(&log, "part");
    auto& rb = body.AddComponent<RigidBody>();
    rb.setKinematic(kinematic);
    body.AddComponent<EventLog>(&log, "mover");
    return body;
}

TEST(Triggers, EnterAndExitOncePerPairForDynamicAndKinematicBodies) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        std::vector<std::string> log;
        PhysicsFixture f;
        f.Box("Zone", {0, 0, 0}, {4, 4, 4}, 0.0f, true).AddComponent<EventLog>(&log, "zone");
        // A static solid overlapping the zone: static against static reports nothing, and
        // the kinematic mover passes through it without a contact.
        f.Box("Wall", {1.6f, 0, 0}, {1, 6, 1}, 0.0f).AddComponent<EventLog>(&log, "wall");
        // The kinematic mover goes from x = -8 to 7 in 150 steps of 0.1, right across the zone's
        // span of -2 to 2. The dynamic one starts above the zone and falls through it.
        GameObject& m =
            Mover(f, log, kinematic ? glm::vec3(-8, 0, 0) : glm::vec3(0, 6, 0), kinematic);
        for (int i = 0; i < 150; ++i) {
            if (kinematic) m.transform().localPosition.x += 0.1f;
            f.Steps(1);
        }
        // The zone hears first, then the collider's own object, then the body's. Comparing the
        // whole list also proves that the wall logged nothing.
        EXPECT_EQ(
            log, (std::vector<std::string>{"zone enter Part", "part enter Zone", "mover enter Zone",
                                           "zone exit Part", "part exit Zone", "mover exit Zone"}));
    }
}

TEST(Triggers, LeavingByDeactivationOrDestructionFiresNoExit) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        std::vector<std::string> log;
        PhysicsFixture f;
        f.Box("Zone", {0, 0, 0}, {4, 4, 4}, 0.0f, true).AddComponent<EventLog>(&log, "zone");
        // Kinematic, so gravity can't carry it out of the zone and cause a real exit.
        GameObject& m = Mover(f, log, {0, 0, 0}, true);
        f.Steps(5);
        ASSERT_EQ(log.size(), 3u);
        if (destroy)
            m.Destroy();
        else
            m.SetActive(false);
        f.Steps(5);
        EXPECT_EQ(log.size(), 3u) << log.back();
        // Reactivating inside the zone counts as a fresh entry: three more events, six in all.
        if (!destroy) {
            m.SetActive(true);
            f.Steps(2);
            EXPECT_EQ(log.size(), 6u);
            EXPECT_EQ(log.back(), "mover enter Zone");
        }
    }
}

TEST(Triggers, HandlerThatDestroysTheOtherSideIsSafe) {
    struct Collector : Component {
        // The collider sits on the child, so the handler goes through the attached body to destroy
        // the whole mover while events are being delivered.
        void OnTriggerEnter(Collider& o) override { o.attachedRigidbody()->gameObject().Destroy(); }
    };
    std::vector<std::string> log;
    PhysicsFixture f;
    f.Box("Zone", {0, 0, 0}, {4, 4, 4}, 0.0f, true).AddComponent<Collector>();
    for (int i = 0; i < 3; ++i) Mover(f, log, {0.5f * i, 0, 0}, true);
    f.Steps(3);
    EXPECT_EQ(f.scene().Find("Mover"), nullptr);
    EXPECT_EQ(f.world().bodyCount(), 0u);
}

TEST(Collisions, BeginOnceWithTheOtherObjectAndItsTag) {
    std::vector<std::string> log;
    PhysicsFixture f;
    f.Ground().gameObject().AddComponent<EventLog>(&log, "ground");
    GameObject& box = f.Box("Crate", {0, 3, 0}, {1, 1, 1}, 50.0f);
    auto& crate = box.AddComponent<EventLog>(&log, "crate");
    f.Seconds(3);
    EXPECT_EQ(log, (std::vector<std::string>{"ground hit Crate", "crate hit Ground"}));
    EXPECT_EQ(crate.lastTag, "Terrain");
    EXPECT_EQ(crate.last.rigidbody, nullptr);
    // The normal points up, from the ground towards the crate that receives the event.
    EXPECT_NEAR(crate.last.normal.y, 1.0f, 0.01f);
    EXPECT_NEAR(crate.last.point.y, 0.0f, 0.1f);  // first seen a little inside
    // Measured before the solver stopped it: about sqrt(2 g 2.5).
    EXPECT_LT(crate.last.relativeVelocity.y, -5.0f);
}

TEST(Collisions, GroupsKeepPairsApart) {
    std::vector<std::string> log;
    PhysicsFixture f;
    f.Ground().gameObject().AddComponent<EventLog>(&log, "ground");
    GameObject& box = f.Box("Ghost", {0, 2, 0}, {1, 1, 1}, 50.0f);
    // The mask ~1u clears only bit 0, the ground's group.
    box.GetComponent<BoxCollider>()->setCollisionFilter(2u, ~1u);  // ground is group 1
    f.Seconds(1);
    EXPECT_TRUE(log.empty());
    // A second of free fall covers about 4.9 m, taking the centre from 2 to about -2.9; resting on
    // the ground it would stay near 0.5.
    EXPECT_LT(box.transform().position().y, -1.0f);  // fell through
}

}  // namespace
}  // namespace gh::test
