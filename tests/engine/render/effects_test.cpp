/*
 * Steps particle and trail components through simulated time in a running engine and checks what
 * they hold afterwards. A test takes an object from the emptied scene, gives it one component,
 * changes its settings, then lets frames run so the component can act on them. Trail meshes are
 * read after a frame has run, since points can also be added by hand between frames.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "support/test_engine.h"

namespace gh {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { test.EmptyScene(); }
    GameObject& Object() { return test.scene().CreateObject("Wheel"); }
    TestEngine test;
};

TEST_F(EffectsTest, SmokeEmitsAtItsRateAgesAndStaysUnderItsCap) {
    GameObject& o = Object();
    o.transform().localPosition = {3, 0, 0};
    auto& pe = o.AddComponent<ParticleEmitter>();
    pe.rate = 30;
    pe.lifetime = 1.0f;
    pe.emitting = true;
    test.Seconds(0.5f);
    // 30 a second for 0.5 s makes 15; one either way allows for where the frame steps fall.
    EXPECT_NEAR(static_cast<int>(pe.particles().size()), 15, 1);
    for (const auto& p : pe.particles()) EXPECT_NEAR(p.position.x, 3.0f, 1.0f);
    pe.emitting = false;
    test.Seconds(1.3f);  // longer than the longest life (lifetime x 1.2)
    EXPECT_TRUE(pe.particles().empty());
    // Puffs stay where they were made while the wheel moves on.
    pe.EmitAt({0, 0, 0}, 1);
    o.transform().localPosition = {50, 0, 0};
    test.Frames(1);
    EXPECT_LT(std::abs(pe.particles()[0].position.x), 2.0f);
    pe.maxParticles = 5;
    pe.Emit(20);
    EXPECT_EQ(pe.particles().size(), 5u);
    // Paused: nothing moves, nothing is born or dies.
    pe.emitting = true;
    // Plain auto copies the list, so the checks below compare with the state before the pause, not
    // with the live particles.
    auto before = pe.particles();
    test.engine().setTimeScale(0.0f);
    test.Seconds(3.0f);
    ASSERT_EQ(pe.particles().size(), before.size());
    EXPECT_EQ(pe.particles()[0].position, before[0].position);
}

TEST_F(EffectsTest, SmokeGrowsAndFades) {
    auto& pe = Object().AddComponent<ParticleEmitter>();
    // These two differ only in their third value, 0.5 against 1.9, so nothing else can explain a
    // different size or alpha.
    ParticleEmitter::Particle young{{}, {}, 0.5f, 2.0f, 0.0f}, old{{}, {}, 1.9f, 2.0f, 0.0f};
    EXPECT_LT(pe.sizeOf(young), pe.sizeOf(old));
    EXPECT_GT(pe.colorOf(young).a, pe.colorOf(old).a);
    ParticleEmitter::Particle newborn{{}, {}, 0.0f, 2.0f, 0.0f};
    EXPECT_EQ(pe.colorOf(newborn).a, 0.0f) << "fades in rather than popping";
}

TEST_F(EffectsTest, SkidTrailGrowsEndsAndFades) {
    GameObject& o = Object();
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.lifetime = 2.0f;
    trail.minVertexDistance = 0.25f;
    trail.emitting = true;
    // Steps of 0.5 exceed minVertexDistance, so every frame lays a point: 10 points, 9 segments,
    // two triangles a segment.
    for (int i = 0; i < 10; ++i) {
        o.transform().localPosition = {0, 0, i * 0.5f};
        test.Frames(1);
    }
    EXPECT_TRUE(trail.running());
    EXPECT_EQ(trail.pointCount(), 10u);
    EXPECT_EQ(trail.mesh()->triangleCount(), 9u * 2u);
    EXPECT_TRUE(trail.mesh()->valid());
    for (const auto& n : trail.mesh()->normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    // Standing still adds nothing.
    test.Frames(3);
    EXPECT_EQ(trail.pointCount(), 10u);

    trail.EndTrail();
    trail.emitting = false;
    EXPECT_FALSE(trail.running());
    // One new segment adds 2 triangles to the old 18. Had it joined the first strip, 12 points
    // would give 22.
    trail.AddPoint({5, 0, 0});
    trail.AddPoint({5, 0, 1});
    test.Frames(1);
    EXPECT_EQ(trail.mesh()->triangleCount(), 9u * 2u + 2u) << "no strip bridges the two";
    // The old ribbon has faded from its far end first, then is gone.
    test.Seconds(1.5f);
    const auto& cols = trail.mesh()->colors;
    EXPECT_LT(cols.front().a, cols.back().a);
    // 1.5 s and 1.0 s together pass the 2 s lifetime, so even the points added last have expired.
    test.Seconds(1.0f);
    EXPECT_EQ(trail.pointCount(), 0u);
    EXPECT_EQ(trail.mesh()->triangleCount(), 0u);
}

TEST_F(EffectsTest, TrailKeepsItsNewestPointsPastTheCap) {
    auto& trail = Object().AddComponent<TrailRenderer>();
    trail.maxPoints = 8;
    // z runs from 0 to 19, so the newest eight points span 12 to 19.
    for (int i = 0; i < 20; ++i) trail.AddPoint({0, 0, float(i)});
    EXPECT_EQ(trail.pointCount(), 8u);
    test.Frames(1);
    EXPECT_FLOAT_EQ(trail.mesh()->bounds().max.z, 19.0f);
    EXPECT_FLOAT_EQ(trail.mesh()->bounds().min.z, 12.0f);
}

}  // namespace
}  // namespace gh
