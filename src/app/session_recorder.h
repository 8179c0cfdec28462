#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/input/input.h"

namespace gh {

class Engine;

/// Writes a run's input as a session script that --replay plays back: every event the
/// input system is handed (touch, mouse, keys, pad, focus and background), then a
/// `frame N SECONDS` line for each frame with its own time step. Positions are written in
/// canvas units of the 1280×720 layout, with every digit a float needs.
class SessionRecorder final : public InputObserver {
public:
    /// Opens `path` for writing and starts the script with the run's first scene (empty:
    /// the menu). False, with `error` set, when the file cannot be written.
    bool Open(const std::string& path, const std::string& scene, std::string& error);
    /// Starts observing the engine's input system.
    void Attach(Engine& engine);
    void Detach();

    /// After each frame: the frame's number and its time step.
    void Frame(int64_t number, float seconds);
    /// A script's axis line, as it was applied.
    void Axis(const std::string& axis, float value);
    /// The route driver set off for `object` (or let go, when empty) before the next frame.
    void Drive(const std::string& object);
    /// A script's state line, so that the replay writes the same file at the same frame.
    void State(const std::string& file);
    /// Writes what is buffered; false when writing failed.
    bool Close();

    void OnKey(Key key, bool down) override;
    void OnPointer(PointerInput::Kind kind, int64_t id, glm::vec2 px) override;
    void OnMouseMotion(glm::vec2 deltaPx) override;
    void OnScroll(glm::vec2 steps) override;
    void OnPadAxis(PadAxis axis, float value) override;
    void OnPadButton(PadButton button, bool down) override;
    void OnReleaseAll() override;

private:
    double UnitsPerPixel() const;
    void Line(const std::string& text);

    std::ofstream out_;
    Engine* engine_ = nullptr;
    Input* input_ = nullptr;
};

}  // namespace gh
