// gravelhaul-layer-check: fails when an include goes against the layers or a library header
// sits outside the folders that may use that library. The tests run it on the source tree.
#include <cstdio>

#include "layer_check/layer_rules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gravelhaul-layer-check SOURCE_TREE\n");
        return 2;
    }
    const auto faults = gh::layers::CheckTree(argv[1]);
    for (const auto& f : faults)
        std::printf("%s:%d: #include %s: %s\n", f.file.c_str(), f.line, f.include.c_str(),
                    f.why.c_str());
    if (!faults.empty()) return 1;
    std::printf("includes keep to the layers\n");
    return 0;
}
