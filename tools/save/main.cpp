// gravelhaul-save: shows, decodes and encodes the save record for players and support, and
// reads and edits the preference keys of a data folder through the store the game uses.
// Output is written only once the whole answer is known, so bad input writes nothing.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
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
    "       gravelhaul-save encode                  XML record on stdin -> stored value\n"
    "       gravelhaul-save keys [--data-dir DIR]   list the stored keys, one a line\n"
    "       gravelhaul-save get KEY [--data-dir DIR]        print a key's value\n"
    "       gravelhaul-save put KEY VALUE [--data-dir DIR]  store a whole number or a text\n"
    "       gravelhaul-save delete KEY [--data-dir DIR]     remove a key\n";

// Thrown to end a command: main prints the line to stderr and exits with the status. The default 2
// covers bad arguments and unreadable input; an absent key in Get and a locked folder in Edit use
// 1.
struct Failure {
    std::string line;
    int status = 2;
};

std::string ReadStdin() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// Strips blanks, tabs and line ends from both ends and keeps those inside. Input of nothing but
// such characters comes back empty, which Encode and Decode rely on to refuse it.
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
        // Passing the record through Deserialize and Serialize prints what the parser took from it
        // rather than the raw decrypted text. A format error becomes a Failure, the one type main
        // catches.
        return gh::Helper::Serialize(gh::Helper::Deserialize(gh::Helper::Decrypt(stored))) + "\n";
    } catch (const gh::SaveFormatError& e) {
        throw Failure{std::string("cannot read the record: ") + e.what()};
    }
}

// The data folder named after the command's own `words` arguments, or the default one.
std::string DataDir(const std::vector<std::string>& args, size_t words) {
    std::string dir = gh::DefaultDataDir();
    const std::string& command = args[0];
    // args[0] is the command, so its own words end at index `words`. Get and Edit read args[1] and
    // args[2] without a size check of their own, so they must call DataDir first.
    if (args.size() < words + 1) throw Failure{"missing argument for " + command + " (see --help)"};
    // Options start after the command's own words: for put, words is 2 and the scan begins at
    // index 3. A repeated --data-dir overrides the earlier one, and one with no value after it
    // falls through to the unknown argument failure.
    for (size_t i = words + 1; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i].rfind("--data-dir=", 0) == 0)
            dir = args[i].substr(11);
        else
            throw Failure{"unknown argument for " + command + ": " + gh::Quoted(args[i])};
    }
    return dir;
}

// What the store holds now, read without locking: safe while the game runs.
std::unique_ptr<gh::PrefsStore> Snapshot(const std::string& dir) {
    gh::PrefsOpenResult opened = gh::ReadPrefsSnapshot(dir);
    if (!opened.store)
        throw Failure{opened.messages.empty() ? "cannot read the store in " + gh::Escaped(dir)
                                              : gh::Escaped(opened.messages.front(), 4096)};
    // The store is a member of a local, which a plain return would not move, so the move is
    // spelled out.
    return std::move(opened.store);
}

std::string Show(const std::vector<std::string>& args) {
    const std::string dir = DataDir(args, 0);
    std::unique_ptr<gh::PrefsStore> prefs = Snapshot(dir);
    if (!prefs->HasKey(gh::prefkeys::kSave))
        throw Failure{"no save record in " + gh::Escaped(dir)};
    // Asked apart from HasKey so that a record stored as a number gets its own message instead of
    // being read as a string.
    if (prefs->KindOf(gh::prefkeys::kSave) != gh::PrefsKind::kString)
        throw Failure{"the save record in " + gh::Escaped(dir) + " is not text"};
    return Decode(prefs->GetString(gh::prefkeys::kSave));
}

std::string Keys(const std::vector<std::string>& args) {
    std::string out;
    // A store without keys gives empty output and still counts as success.
    for (const std::string& key : Snapshot(DataDir(args, 0))->Keys()) out += key + "\n";
    return out;
}

// A key as the game spells them: letters, digits and a few marks, nothing that a shell or a
// terminal would take for something else.
const std::string& CheckedKey(const std::string& key) {
    // Returns its own argument by reference, so the caller's string must outlive the result; Get
    // and Edit pass an element of args.
    if (key.empty() || key.size() > 200) throw Failure{"a key is 1 to 200 characters long"};
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'))
            throw Failure{"a key holds only letters, digits, '.', '_' and '-'"};
    return key;
}

std::string Get(const std::vector<std::string>& args) {
    const std::string dir = DataDir(args, 1);
    const std::string& key = CheckedKey(args[1]);
    std::unique_ptr<gh::PrefsStore> prefs = Snapshot(dir);
    // The stored kind picks the getter. A missing key leaves the switch and fails with status 1,
    // so a script can tell it from the 2 of a malformed call.
    switch (prefs->KindOf(key)) {
        case gh::PrefsKind::kInt: return std::to_string(prefs->GetInt(key)) + "\n";
        case gh::PrefsKind::kString: return prefs->GetString(key) + "\n";
        case gh::PrefsKind::kMissing: break;
    }
    throw Failure{"no key '" + key + "' in " + gh::Escaped(dir), 1};
}

// Writes go through the game's own store, journal first, so the next start reads them; a
// folder that a running game holds is refused as the game itself refuses it.
std::string Edit(const std::vector<std::string>& args, bool put) {
    const std::string dir = DataDir(args, put ? 2 : 1);
    const std::string& key = CheckedKey(args[1]);
    std::error_code ec;
    // The error_code overload keeps a failure here from throwing; the store is opened next either
    // way.
    std::filesystem::create_directories(dir, ec);
    gh::PrefsOpenResult opened = gh::OpenPrefsStore(dir);
    if (opened.locked)
        throw Failure{"another Gravelhaul is already running with the data folder " +
                          gh::Escaped(dir) +
                          "; close it first.",
                      1};
    // Messages from opening go to stderr and do not stop the edit, so stdout stays empty.
    for (const std::string& m : opened.messages)
        std::fprintf(stderr, "gravelhaul-save: %s\n", gh::Escaped(m, 4096).c_str());
    gh::PrefsStore& prefs = *opened.store;
    if (!put) {
        prefs.DeleteKey(key);
    } else {
        const std::string& value = args[2];
        int32_t n = 0;
        auto [p, e] = std::from_chars(value.data(), value.data() + value.size(), n);
        // Both tests are needed for a whole number: "12abc" parses 12 but stops early, and
        // "2147483648" is consumed in full but does not fit. Those two are stored as text, as are
        // "+5" and an empty value, while "-3" and "007" become the integers -3 and 7.
        if (e == std::errc() && p == value.data() + value.size())
            prefs.SetInt(key, n);
        else
            prefs.SetString(key, value);
    }
    prefs.Flush();
    return "";
}

std::string Encode() {
    std::string xml = ReadStdin();
    // Trimming serves only this emptiness test; the XML is parsed just as it was read.
    if (Trim(xml).empty()) throw Failure{"the input is empty"};
    try {
        // Parsing comes first, so malformed XML fails before anything is encrypted. Unlike Decode,
        // this adds no newline to the result.
        return gh::Helper::Encrypt(gh::Helper::Serialize(gh::Helper::Deserialize(xml)));
    } catch (const gh::SaveFormatError& e) {
        throw Failure{std::string("cannot read the record: ") + e.what()};
    }
}

std::string Run(const std::vector<std::string>& args) {
    if (args.empty())
        throw Failure{"no command given (show, decode, encode, keys, get, put or delete)"};
    const std::string& command = args[0];
    if (command == "show") return Show(args);
    if (command == "keys") return Keys(args);
    if (command == "get") return Get(args);
    if (command == "put") return Edit(args, true);
    if (command == "delete") return Edit(args, false);
    // The commands above check their own arguments through DataDir; decode and encode take none,
    // so anything after them is refused before stdin is read.
    if (args.size() > 1)
        throw Failure{"unknown argument for " + command + ": " + gh::Quoted(args[1])};
    // Trimmed because a value piped in or pasted usually ends in a newline that is not part of it.
    if (command == "decode") return Decode(Trim(ReadStdin()));
    if (command == "encode") return Encode();
    throw Failure{"unknown command: " + gh::Quoted(command)};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; elsewhere it goes through the ordinary
    // argument checks.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        // Run returns the complete output or throws, so a failed command leaves stdout untouched.
        std::string out = Run(args);
        std::fwrite(out.data(), 1, out.size(), stdout);
        // stdout is buffered, so a write error such as a full disk may show only at the flush; it
        // then turns into exit status 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const Failure& f) {
        std::fprintf(stderr, "gravelhaul-save: %s\n", f.line.c_str());
        return f.status;
    }
}
