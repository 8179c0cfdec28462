#include "app/run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/check_scenes.h"
#include "app/options.h"

namespace gh {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options = ParseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "gravelhaul: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.checkScenes) return RunCheckScenes(options);
    std::fprintf(stderr, "gravelhaul: nothing to run yet\n");
    return 1;
}

}  // namespace gh
