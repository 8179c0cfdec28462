/*
 * Turns changes into checksummed binary records, reads a journal back into changes and finds the
 * journals of a folder. A journal is a magic header followed by records: a frame with length and
 * checksum, then a payload with kind, key and value. AppendJournalRecord writes the layout that
 * ParseJournal and DecodePayload read, so they must change together. Parsing stops at the first
 * record that is cut short or wrong and keeps the changes before it.
 */
#include "engine/prefs/prefs_journal.h"

#include <dirent.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/prefs/crc32.h"

namespace gh {
namespace {

// These numbers are written to disk, so a kind must keep its number for existing journals to be
// read correctly.
enum Kind : uint8_t { kDeleted = 0, kInt = 1, kString = 2 };
// Four bytes of payload length, then four of checksum.
constexpr size_t kFrameBytes = 8;
// One byte of kind, then four of key length.
constexpr size_t kKeyHeaderBytes = 5;
// SQLite's own largest value; a longer length is damage, not a write in progress.
constexpr uint32_t kMaxPayload = 1000000000;

void SetU32(uint32_t v, char* p) {
    // Lowest byte first whatever the machine's own order, to match GetU32.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(v >> (8 * i));
}

void PutU32(uint32_t v, std::string* out) {
    char b[4];
    SetU32(v, b);
    out->append(b, 4);
}

uint32_t GetU32(const char* p) {
    auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t{u[0]} | uint32_t{u[1]} << 8 | uint32_t{u[2]} << 16 | uint32_t{u[3]} << 24;
}

// A payload whose checksum held; false when its layout is still wrong.
bool DecodePayload(std::string_view p, JournalChange* change) {
    if (p.size() < kKeyHeaderBytes) return false;
    const auto kind = static_cast<uint8_t>(p[0]);
    const uint32_t keyLength = GetU32(p.data() + 1);
    // The size check above keeps this subtraction from wrapping, so a key length of any size is
    // compared correctly.
    if (keyLength > p.size() - kKeyHeaderBytes) return false;
    change->key.assign(p.substr(kKeyHeaderBytes, keyLength));
    std::string_view rest = p.substr(kKeyHeaderBytes + keyLength);
    switch (kind) {
        case kDeleted:
            change->value.reset();
            return rest.empty();
        case kInt:
            if (rest.size() != 4) return false;
            change->value = static_cast<int32_t>(GetU32(rest.data()));
            return true;
        case kString:
            change->value = std::string(rest);
            return true;
        default:
            return false;
    }
}

}  // namespace

void AppendJournalRecord(std::string_view key, const PrefsValue* value, std::string* out) {
    const size_t start = out->size();
    // Holds the frame's place until the payload is complete and its length is known.
    out->append(kFrameBytes, '\0');
    uint8_t kind = kDeleted;
    if (value) kind = std::holds_alternative<int32_t>(*value) ? kInt : kString;
    out->push_back(static_cast<char>(kind));
    PutU32(static_cast<uint32_t>(key.size()), out);
    out->append(key);
    if (kind == kInt)
        PutU32(static_cast<uint32_t>(std::get<int32_t>(*value)), out);
    else if (kind == kString)
        out->append(std::get<std::string>(*value));
    // Deleting the key "ab" gives a payload of 1 + 4 + 2 = 7 bytes, so the record takes 15.
    const auto length = static_cast<uint32_t>(out->size() - start - kFrameBytes);
    // Taken only after the last append, since a growing string may move its buffer.
    char* frame = out->data() + start;
    SetU32(length, frame);
    std::string_view payload = std::string_view(*out).substr(start + kFrameBytes);
    // The sum runs over the length bytes and then the payload, so a changed length is caught as
    // well.
    SetU32(Crc32(payload, Crc32(std::string_view(frame, 4))), frame + 4);
}

JournalContents ParseJournal(std::string_view bytes) {
    JournalContents c;
    if (bytes.size() < kJournalMagic.size()) {
        // Made but not yet headed when the process stopped: it holds nothing.
        if (kJournalMagic.substr(0, bytes.size()) != bytes) c.end = JournalContents::End::kDamaged;
        return c;
    }
    if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) {
        c.end = JournalContents::End::kDamaged;
        return c;
    }
    size_t at = kJournalMagic.size();
    c.goodBytes = at;
    while (at < bytes.size()) {
        if (bytes.size() - at < kFrameBytes) {
            c.end = JournalContents::End::kUnfinished;
            return c;
        }
        const uint32_t length = GetU32(bytes.data() + at);
        if (length > kMaxPayload) {
            c.end = JournalContents::End::kDamaged;
            return c;
        }
        // With 20 bytes left, 12 follow the frame: a length of 12 fits, while 13 means the record
        // was cut short.
        if (bytes.size() - at - kFrameBytes < length) {
            c.end = JournalContents::End::kUnfinished;
            return c;
        }
        std::string_view payload = bytes.substr(at + kFrameBytes, length);
        JournalChange change;
        if (Crc32(payload, Crc32(bytes.substr(at, 4))) != GetU32(bytes.data() + at + 4) ||
            !DecodePayload(payload, &change)) {
            c.end = JournalContents::End::kDamaged;
            return c;
        }
        c.changes.push_back(std::move(change));
        at += kFrameBytes + length;
        // Moves on only past an accepted record, so the bytes behind it are those that could not
        // be read.
        c.goodBytes = at;
    }
    return c;
}

std::string JournalPath(const std::string& dataDir, uint64_t gen) {
    return dataDir + "/" + std::string(kJournalPrefix) + std::to_string(gen);
}

std::vector<JournalFile> ListJournals(const std::string& dataDir) {
    std::vector<JournalFile> files;
    DIR* dir = ::opendir(dataDir.c_str());
    if (!dir) return files;
    while (dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name.substr(0, kJournalPrefix.size()) != kJournalPrefix) continue;
        std::string_view digits = name.substr(kJournalPrefix.size());
        uint64_t gen = 0;
        // A number too large for uint64_t sets `ec`, and the file is passed over.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), gen);
        // Only "<prefix><digits>": a file kept aside has a suffix and is no journal.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            !std::all_of(digits.begin(), digits.end(),
                         [](char ch) { return ch >= '0' && ch <= '9'; }))
            continue;
        files.push_back({gen, dataDir + "/" + std::string(name)});
    }
    ::closedir(dir);
    // readdir promises no order, and sorted by name 10 would come before 9. Replay needs the
    // oldest first, so that the newest change of a key wins.
    std::sort(files.begin(), files.end(),
              [](const JournalFile& a, const JournalFile& b) { return a.gen < b.gen; });
    return files;
}

}  // namespace gh
