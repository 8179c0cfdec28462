#pragma once

namespace gh {

/// Sets up the environment every test program runs in (silent audio back-ends, no shader
/// disk cache, the leak checker's suppressions) and runs its tests.
int RunTests(int argc, char** argv);

}  // namespace gh
