/*
 * Decides from include lines alone whether source files keep to the layer order and the library
 * table. CheckTree gathers source paths under a root, sorts them and hands each path with its text
 * to CheckFile. There the path fixes the highest layer the file may use; quoted includes are then
 * held against that layer, and bracketed ones against the folders listed for the matching library.
 * Paths are compared as text relative to the root with '/' separators, so callers of CheckFile
 * must pass them in that form.
 */
#include "layer_check/layer_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

namespace gh::layers {
namespace {

// Indexed by the value of Layer, so the order must match the enum: LayerNamed casts an index to a
// Layer and QuotedFault casts back.
constexpr std::string_view kLayerNames[] = {"engine", "game", "scenes", "app"};

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr clamps the count to the length of s, so a string shorter than the prefix just
    // compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

// A folder prefix matches whole path parts: "engine/ui" holds "engine/ui/x.h", not
// "engine/uix/x.h".
bool InFolder(std::string_view path, std::string_view folder) {
    return StartsWith(path, folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::optional<Layer> LayerNamed(std::string_view include) {
    // "game/state/x.h" matches at index 1 and gives kGame; a path outside the four folders gives
    // nullopt, which QuotedFault lets pass.
    for (size_t i = 0; i < std::size(kLayerNames); ++i)
        if (InFolder(include, kLayerNames[i])) return static_cast<Layer>(i);
    return std::nullopt;
}

// The highest layer a file may include. The engine's tests and the test support they use
// see the engine alone; every other test, benchmark and tool may drive the whole game.
std::optional<Layer> LayerOf(std::string_view path) {
    // Dropping the four characters of "src/" leaves the form an include has, so files and includes
    // share one lookup.
    if (StartsWith(path, "src/")) return LayerNamed(path.substr(4));
    // The narrower test folders must come before the general "tests/" case below, which would give
    // them kApp.
    if (InFolder(path, "tests/engine")) return Layer::kEngine;
    if (InFolder(path, "tests/support"))
        return InFolder(path, "tests/support/game") ? Layer::kApp : Layer::kEngine;
    if (StartsWith(path, "tests/") || StartsWith(path, "bench/") || StartsWith(path, "tools/"))
        return Layer::kApp;
    return std::nullopt;
}

const Library* LibraryOf(std::string_view header) {
    // The first matching entry wins. Headers match by plain prefix, not by whole path part as
    // folders do: "SDL" takes in both "SDL.h" and "SDL_image.h".
    for (const Library& lib : Libraries())
        for (std::string_view h : lib.headers)
            if (StartsWith(header, h)) return &lib;
    return nullptr;
}

std::string Joined(const std::vector<std::string_view>& folders) {
    std::string all;
    for (std::string_view f : folders) all += (all.empty() ? "" : ", ") + std::string(f);
    return all;
}

std::optional<std::string> QuotedFault(Layer layer, const std::string& include) {
    const std::filesystem::path p(include);
    // Compares whole path parts, so a name like "a..b.h" passes. This runs first because
    // "../scenes/x.h" starts with no layer name and would get through the check below.
    if (std::find(p.begin(), p.end(), "..") != p.end())
        return "reaches round the layers' include folders with '..'";
    const std::optional<Layer> target = LayerNamed(include);
    // A file in game (1) that includes "scenes/x.h" (2) is at fault, while "engine/x.h" (0) or its
    // own layer is fine.
    if (target && *target > layer)
        return "includes " + std::string(kLayerNames[static_cast<int>(*target)]) +
               "/ from below it: dependencies point app -> scenes -> game -> engine";
    return std::nullopt;
}

// A folder named under src/ also holds its tests: "src/engine/prefs" covers
// "tests/engine/prefs".
bool InLibraryFolder(std::string_view path, std::string_view folder) {
    return InFolder(path, folder) ||
           (StartsWith(folder, "src/") && InFolder(path, "tests/" + std::string(folder.substr(4))));
}

std::optional<std::string> LibraryFault(const std::string& path, const std::string& header) {
    const Library* lib = LibraryOf(header);
    // The null test must stay first. An empty folder list, as glm has, means the library may be
    // used anywhere.
    if (!lib || lib->folders.empty()) return std::nullopt;  // not a library's, or anyone's
    for (std::string_view folder : lib->folders)
        if (InLibraryFolder(path, folder)) return std::nullopt;
    return std::string(lib->name) + " belongs to " + Joined(lib->folders) + " alone";
}

}  // namespace

const std::vector<Library>& Libraries() {
    // Built once, on the first call, and kept until exit, so the Library pointers from LibraryOf
    // stay valid.
    static const std::vector<Library> table = {
        {"Bullet",
         {"bt", "BulletCollision/", "BulletDynamics/", "LinearMath/"},
         {"src/engine/physics"}},
        {"OpenGL ES",
         {"GLES", "EGL/", "KHR/", "GL/"},
         {"src/engine/render", "src/engine/ui", "src/engine/platform"}},
        {"SDL2", {"SDL"}, {"src/engine/render", "src/engine/ui", "src/engine/platform"}},
        {"OpenAL", {"AL/", "al.h", "alc.h", "alext.h", "efx"}, {"src/engine/audio"}},
        {"SQLite", {"sqlite3"}, {"src/engine/prefs"}},
        {"stb_image_write", {"stb/", "stb_"}, {"src/engine/platform"}},
        // The save benchmark times the bare cipher beside the save chain.
        {"OpenSSL", {"openssl/"}, {"src/game/state", "bench"}},
        {"pugixml", {"pugixml", "pugiconfig"}, {"src/game/state"}},
        {"nlohmann/json", {"nlohmann/"}, {"src/app"}},
        {"GoogleTest", {"gtest/", "gmock/"}, {"tests"}},
        {"Google Benchmark", {"benchmark/"}, {"bench"}},
        {"glm", {"glm/"}, {}},
    };
    return table;
}

std::vector<IncludeFault> CheckFile(const std::string& path, std::string_view text) {
    std::vector<IncludeFault> faults;
    const std::optional<Layer> layer = LayerOf(path);
    if (!layer) return faults;
    // Static because compiling a regex is costly and CheckFile runs once per source file. Group 1
    // holds the opening mark, group 2 the path between the marks.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::istringstream lines{std::string(text)};
    std::string line;
    // n advances in the loop header so that lines skipped by continue still count.
    for (int n = 1; std::getline(lines, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const bool quoted = m[1] == "\"";
        const std::string include = m[2];
        const std::optional<std::string> why =
            quoted ? QuotedFault(*layer, include) : LibraryFault(path, include);
        if (why)
            faults.push_back({path, n, quoted ? '"' + include + '"' : '<' + include + '>', *why});
    }
    return faults;
}

std::vector<IncludeFault> CheckTree(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<IncludeFault> faults;
    std::vector<std::string> files;
    for (const char* top : {"src", "tests", "bench", "tools"}) {
        if (!fs::is_directory(fs::path(root) / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / top)) {
            const std::string ext = entry.path().extension().string();
            // generic_string gives '/' on every platform, which the prefix tests in LayerOf and
            // InFolder rely on.
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp"))
                files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::ifstream in(fs::path(root) / file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        for (IncludeFault& f : CheckFile(file, text)) faults.push_back(std::move(f));
    }
    return faults;
}

}  // namespace gh::layers
