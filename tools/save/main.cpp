// gravelhaul-save: shows, decodes and encodes the save record for players and support.
// Output is written only once the whole answer is known, so bad input writes nothing.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/quoted.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"

namespace {

constexpr const char* kUsage =
    "usage: gravelhaul-save show [--data-dir DIR]   print the record stored in a data folder\n"
    "       gravelhaul-save decode                  stored value on stdin -> record\n"
    "       gravelhaul-save encode                  XML record on stdin -> stored value\n";

struct Failure {
    std::string line;
};

std::string ReadStdin() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

std::string Trim(std::string s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.back())) s.pop_back();
    size_t start = 0;
    while (start < s.size() && space(s[start])) ++start;
    return s.substr(start);
}

// The record as the game reads it, in the stored XML form.
std::string Decode(const std::string& stored) {
    if (stored.empty()) throw Failure{"the stored value is empty"};
    try {
        return gh::Helper::Serialize(gh::Helper::Deserialize(gh::Helper::Decrypt(stored))) + "\n";
    } catch (const gh::SaveFormatError& e) {
        throw Failure{std::string("cannot read the record: ") + e.what()};
    }
}

std::string Show(const std::vector<std::string>& args) {
    std::string dir = gh::DefaultDataDir();
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i].rfind("--data-dir=", 0) == 0)
            dir = args[i].substr(11);
        else
            throw Failure{"unknown argument for show: " + gh::Quoted(args[i])};
    }
    gh::PrefsOpenResult opened = gh::ReadPrefsSnapshot(dir);
    if (!opened.store)
        throw Failure{opened.messages.empty() ? "cannot read the store in " + gh::Escaped(dir)
                                              : gh::Escaped(opened.messages.front(), 4096)};
    gh::PrefsStore& prefs = *opened.store;
    if (!prefs.HasKey(gh::prefkeys::kSave)) throw Failure{"no save record in " + gh::Escaped(dir)};
    if (prefs.KindOf(gh::prefkeys::kSave) != gh::PrefsKind::kString)
        throw Failure{"the save record in " + gh::Escaped(dir) + " is not text"};
    return Decode(prefs.GetString(gh::prefkeys::kSave));
}

std::string Encode() {
    std::string xml = ReadStdin();
    if (Trim(xml).empty()) throw Failure{"the input is empty"};
    try {
        return gh::Helper::Encrypt(gh::Helper::Serialize(gh::Helper::Deserialize(xml)));
    } catch (const gh::SaveFormatError& e) {
        throw Failure{std::string("cannot read the record: ") + e.what()};
    }
}

std::string Run(const std::vector<std::string>& args) {
    if (args.empty()) throw Failure{"no command given (show, decode or encode)"};
    const std::string& command = args[0];
    if (command == "show") return Show(args);
    if (args.size() > 1)
        throw Failure{"unknown argument for " + gh::Quoted(command) + ": " + gh::Quoted(args[1])};
    if (command == "decode") return Decode(Trim(ReadStdin()));
    if (command == "encode") return Encode();
    throw Failure{"unknown command: " + gh::Quoted(command)};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        std::string out = Run(args);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const Failure& f) {
        std::fprintf(stderr, "gravelhaul-save: %s\n", f.line.c_str());
        return 2;
    }
}
