#include "support/test_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Sanitizer settings live here rather than in the test runner's environment, so a test
// program run by hand behaves as it does under CTest. Leaks inside system libraries (the GL
// driver, SDL, OpenAL) are suppressed by name; ours never are. They sit beside RunTests so
// that every test program links them.
//
// GH_ASAN_OPTIONS comes from tests/CMakeLists.txt, which says why each option is there.
constexpr const char* kSanitizerOptions = GH_ASAN_OPTIONS;
extern "C" const char* __asan_default_options() {
    return kSanitizerOptions;
}
extern "C" const char* __lsan_default_options() {
#ifdef GH_LSAN_SUPPRESSIONS
    return "suppressions=" GH_LSAN_SUPPRESSIONS;
#else
    return "";
#endif
}

namespace gh {

int RunTests(int argc, char** argv) {
    // No sound card in CI: both audio stacks get their silent back-ends.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The software GL driver would keep compiled shaders in the user's cache folder, writing
    // them from a thread of its own that may still run at exit, where it crashes the leak
    // checker's stop-the-world (seen with several test programs starting at once on two
    // cores). Tests compile their few shaders afresh.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Its rasteriser threads (one a core) are still alive when the leak checker stops the
    // world at exit, which now and then crashes the checker after every test has passed.
    // Rasterising on the calling thread leaves nothing running; the small offscreen frames
    // of the tests take no longer, and parallel test programs no longer fight over cores.
    setenv("LP_NUM_THREADS", "0", 0);
    // The game and tools that tests start are built with the sanitizers too, without these
    // defaults of the test programs.
    setenv("ASAN_OPTIONS", kSanitizerOptions, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace gh
