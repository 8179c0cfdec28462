#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gh::layers {

/// The layers, lowest first: a file may include its own layer and those below it.
enum class Layer { kEngine, kGame, kScenes, kApp };

/// A library and the folders whose files may include its headers. A folder under src/
/// ("src/engine/physics") also holds its tests ("tests/engine/physics").
struct Library {
    std::string_view name;
    std::vector<std::string_view> headers;  ///< header names or folders ("AL/"), by prefix
    std::vector<std::string_view> folders;  ///< empty: every folder
};

/// The table in the README's layout section.
const std::vector<Library>& Libraries();

/// One include that breaks a rule, where it is and why.
struct IncludeFault {
    std::string file;  ///< relative to the checked tree
    int line = 0;
    std::string include;  ///< as written, with its quotes or brackets
    std::string why;
};

/// The faults of one file, given its path in the tree ("src/game/vehicle/x.cpp") and text.
std::vector<IncludeFault> CheckFile(const std::string& path, std::string_view text);

/// The faults of every source file under src/, tests/, bench/ and tools/ of `root`.
std::vector<IncludeFault> CheckTree(const std::string& root);

}  // namespace gh::layers
