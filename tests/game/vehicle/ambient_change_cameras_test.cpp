/*
 * Checks that the camera switcher leaves one camera and its button on at a time, by reading six
 * objects' active flags as a string of ones and zeros. The fixture creates the objects and wires
 * them to the switcher before any frame runs, and the first test needs one frame before it reads
 * the starting state. The second test destroys a wired object and looks at the log instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/vehicle/camera_change_cameras.h"
#include "support/test_engine.h"

namespace gh {
namespace {

struct ChangeCamerasFixture : ::testing::Test {
    TestEngine test;
    Scene& scene = test.EmptyScene();
    std::array<GameObject*, 6> objects{};  // camera1, camera1Button, camera2, ...
    ChangeCameras& switcher = scene.CreateObject("Cameras").AddComponent<ChangeCameras>();

    void SetUp() override {
        const char* names[] = {"Far", "FarButton", "Near", "NearButton", "Cab", "CabButton"};
        for (int i = 0; i < 6; ++i) objects[i] = &scene.CreateObject(names[i]);
        switcher.camera1 = objects[0];
        switcher.camera1Button = objects[1];
        switcher.camera2 = objects[2];
        switcher.camera2Button = objects[3];
        switcher.camera3 = objects[4];
        switcher.camera3Button = objects[5];
    }
    // Characters follow the order of objects, two per camera, so "001100" means camera 2 and its
    // button are on.
    std::string Active() const {
        std::string s;
        for (GameObject* o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(ChangeCamerasFixture, ExactlyOneCameraAndItsButtonAreOn) {
    test.Frames(1);
    EXPECT_EQ(Active(), "110000");  // starts on camera 1, whatever the scene left on

    struct Step {
        std::vector<const char*> operations;
        const char* expected;
    };
    const Step steps[] = {
        {{"SetCamera2"}, "001100"},
        {{"SetCamera2", "SetCamera2"}, "001100"},  // twice is the same as once
        {{"SetCamera3"}, "000011"},
        {{"SetCamera3", "SetCamera1"}, "110000"},
        {{"SetCamera1", "SetCamera2", "SetCamera3", "SetCamera2"}, "001100"},
    };
    // The switcher is not reset between rows, so each row starts from the state the previous one
    // left.
    for (const Step& step : steps) {
        for (const char* op : step.operations) EXPECT_TRUE(switcher.CallOperation(op));
        EXPECT_EQ(Active(), step.expected) << step.operations.back();
    }
}

TEST_F(ChangeCamerasFixture, AMissingObjectIsReportedAndTheRestStillSwitch) {
    objects[3]->Destroy();
    test.Frames(1);
    // Clearing here makes the later count of one cover only what SetCamera2 logs.
    Log::ClearHistory();
    switcher.SetCamera2();
    EXPECT_TRUE(objects[2]->activeSelf());
    EXPECT_FALSE(objects[0]->activeSelf());
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_NE(Log::History()[0].find("Cameras"), std::string::npos);
}

}  // namespace
}  // namespace gh
