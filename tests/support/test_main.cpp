// The engine's test programs: the engine alone, with no game layer above it.
#include "support/test_run.h"

int main(int argc, char** argv) {
    return gh::RunTests(argc, argv);
}
