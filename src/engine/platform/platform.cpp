/*
 * Runs the SDL window, its GL ES context and the event queue behind Platform, with the state held
 * in Impl. The constructor opens everything or closes what was partly opened; Attach then gives
 * the engine a renderer sized to the drawable. Each PumpEvents drains the SDL queue through
 * HandleEvent, applies the cursor state the game asked for, and passes the current drawable size
 * to the renderer and the UI. Headless runs leave window and context null, which turns pumping,
 * presenting and reading pixels into no-ops.
 */
#include "engine/platform/platform.h"

#include <EGL/egl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input_bridge.h"
#include "engine/platform/sdl_keys.h"
#include "engine/render/gl/gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace gh {

// The context can be null while the window is open, after RecreateContext fails, so the two
// pointers are tested separately.
struct Platform::Impl {
    bool headless = false;
    bool ok = false;
    std::string error;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool sdlStarted = false;
    bool quit = false;
    // Set by either background event and cleared by SDL_APP_DIDENTERFOREGROUND. While it holds,
    // Present skips the swap and PumpEvents waits for events.
    bool background = false;
    // The wanted setting, kept so that a replacement context gets the same swap interval.
    bool vsync = true;
    bool fullscreen = false;
    // The cursor state last sent to SDL, so that ApplyCursor calls SDL only on a change.
    bool cursorLocked = false;
    bool cursorVisible = true;
    // Open controllers, keyed by joystick instance id because that is what removal events carry.
    // They are owned here and closed on removal or in Close.
    std::map<SDL_JoystickID, SDL_GameController*> pads;

    bool Open(const PlatformConfig& config);
    void Close();
    glm::vec2 MouseToPixels(int x, int y) const;
    void HandleEvent(Engine& engine, const SDL_Event& e);
    bool LifeCycleEvent(Engine& engine, const SDL_Event& e);
    bool KeyEvent(Engine& engine, const SDL_Event& e);
    bool PointerEvent(Engine& engine, const SDL_Event& e);
    bool PadEvent(Engine& engine, const SDL_Event& e);
    bool RecreateContext(Engine& engine);
    void ApplyVsync();
    void ApplyCursor(const Engine& engine);
};

namespace {

// Ids from zero up pass through unchanged; -1 becomes 2^40 + 1, so the result is positive.
int64_t FingerPointer(SDL_FingerID id) {
    // Finger ids are not negative in practice; keep clear of the mouse's id if one is.
    return id >= 0 ? static_cast<int64_t>(id) : (1ll << 40) - static_cast<int64_t>(id);
}

}  // namespace

// A fatal step sets error and returns at once, leaving the earlier steps in place; the constructor
// then calls Close to undo them.
bool Platform::Impl::Open(const PlatformConfig& config) {
    // The GL ES context comes from the window system's own interface where it can make one
    // (GLX on X11), else from EGL as on phones and offscreen. A software renderer presents
    // through GLX in shared memory, where EGL would send each frame's pixels down the X
    // socket: 4 ms a frame at 1280x720, 8-10 at 2400x1080. SDL_VIDEO_X11_FORCE_EGL=1 in the
    // environment still picks EGL. The phone's back button comes as a key.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Fingers arrive as fingers only; the mouse never pretends to be a finger or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#if defined(__linux__) && !defined(__ANDROID__)
    // A desktop without a display server (CI, a terminal) still renders, offscreen.
    if (config.offscreenWithoutDisplay && !std::getenv("SDL_VIDEODRIVER") &&
        !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("could not start the video system: ") + SDL_GetError();
        return false;
    }
    // Set before any later step can fail, so that Close knows SDL_Quit is due.
    sdlStarted = true;
    // Gamepads are optional: a failure here is logged and opening goes on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Write(std::string("no gamepad support: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // High DPI lets the drawable have more pixels than the window has screen units, which is why
    // mouse positions go through MouseToPixels.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, std::max(1, config.width),
                              std::max(1, config.height), flags);
    if (!window) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("could not make an OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    fullscreen = config.fullscreen;
    return true;
}

// Each step is guarded and the fields are reset, so this works on a headless or half-opened Impl
// and can run again in the destructor after a failed start. Controllers, context and window go
// before SDL_Quit, which shuts down the subsystems they belong to.
void Platform::Impl::Close() {
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    pads.clear();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    if (sdlStarted) SDL_Quit();
    sdlStarted = false;
}

// Headless counts as ok without touching SDL. A failed Open still leaves a constructed object,
// with ok() false and the reason in error().
Platform::Platform(const PlatformConfig& config) : impl_(std::make_unique<Impl>()) {
    impl_->headless = config.headless;
    if (config.headless) {
        impl_->ok = true;
        return;
    }
    impl_->ok = impl_->Open(config);
    if (!impl_->ok) {
        impl_->Close();
        return;
    }
    // Comes after Open because the swap interval applies to the current context.
    setVsync(config.vsync);
}

Platform::~Platform() { impl_->Close(); }

bool Platform::ok() const { return impl_->ok; }
const std::string& Platform::error() const { return impl_->error; }
bool Platform::headless() const { return impl_->headless; }

std::string Platform::glRendererName() const {
    if (!impl_->context) return {};
    // glGetString gives null when no context is current, and a std::string must not be built from
    // null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

std::string Platform::glContextInterface() const {
    if (!impl_->context) return {};
    // EGL knows only the contexts it made itself.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return "EGL";
    // With EGL ruled out, the video driver's name decides: x11 means GLX, another name is returned
    // as it is, and "native" covers a null name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11") return "GLX";
    return driver ? driver : "native";
}

void Platform::Attach(Engine& engine) {
    // A failed Open leaves no context, so the engine is marked headless then too.
    engine.headless = impl_->headless || !impl_->context;
    if (engine.headless) return;
    // OpenUrl is static, so the engine can keep it without depending on this Platform's lifetime.
    engine.openUrl = &Platform::OpenUrl;
    // A Renderer that was added earlier is kept and only gets its size.
    if (!engine.system<Renderer>()) engine.addSystem(std::make_unique<Renderer>());
    glm::ivec2 px = drawableSize();
    engine.system<Renderer>()->setTargetSize(px.x, px.y);
}

// SDL reports the mouse in window units, while input works in drawable pixels. With a window 1280
// wide and a drawable 2560 wide, x = 100 becomes 100 * 2560 / 1280 = 200. The max keeps a zero
// window size from dividing by zero.
glm::vec2 Platform::Impl::MouseToPixels(int x, int y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {x * static_cast<float>(dw) / std::max(ww, 1), y * static_cast<float>(dh) / std::max(wh, 1)};
}

// Runs after the queue is drained, so all events of one pump see the same cursorLocked, and a lock
// asked for by game code takes effect at the next pump.
void Platform::Impl::ApplyCursor(const Engine& engine) {
    bool locked = false, visible = true;
    input_bridge::CursorWishes(engine, &locked, &visible);
    if (locked != cursorLocked) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        cursorLocked = locked;
    }
    if (visible != cursorVisible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorVisible = visible;
    }
}

// Quitting, going to the background and back, and the window losing focus. False when `e` is none of these.
bool Platform::Impl::LifeCycleEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // The flag serves quitRequested(), while the engine is told directly.
            quit = true;
            engine.Quit();
            break;
        // Both events take this path, so one trip to the background can call SetBackground(true)
        // twice.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background = true;
            engine.SetBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            // A phone may have destroyed the context meanwhile: it can no longer be made
            // current, and everything drawn needs a new one.
            if (context && SDL_GL_MakeCurrent(window, context) != 0) {
                Log::Write(std::string("the GL context was lost (") + SDL_GetError() +
                           "); making a new one");
                RecreateContext(engine);
            }
            // Comes after the context check, so the engine hears of its return only once a lost
            // context has been dealt with.
            engine.SetBackground(false);
            break;
        case SDL_WINDOWEVENT:
            // After focus is lost the key releases go to another window, so held controls would
            // otherwise stay down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                engine.ReleaseAllInput();
            break;
        default:
            return false;
    }
    return true;
}

// The keyboard, and the full-screen toggle it carries. False when `e` is none of these.
bool Platform::Impl::KeyEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats key-down while a key is held. Dropping repeats gives one press per hold
            // and keeps a held F11 from flipping full screen back and forth.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            Key k = KeyFromSdl(e.key.keysym.scancode);
            if (down && (k == Key::F11 || (k == Key::Enter && (e.key.keysym.mod & KMOD_ALT)))) {
                fullscreen = !fullscreen;
                SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            // The toggling key is passed on as well, so game code still sees F11 or Enter.
            if (k != Key::Unknown) input_bridge::KeyEvent(engine, k, down);
            break;
        }
        default:
            return false;
    }
    return true;
}

// The mouse and the fingers, both as pointers in drawable pixels. False when `e` is none of these.
bool Platform::Impl::PointerEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events made from touches are skipped because the finger arrives through its
            // own events below. Only the left button acts as a pointer.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input_bridge::PointerDown(engine, kMousePointer, MouseToPixels(e.button.x, e.button.y));
            else
                input_bridge::PointerUp(engine, kMousePointer, MouseToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Relative motion needs just the window-to-drawable scale. Converting (1000, 1000) and
            // dividing by 1000 yields it: a drawable twice as wide as the window gives 2000 / 1000
            // = 2.
            glm::vec2 scale = MouseToPixels(1000, 1000) / 1000.0f;
            input_bridge::MouseMotion(engine, glm::vec2(e.motion.xrel, e.motion.yrel) * scale);
            // While the cursor is locked only the motion above is passed on, and the pointer stays
            // where it last was.
            if (!cursorLocked)
                input_bridge::PointerMove(engine, kMousePointer, MouseToPixels(e.motion.x, e.motion.y));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL marks natural scrolling as flipped; turning the sign back makes a positive step
            // mean the same direction on every setup.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input_bridge::Scroll(engine, glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 1, dh = 1;
            SDL_GL_GetDrawableSize(window, &dw, &dh);
            // Finger positions are fractions of the window, so they scale by the drawable size
            // directly: 0.5 across 2400 pixels is 1200.
            glm::vec2 px(e.tfinger.x * dw, e.tfinger.y * dh);
            int64_t id = FingerPointer(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                input_bridge::PointerDown(engine, id, px);
            else if (e.type == SDL_FINGERMOTION)
                input_bridge::PointerMove(engine, id, px);
            else
                input_bridge::PointerUp(engine, id, px);
            break;
        }
        default:
            return false;
    }
    return true;
}

// Gamepads coming, going, and their sticks and buttons. False when `e` is none of these.
bool Platform::Impl::PadEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        // Here cdevice.which is a device index, not an instance id, so the map key is read from
        // the opened controller.
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads.find(e.cdevice.which);
            if (it != pads.end()) {
                SDL_GameControllerClose(it->second);
                pads.erase(it);
                // A pad pulled out mid-turn must not leave the truck steering.
                engine.ReleaseAllInput();
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis axis;
            // The axis variable is written only when the call returns true, so it must not be read
            // after a failure.
            if (!PadAxisFromSdl(static_cast<SDL_GameControllerAxis>(e.caxis.axis), &axis)) break;
            // SDL's range is -32768 to 32767, so the lowest value divides to about -1.00003 and
            // the clamp brings it to -1.
            float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
            input_bridge::PadAxisEvent(engine, axis, v);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            if (PadButtonFromSdl(static_cast<SDL_GameControllerButton>(e.cbutton.button), &b))
                input_bridge::PadButtonEvent(engine, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default:
            return false;
    }
    return true;
}

// The handlers are tried in turn until one returns true, which it also does for an event it
// recognises but ignores, such as a key repeat. An event that none recognises is dropped.
void Platform::Impl::HandleEvent(Engine& engine, const SDL_Event& e) {
    if (LifeCycleEvent(engine, e) || KeyEvent(engine, e) || PointerEvent(engine, e)) return;
    PadEvent(engine, e);
}

// GL objects belong to their context, so ReleaseGpu runs before the old one is deleted and
// RebuildGpu only once the new one is current. On failure the renderer is left released and not
// rebuilt.
bool Platform::Impl::RecreateContext(Engine& engine) {
    Renderer* renderer = engine.system<Renderer>();
    if (renderer) renderer->ReleaseGpu();
    // EGL and GLX put off destroying a context that is still current, so it is detached before the
    // delete.
    SDL_GL_MakeCurrent(window, nullptr);
    if (context) SDL_GL_DeleteContext(context);
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        // ok() keeps its value from construction; this failure shows in the return value and
        // error().
        error = std::string("could not make a new OpenGL ES 3.0 context: ") + SDL_GetError();
        Log::Warn(error);
        return false;
    }
    // The new context starts with a default swap interval, so the stored wish is applied again.
    ApplyVsync();
    if (renderer) renderer->RebuildGpu();
    return true;
}

// SDL returns nonzero for -1 when the driver lacks adaptive vsync, and the code then falls through
// to 1. With vsync off the first attempt is skipped and the interval is 0.
void Platform::Impl::ApplyVsync() {
    if (!context) return;
    // Adaptive vsync where the driver has it, else plain vsync.
    if (vsync && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

// Only the type is filled in, since LifeCycleEvent reads nothing else for these events.
// SDL_PushEvent copies the event, so the local may go out of scope. No handler here acts on
// kWillEnterForeground; the return happens on kDidEnterForeground.
void Platform::PostSystemEvent(SystemEvent event) {
    SDL_Event e{};
    switch (event) {
        case SystemEvent::kWillEnterBackground: e.type = SDL_APP_WILLENTERBACKGROUND; break;
        case SystemEvent::kDidEnterBackground: e.type = SDL_APP_DIDENTERBACKGROUND; break;
        case SystemEvent::kWillEnterForeground: e.type = SDL_APP_WILLENTERFOREGROUND; break;
        case SystemEvent::kDidEnterForeground: e.type = SDL_APP_DIDENTERFOREGROUND; break;
    }
    SDL_PushEvent(&e);
}

// Without a window this returns false and leaves error() as it was.
bool Platform::RecreateGlContext(Engine& engine) {
    return impl_->window && impl_->RecreateContext(engine);
}

void Platform::PumpEvents(Engine& engine) {
    if (!impl_->window) return;
    // Nothing is drawn in the background: wait for the system's news instead of spinning.
    constexpr int kBackgroundWaitMs = 50;
    // Passing null leaves the arriving event in the queue, so the loop below still handles it. The
    // wait ends early when one arrives.
    if (impl_->background) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->HandleEvent(engine, e);
    impl_->ApplyCursor(engine);
    // Pointers are hit-tested in this frame's BeginFrame, before the UI is laid out again.
    glm::ivec2 px = drawableSize();
    if (auto* r = engine.system<Renderer>()) r->setTargetSize(px.x, px.y);
    if (auto* ui = engine.system<UiSystem>()) ui->setScreenSize(px.x, px.y);
}

void Platform::Present() {
    if (impl_->window && impl_->context && !impl_->background) SDL_GL_SwapWindow(impl_->window);
}

// Binds framebuffer 0 first, because a clear goes to whatever target was left bound. The binding,
// viewport and clear colour are not restored afterwards.
void Platform::PresentBare() {
    if (!impl_->window) return;
    glm::ivec2 px = drawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, px.x, px.y);
    glClearColor(0.2f, 0.2f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(impl_->window);
}

void Platform::Finish() {
    if (impl_->context) glFinish();
}

bool Platform::quitRequested() const { return impl_->quit; }

glm::ivec2 Platform::windowSize() const {
    // Stays (0, 0) without a window.
    glm::ivec2 s(0);
    if (impl_->window) SDL_GetWindowSize(impl_->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Platform::drawableSize() const {
    glm::ivec2 s(0);
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &s.x, &s.y);
    return s;
}

void Platform::setVsync(bool on) {
    impl_->vsync = on;
    impl_->ApplyVsync();
}

void Platform::setFullscreen(bool on) {
    // F11 and Alt+Enter flip the same flag, so this comparison also holds after the player has
    // toggled by key.
    if (!impl_->window || on == impl_->fullscreen) return;
    impl_->fullscreen = on;
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Platform::fullscreen() const { return impl_->fullscreen; }

// Leaves framebuffer 0 bound and the pack alignment at 1. An image with empty rgba means there was
// nothing to read.
ImageData Platform::ReadPixels() const {
    ImageData img;
    if (!impl_->context) return img;
    glm::ivec2 px = drawableSize();
    if (px.x <= 0 || px.y <= 0) return img;
    img.width = px.x;
    img.height = px.y;
    // The cast comes first so that the whole product is computed in size_t, not int.
    std::vector<uint8_t> raw(static_cast<size_t>(px.x) * px.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, which the row arithmetic below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, px.x, px.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL's rows run bottom to top.
    img.rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(px.x) * 4;
    // At a height of 720, output row 0 comes from raw row 719 and output row 719 from raw row 0.
    for (int y = 0; y < px.y; ++y)
        std::copy_n(&raw[(px.y - 1 - y) * row], row, &img.rgba[y * row]);
    // Drawing can leave any alpha in the framebuffer, which would show as transparency in a saved
    // PNG, so each pixel is made opaque.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

bool Platform::SaveScreenshotPng(const std::string& path) const {
    ImageData img = ReadPixels();
    if (img.rgba.empty()) {
        Log::Warn("screenshot " + path + ": nothing drawn (headless or no context)");
        return false;
    }
    return WritePng(path, img);
}

void Platform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warn("could not open " + url + ": " + SDL_GetError());
}

}  // namespace gh
