#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/ground_detail.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace gh {
namespace {

std::set<std::tuple<int, int>> Spots(const Mesh& m) {
    std::set<std::tuple<int, int>> out;
    for (const glm::vec3& p : m.positions)
        if (p.y < 1e-3f) out.insert({int(std::lround(p.x * 10)), int(std::lround(p.z * 10))});
    return out;
}

// Tufts and stones lie round the camera at the high setting, only where the ground says
// they may, and stay where they are when the patch is laid again further on.
TEST(GroundDetail, ScattersRoundTheCameraWhereTheGroundAllowsAtTheHighSettingOnly) {
    TestEngine t;
    Scene& s = t.EmptyScene();
    GameObject& cam = s.CreateObject("Camera");
    cam.AddComponent<Camera>();
    GameObject& o = s.CreateObject("Detail");
    auto& r = o.AddComponent<MeshRenderer>(nullptr, MakeMaterial(glm::vec4(1.0f)));
    auto& detail = o.AddComponent<GroundDetail>();
    // Flat ground at y 0, with a road along z where nothing grows.
    detail.ground = [](float x, float) -> std::optional<float> {
        if (std::abs(x) < 3.0f) return std::nullopt;
        return 0.0f;
    };
    t.engine().quality.level = 1;
    t.Frames(1);
    ASSERT_NE(r.mesh, nullptr);
    EXPECT_GT(r.mesh->triangleCount(), 200u);
    for (const glm::vec3& p : r.mesh->positions) {
        EXPECT_LT(std::hypot(p.x, p.z), detail.radius + 1.0f);
        EXPECT_GT(std::abs(p.x), 2.5f) << "nothing on the road";
    }
    const auto before = Spots(*r.mesh);
    cam.transform().localPosition = {0.0f, 0.0f, 10.0f};
    t.Frames(1);
    const auto after = Spots(*r.mesh);
    int kept = 0;
    for (const auto& p : before) kept += after.count(p);
    EXPECT_GT(kept, static_cast<int>(before.size()) / 3) << "the shared part of the patch stays put";
    t.engine().quality.level = 0;
    t.Frames(1);
    EXPECT_FALSE(r.enabled()) << "nothing at the low setting";
}

}  // namespace
}  // namespace gh
