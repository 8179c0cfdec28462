#pragma once

namespace gh {

class Engine;

/// A service the engine drives at fixed points of the frame (input, UI, audio,
/// renderer). Systems are found by type through Engine::system<T>().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Frame step 1: platform events have been queued; dispatch them.
    virtual void BeginFrame(Engine& engine) {}
    /// After the scene switch of frame step 7 (new scene objects are live).
    virtual void AfterSceneSwitch(Engine& engine) {}
    /// Frame step 8: draw.
    virtual void Draw(Engine& engine) {}
    /// The platform lost focus or went to the background: release anything held.
    virtual void ReleaseAll(Engine& engine) {}
    /// The app went to the background (true) or came back (see Engine::SetBackground).
    virtual void SetBackground(Engine& engine, bool background) {}
};

}  // namespace gh
