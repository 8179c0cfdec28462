#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/image_data.h"

namespace gh {

class Engine;

/// How the platform starts.
struct PlatformConfig {
    std::string title = "Gravelhaul";
    int width = 1280;   ///< window size in screen units
    int height = 720;
    /// No window, no GL context: PumpEvents and Present do nothing (tests, benchmarks).
    bool headless = false;
    bool vsync = true;
    bool fullscreen = false;
    /// With no DISPLAY or WAYLAND_DISPLAY (and no SDL_VIDEODRIVER chosen), draw offscreen.
    bool offscreenWithoutDisplay = true;
};

/// The SDL2 window with its GL ES 3.0 context, the event pump and presenting. Windowed and
/// headless runs share the same calls. Works under a display, under Xvfb, and with
/// SDL_VIDEODRIVER=offscreen (no display at all).
class Platform {
public:
    explicit Platform(const PlatformConfig& config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// False when the window or context could not be made; error() says why.
    bool ok() const;
    const std::string& error() const;
    bool headless() const;
    /// The GL renderer's name ("llvmpipe ..."), empty headless.
    std::string glRendererName() const;
    /// What made the GL context: "EGL", or the window system's own interface ("GLX" on
    /// X11); empty headless. With a software renderer it decides how frames reach the screen.
    std::string glContextInterface() const;

    /// Adds the renderer (with a context) and the web-address opener to the engine and sets
    /// engine.headless. Call once, before the first frame.
    void Attach(Engine& engine);
    /// Frame step 1: turns window, key, mouse, touch and gamepad events into engine input.
    /// Focus loss releases every held control. Going to the background and coming back are
    /// the engine's SetBackground; coming back with the GL context lost makes a new one. In
    /// the background it waits a little for events, since nothing is drawn.
    void PumpEvents(Engine& engine);
    /// Shows the drawn frame (nothing while the app is in the background).
    void Present();
    /// A phone system's life-cycle events, as SDL names them.
    enum class SystemEvent { kWillEnterBackground, kDidEnterBackground, kWillEnterForeground,
                             kDidEnterForeground };
    /// Puts `event` on SDL's event queue as the system would; the next PumpEvents handles it
    /// like any other (tests drive the life cycle through the real event path with it).
    static void PostSystemEvent(SystemEvent event);
    /// Replaces the GL context by a new one and has the renderer rebuild its GPU resources
    /// on it, as after the system destroyed the context. False (and error()) if no new
    /// context could be made; the renderer then draws nothing.
    bool RecreateGlContext(Engine& engine);
    /// Clears to a flat colour and presents: the bare frame of the benchmark.
    void PresentBare();
    /// Waits until the GPU has done everything asked of it (honest benchmark times).
    void Finish();
    /// The window asked to close (or the app was told to terminate).
    bool quitRequested() const;

    glm::ivec2 windowSize() const;    ///< screen units
    glm::ivec2 drawableSize() const;  ///< pixels (larger than the window on high-DPI screens)
    void setVsync(bool on);
    void setFullscreen(bool on);
    bool fullscreen() const;

    /// The frame drawn so far, rows top to bottom (empty headless). Call after the engine's
    /// frame and before Present: after a swap the back buffer holds nothing defined.
    ImageData ReadPixels() const;
    /// Writes ReadPixels() as a PNG; false (and a warning) on failure.
    bool SaveScreenshotPng(const std::string& path) const;

    /// Opens a web address in the system browser.
    static void OpenUrl(const std::string& url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Writes RGBA rows (top to bottom) as a PNG.
bool WritePng(const std::string& path, const ImageData& image);

}  // namespace gh
