#pragma once

namespace gh {

class Engine;

/// Adds the services every run has, windowed or headless, in the order the frame drives
/// them: input first (it feeds the UI), then the UI, then audio. The platform adds the
/// renderer when there is a window.
void InstallGameSystems(Engine& engine);

}  // namespace gh
