#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/image_data.h"
#include "engine/platform/platform.h"
#include "support/test_engine.h"

namespace gh {

/// One offscreen window and GL context shared by a test suite (SDL_VIDEODRIVER=offscreen
/// unless the caller chose another driver). Tests skip when no context can be made.
class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A fresh headless-clocked engine drawing through the shared window.
    Engine& engine() { return test_->engine(); }
    TestEngine& test() { return *test_; }
    Platform& platform() { return *platform_; }
    /// Draws one frame and reads it back.
    ImageData Frame();
    /// Writes `image` to $GH_SCREENSHOT_DIR/name.png when that is set (for looking at).
    static void Keep(const ImageData& image, const std::string& name);

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

private:
    static std::unique_ptr<Platform> platform_;
    std::unique_ptr<TestEngine> test_;
};

/// An offscreen window and GL context of `width` x `height` (SDL_VIDEODRIVER=offscreen unless
/// the caller chose another driver), no vsync, with the GL drivers pinned for the leak
/// checker. Check ok() before use: it fails where no context can be made.
std::unique_ptr<Platform> OpenOffscreenPlatform(int width, int height);

/// Keeps the GL driver modules loaded until exit, so the leak checker can still name them
/// (and the suppressions file match them) after the last context is gone.
void PinGlDrivers();

/// Pixel (x, y) from the top left.
glm::ivec4 PixelAt(const ImageData& image, int x, int y);
/// Number of distinct colours (a blank frame has one).
size_t DistinctColours(const ImageData& image);

}  // namespace gh
