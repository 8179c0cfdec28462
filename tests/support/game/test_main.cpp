// The test programs of the layers above the engine: every test engine puts the game's
// process-wide state back and can load the game's scenes.
#include "game/process_state.h"
#include "scenes/scene_list.h"
#include "support/test_engine.h"
#include "support/test_run.h"

int main(int argc, char** argv) {
    gh::TestEngine::SetLayers({&gh::ResetProcessState, &gh::RegisterScenes});
    return gh::RunTests(argc, argv);
}
