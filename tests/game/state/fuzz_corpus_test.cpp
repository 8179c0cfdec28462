#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/save_reader_input.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

// Every input the fuzzer keeps (seeds, and each crash it ever found, saved beside them)
// runs through the reader in every test run, without the fuzzer.
TEST(FuzzCorpus, EveryKeptInputReadsWithoutFault) {
    const std::filesystem::path corpus =
        std::filesystem::path(GH_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_save_reader";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string bytes = ReadFileBytes(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        FeedSaveReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace gh
