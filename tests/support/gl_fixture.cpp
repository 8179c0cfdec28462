/*
 * Opens one offscreen window per test suite and gives each test a new engine that draws through
 * it. SetUp skips before building the engine when the window or its context did not come up.
 * TearDown drops the engine while the platform still lives, and the platform goes after the
 * suite's last test.
 */
#include "support/gl_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"

namespace gh {

std::unique_ptr<Platform> GlTest::platform_;

std::unique_ptr<Platform> OpenOffscreenPlatform(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    PlatformConfig config;
    config.width = width;
    config.height = height;
    config.vsync = false;
    auto platform = std::make_unique<Platform>(config);
    // Follows the Platform's construction, since pinning finds only modules that are already
    // loaded.
    PinGlDrivers();
    return platform;
}

void GlTest::SetUpTestSuite() { platform_ = OpenOffscreenPlatform(kWidth, kHeight); }

void GlTest::TearDownTestSuite() { platform_.reset(); }

void GlTest::SetUp() {
    if (!platform_ || !platform_->ok())
        GTEST_SKIP() << "no GL context: " << (platform_ ? platform_->error() : "");
    test_ = std::make_unique<TestEngine>();
    platform_->Attach(test_->engine());
}

void GlTest::TearDown() { test_.reset(); }

ImageData GlTest::Frame() {
    platform_->PumpEvents(engine());
    engine().Frame(TestEngine::kFrame);
    // Read before Present, because a swap leaves the back buffer undefined.
    ImageData img = platform_->ReadPixels();
    platform_->Present();
    return img;
}

void GlTest::Keep(const ImageData& image, const std::string& name) {
    if (const char* dir = std::getenv("GH_SCREENSHOT_DIR"))
        WritePng(std::string(dir) + "/" + name + ".png", image);
}

void PinGlDrivers() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            return 0;
        },
        &paths);
    // RTLD_NODELETE is what keeps a module mapped after later closes; RTLD_NOLOAD stops this from
    // loading anything new.
    for (const auto& p : paths) dlopen(p.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

glm::ivec4 PixelAt(const ImageData& image, int x, int y) {
    // Four bytes a pixel, rows unpadded: at width 320, pixel (10, 2) starts at (2 * 320 + 10) * 4
    // = 2600.
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

size_t DistinctColours(const ImageData& image) {
    std::unordered_set<uint32_t> seen;
    // Alpha is left out of the key, so pixels that differ only there count as one colour.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        seen.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    return seen.size();
}

}  // namespace gh
