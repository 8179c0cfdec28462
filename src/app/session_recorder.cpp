/*
 * Writes input callbacks and frame steps as lines of text in the order they are called, which is
 * the order a replay reads them back in. Open comes first, then Attach makes the recorder the
 * input system's observer, so events add lines by themselves while Frame, Axis, Drive and State
 * are called by the session. Close detaches before it closes the stream.
 */
#include "app/session_recorder.h"

#include <cstdio>

#include "app/session_script.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace gh {
namespace {

// Shortest text that reads back as the same float.
std::string Float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Positions divided by the pixels a unit takes: every digit, so that multiplying back gives
// the very same float pixel.
std::string Units(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

bool SessionRecorder::Open(const std::string& path, const std::string& scene,
                           std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the recording";
        return false;
    }
    Line("# A recorded session: play it with gravelhaul --replay FILE");
    if (!scene.empty()) Line("scene " + scene);
    return true;
}

void SessionRecorder::Attach(Engine& engine) {
    engine_ = &engine;
    input_ = engine.system<Input>();
    if (input_) input_->observer = this;
}

void SessionRecorder::Detach() {
    // Clears the slot only while it still holds this recorder, so an observer set later stays.
    // Nulling input_ then makes a second call do nothing.
    if (input_ && input_->observer == this) input_->observer = nullptr;
    input_ = nullptr;
}

double SessionRecorder::UnitsPerPixel() const {
    // With a window 1440 pixels high the factor is 0.5, so a touch at y 300 is written as 150, and
    // a replay in the same window multiplies it by 2 again. Without a UI system pixels are written
    // as they are.
    const UiSystem* ui = engine_ ? engine_->system<UiSystem>() : nullptr;
    return ui ? 720.0 / ui->screenSize().y : 1.0;
}

void SessionRecorder::Line(const std::string& text) { out_ << text << '\n'; }

void SessionRecorder::Frame(int64_t number, float seconds) {
    Line("frame " + std::to_string(number) + " " + Float(seconds));
}

void SessionRecorder::Axis(const std::string& axis, float value) {
    Line("axis " + axis + " " + Float(value));
}

void SessionRecorder::Drive(const std::string& object) {
    Line(object.empty() ? std::string("drive-stop") : "drive-start " + object);
}

void SessionRecorder::State(const std::string& file) { Line("state " + file); }

bool SessionRecorder::Close() {
    Detach();
    if (!out_.is_open()) return true;
    // Flushing before the test lets an error in the buffered text show in the result.
    out_.flush();
    const bool ok = static_cast<bool>(out_);
    out_.close();
    return ok;
}

void SessionRecorder::OnKey(Key key, bool down) {
    Line("key " + std::string(KeyWord(uint8_t(key))) + (down ? " down" : " up"));
}

void SessionRecorder::OnPointer(PointerInput::Kind kind, int64_t id, glm::vec2 px) {
    const char* phase = kind == PointerInput::Kind::Down ? "down"
                        : kind == PointerInput::Kind::Up ? "up"
                                                         : "move";
    const double k = UnitsPerPixel();
    // The parser takes the word mouse or an id of 0 or more, hence the special case.
    Line("touch " + (id == kMousePointer ? std::string("mouse") : std::to_string(id)) + " " +
         phase + " " + Units(px.x * k) + " " + Units(px.y * k));
}

void SessionRecorder::OnMouseMotion(glm::vec2 d) {
    const double k = UnitsPerPixel();
    Line("mouse " + Units(d.x * k) + " " + Units(d.y * k));
}

// Scroll steps are not pixels, so they are not scaled.
void SessionRecorder::OnScroll(glm::vec2 s) { Line("scroll " + Float(s.x) + " " + Float(s.y)); }

void SessionRecorder::OnPadAxis(PadAxis axis, float value) {
    Line("pad-axis " + std::string(PadAxisWord(uint8_t(axis))) + " " + Float(value));
}

void SessionRecorder::OnPadButton(PadButton button, bool down) {
    Line("pad-button " + std::string(PadButtonWord(uint8_t(button))) + (down ? " down" : " up"));
}

void SessionRecorder::OnReleaseAll() { Line("release-all"); }

}  // namespace gh
