#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/frame_benchmark.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/child_process.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

TEST(PlatformHeadless, HasNoWindowAndEveryCallIsHarmless) {
    PlatformConfig config;
    config.headless = true;
    Platform p(config);
    EXPECT_TRUE(p.ok());
    EXPECT_TRUE(p.headless());
    TestEngine test;
    test.engine().headless = false;
    p.Attach(test.engine());
    EXPECT_TRUE(test.engine().headless);
    EXPECT_EQ(test.engine().system<Renderer>(), nullptr);
    test.EmptyScene();
    p.PumpEvents(test.engine());
    test.Frames(1);
    p.Present();
    p.PresentBare();
    EXPECT_EQ(p.drawableSize(), glm::ivec2(0));
    EXPECT_TRUE(p.ReadPixels().rgba.empty());
    EXPECT_FALSE(p.SaveScreenshotPng("/nonexistent/never.png"));
    EXPECT_FALSE(p.quitRequested());
}

TEST(FrameTimes, MedianAndNearestRankPercentile) {
    std::vector<double> ms;
    for (int i = 100; i >= 1; --i) ms.push_back(i);
    FrameTimes t = SummarizeFrameTimes(ms);
    EXPECT_EQ(t.frames, 100);
    EXPECT_DOUBLE_EQ(t.medianMs, 50.5);
    EXPECT_DOUBLE_EQ(t.p99Ms, 99.0);
    EXPECT_DOUBLE_EQ(SummarizeFrameTimes({3, 1, 2}).medianMs, 2.0);
    EXPECT_DOUBLE_EQ(SummarizeFrameTimes({7}).p99Ms, 7.0);
    EXPECT_EQ(SummarizeFrameTimes({}).frames, 0);
}

// Counts how often the engine asks its systems to let go of held input.
class ReleaseCounter : public EngineSystem {
public:
    void ReleaseAll(Engine&) override { ++releases; }
    int releases = 0;
};

class PlatformWindowTest : public GlTest {
protected:
    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
};

TEST_F(PlatformWindowTest, FocusLossAndBackgroundReleaseInputAndQuitIsReported) {
    auto& counter = engine().addSystem(std::make_unique<ReleaseCounter>());
    test().EmptyScene();
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_APP_DIDENTERBACKGROUND);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    platform().PumpEvents(engine());
    EXPECT_EQ(counter.releases, 3);
    EXPECT_FALSE(engine().quitRequested());
    Push(SDL_QUIT);
    platform().PumpEvents(engine());
    EXPECT_TRUE(platform().quitRequested());
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(PlatformWindowTest, KeysFingersAndTheMouseReachTheInputSystem) {
    Input& input = engine().addSystem(std::make_unique<Input>());
    test().EmptyScene();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    SDL_PushEvent(&key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    SDL_PushEvent(&finger);
    // Mouse events that SDL makes up from touches are not a second pointer.
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&fake);
    platform().PumpEvents(engine());
    engine().Frame(TestEngine::kFrame);
    EXPECT_TRUE(input.GetKey(Key::W));
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 7);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(kWidth * 0.25f, kHeight * 0.5f));
    // Losing focus lets go of the key and the finger.
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    platform().PumpEvents(engine());
    engine().Frame(TestEngine::kFrame);
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(PlatformWindowTest, SizesScreenshotsAndTheBenchmark) {
    EXPECT_FALSE(engine().headless);
    EXPECT_TRUE(static_cast<bool>(engine().openUrl));
    EXPECT_EQ(platform().windowSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(platform().drawableSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_NE(platform().glRendererName(), "");
    EXPECT_EQ(platform().glContextInterface(), "EGL");  // the offscreen driver has no other
    test().EmptyScene();
    platform().PumpEvents(engine());
    engine().Frame(TestEngine::kFrame);
    auto dir = std::filesystem::temp_directory_path() / ("gh_shot_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(platform().SaveScreenshotPng(path));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    EXPECT_FALSE(platform().SaveScreenshotPng((dir / "missing" / "x.png").string()));
    std::filesystem::remove_all(dir);
    platform().Present();

    int frames = 0;
    FrameBenchmark b = RunFrameBenchmark(platform(), 5, [&] { ++frames; platform().Present(); }, 2);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(b.scene.frames, 5);
    EXPECT_EQ(b.bare.frames, 5);
    EXPECT_GE(b.bare.medianMs, 0.0);
}

// An X server of the test's own, on a display it picks; display() is empty if none started.
class OwnXServer {
public:
    OwnXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = StartChild([&] {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            // No reset when the last client goes: the next window, opened right after the
            // first closes, would otherwise find the server away while it starts over.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        });
        close(fds[1]);
        // The server writes its display's number once it takes connections; the pipe closes
        // without one if it could not start.
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~OwnXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Sets an environment variable for one scope (unsets it for nullopt).
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<std::string>& v) {
        if (v) setenv(name_, v->c_str(), 1);
        else unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

// On an X server the context comes through GLX, whose presents a software renderer makes in
// shared memory (EGL's go down the socket, several milliseconds a frame), and through EGL
// only when asked. Either way the window draws, presents and survives a new context, as a
// phone's coming back from the background asks.
TEST(PlatformOnX11, TheContextComesThroughGlxUnlessEglIsAskedFor) {
    OwnXServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ScopedEnv display("DISPLAY", x.display()), driver("SDL_VIDEODRIVER", "x11");
    for (bool askEgl : {false, true}) {
        ScopedEnv egl("SDL_VIDEO_X11_FORCE_EGL", askEgl ? std::optional<std::string>("1")
                                                        : std::nullopt);
        PlatformConfig config;
        config.width = 64;
        config.height = 48;
        config.vsync = false;
        Platform p(config);
        PinGlDrivers();
        ASSERT_TRUE(p.ok()) << p.error();
        EXPECT_EQ(p.glContextInterface(), askEgl ? "EGL" : "GLX");
        p.PresentBare();
        TestEngine test;
        p.Attach(test.engine());
        Camera& cam = test.EmptyScene().CreateObject("Camera").AddComponent<Camera>();
        cam.clearToSky = false;
        cam.clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
        // The pixel in the middle of the frame, drawn and read before the present.
        auto middle = [&] {
            p.PumpEvents(test.engine());
            test.Frames(1);
            const ImageData shot = p.ReadPixels();
            p.Present();
            EXPECT_EQ(shot.rgba.size(), 64u * 48u * 4u);
            const size_t at = (24u * 64u + 32u) * 4u;
            if (shot.rgba.size() <= at) return glm::ivec3(-1);
            return glm::ivec3(shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]);
        };
        EXPECT_EQ(middle(), glm::ivec3(255, 0, 0));
        ASSERT_TRUE(p.RecreateGlContext(test.engine())) << p.error();
        EXPECT_EQ(p.glContextInterface(), askEgl ? "EGL" : "GLX");
        EXPECT_EQ(middle(), glm::ivec3(255, 0, 0));
    }
}

}  // namespace
}  // namespace gh
