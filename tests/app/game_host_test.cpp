#include "app/game_host.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "support/gl_fixture.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

// A run in a window plays through the sound device (the tests' silent one); a headless run
// never opens one.
TEST(GameHost, AWindowedRunHasTheSoundDevice) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (bool headless : {false, true}) {
        TempFolder folder;
        Options o;
        o.headless = headless;
        o.dataDir = folder.path();
        o.width = 320;
        o.height = 180;
        GameHost host;
        ASSERT_EQ(host.Open(o, "Menu"), 0);
        PinGlDrivers();
        if (!headless && host.engine().headless) GTEST_SKIP() << "no GL context here";
        EXPECT_EQ(host.engine().system<AudioSystem>()->hasDevice(), !headless);
    }
}

}  // namespace
}  // namespace gh
