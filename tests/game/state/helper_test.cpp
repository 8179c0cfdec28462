/*
 * Checks the path of a save record from SaveState through XML and cipher to Base64 text and back
 * again. The StoredForm tests compare with fixed enciphered vectors and therefore need the default
 * pass phrase. The SaveReader tests hand XML straight to Deserialize, and the SaveCipher test
 * covers UTF-8 decoding, so neither depends on the pass phrase. Unusable input must end in a
 * SaveFormatError.
 */
#include "game/state/helper.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/state/save_cipher.h"
#include "support/save_vectors.h"

namespace gh {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The parameters follow the field order of SaveState, and trailing ones default to 0: Record(5, 0,
// 0, 8) sets gold to 5 and upgradeOwned to 8.
SaveState Record(int32_t gold, int32_t level1Gold = 0, int32_t completed = 0, int32_t up = 0,
                 int32_t second = 0, int32_t active = 0, int32_t activeSecond = 0) {
    return SaveState{gold, level1Gold, completed, up, second, active, activeSecond};
}

// Skipping in SetUp keeps the test body from running, so a build with its own pass phrase reports
// skipped tests instead of failures.
class StoredForm : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Helper::UsesDefaultPassPhrase())
            GTEST_SKIP() << "built with another pass phrase; the vectors use the default";
    }
};

TEST_F(StoredForm, MatchesValuesEncipheredWithTheOpensslCommandLine) {
    struct Case {
        const char* name;
        SaveState record;
        const char* stored;
    };
    const Case cases[] = {
        {"new record", SaveState{}, vectors::kNewRecord},
        {"extremes", Record(1250, -7, 3, kMin, 65536, kMax, 0), vectors::kExtremes},
        {"whole blocks", Record(100), vectors::kWholeBlocks},
    };
    for (const Case& c : cases) {
        // Enciphering has no random part: the same record gives the same text each time, which is
        // why whole strings can be compared.
        EXPECT_EQ(Helper::Encrypt(Helper::Serialize(c.record)), c.stored) << c.name;
        EXPECT_EQ(Helper::Deserialize(Helper::Decrypt(c.stored)), c.record) << c.name;
    }
    EXPECT_EQ(Helper::Serialize(SaveState{}), vectors::kNewRecordXml);
}

TEST_F(StoredForm, PaddingAlwaysAddsOneToEightBytes) {
    // The values differ in their number of digits, which shifts the XML length against the 8-byte
    // block.
    for (int32_t gold : {0, 100, 1000, -1, kMin}) {
        std::string xml = Helper::Serialize(Record(gold));
        // A length that already fills its blocks gets one more block of padding: 408 bytes give
        // (408 / 8 + 1) * 8 = 416.
        size_t cipherBytes = SaveCipher::FromBase64(Helper::Encrypt(xml)).size();
        EXPECT_EQ(cipherBytes, (xml.size() / 8 + 1) * 8) << xml.size();
    }
    // 408 is a multiple of 8, so this pins gold 100 as the case with a full block of padding. A
    // change in the XML layout that alters the length shows up here.
    EXPECT_EQ(Helper::Serialize(Record(100)).size(), 408u);
}

TEST_F(StoredForm, ReadsUtf8UnderAUtf16DeclarationWithCrlfAndUnknownElements) {
    std::string xml = Helper::Decrypt(vectors::kTolerant);
    // The literal is split because the e after \x9F would otherwise be read as another hex digit
    // of the escape.
    EXPECT_NE(xml.find("Stra\xC3\x9F"
                       "e \xE2\x86\x92 \xE5\x80\x89\xE5\xBA\xAB"),
              std::string::npos);
    EXPECT_EQ(Helper::Deserialize(xml), Record(77, 0, 4));
}

TEST(SaveReader, ToleratesWhatTheStoredFormAllows) {
    struct Case {
        const char* name;
        const char* xml;
        SaveState expected;
    };
    // Elements that are missing or not recognised leave their field at 0. In the CDATA case the
    // text pieces are joined, so 1 and 2 read as 12. In the namespace case both gold elements
    // belong to a namespace and are ignored, while xmlns="" means no namespace, so completedLevel
    // counts.
    const Case cases[] = {
        {"any order, unknown and missing",
         "<SaveState><zzz>1</zzz><upgradeOwned>8</upgradeOwned><gold>5</gold></SaveState>",
         Record(5, 0, 0, 8)},
        {"no declaration, no namespaces, empty", "<SaveState/>", SaveState{}},
        {"sign, zeros and whitespace in a value",
         "<SaveState><gold>\n\t+0042 \r\n</gold></SaveState>", Record(42)},
        {"the last of two copies counts", "<SaveState><gold>1</gold><gold>2</gold></SaveState>",
         Record(2)},
        {"comments and CDATA", "<SaveState><gold><!--x-->1<![CDATA[2]]></gold></SaveState>",
         Record(12)},
        {"only direct children count",
         "<SaveState><extra><gold>9</gold></extra><level1Gold>3</level1Gold></SaveState>",
         Record(0, 3)},
        {"elements of other namespaces are unknown",
         "<SaveState xmlns:x=\"urn:x\"><x:gold>5</x:gold><gold xmlns=\"urn:y\">6</gold>"
         "<completedLevel xmlns=\"\">7</completedLevel></SaveState>",
         Record(0, 0, 7)},
        {"both limits",
         "<SaveState><gold>-2147483648</gold><level1Gold>2147483647</level1Gold></SaveState>",
         Record(kMin, kMax)},
    };
    for (const Case& c : cases) {
        // A new record for each case, so no value from the case before can hide a field that was
        // not read.
        SaveState got;
        EXPECT_NO_THROW(got = Helper::Deserialize(c.xml)) << c.name;
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(SaveReader, RejectsWhatIsNoSaveState) {
    // The first group is broken at the document level: not well formed, a wrong root name or
    // namespace, or two roots. The second has a bad value in gold. An empty gold element is
    // refused although a missing one is allowed, and 2147483648 and -2147483649 lie one step
    // outside the int32_t range.
    const char* cases[] = {
        "",
        "not xml",
        "<SaveState><gold>1</gold>",
        "<Save><gold>1</gold></Save>",
        "<saveState/>",
        "<SaveState xmlns=\"urn:other\"/>",
        "<x:SaveState xmlns:x=\"urn:x\"/>",
        "<SaveState/><SaveState/>",
        "<SaveState><gold>12a</gold></SaveState>",
        "<SaveState><gold></gold></SaveState>",
        "<SaveState><gold>1.5</gold></SaveState>",
        "<SaveState><gold>2147483648</gold></SaveState>",
        "<SaveState><gold>-2147483649</gold></SaveState>",
        "<SaveState><gold>99999999999999999999999</gold></SaveState>",
        "<SaveState><gold><b>1</b></gold></SaveState>",
    };
    for (const char* xml : cases) EXPECT_THROW(Helper::Deserialize(xml), SaveFormatError) << xml;
}

TEST_F(StoredForm, DecryptRejectsDamageWithoutQuotingIt) {
    const char* cases[] = {
        "",                     // empty
        "abc",                  // not whole Base64 groups
        "ab$d",                 // outside the alphabet
        "=AAA",                 // padding first
        "QUJD",                 // three bytes: not a whole cipher block
        vectors::kNoPadding,    // deciphers, does not unpad
        vectors::kOtherPhrase,  // another pass phrase
    };
    for (const char* stored : cases) {
        try {
            Helper::Decrypt(stored);
            // Reached when Decrypt returns instead of throwing. The failure is recorded and the
            // loop goes on to the next case.
            ADD_FAILURE() << "accepted: " << stored;
        } catch (const SaveFormatError& e) {
            // Inputs of up to four characters are not searched for, since such a short text could
            // turn up in a message by chance.
            if (std::string_view(stored).size() > 4) {
                EXPECT_EQ(std::string(e.what()).find(stored), std::string::npos);
            }
        }
    }
}

TEST(SaveCipher, DecodesUtf8AsADecoderDoes) {
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string text;
    };
    // A cut-off sequence that began correctly yields one replacement for its whole prefix. Where
    // the second byte is not allowed after the first, as with \xED\xA0, each byte is replaced by
    // itself, which gives three for the surrogate and four for the value past the Unicode range.
    const Case cases[] = {
        {"plain", "plain"},
        {"Stra\xC3\x9F"
         "e \xF0\x9F\x9A\x9A",
         "Stra\xC3\x9F"
         "e \xF0\x9F\x9A\x9A"},
        {"a\xFF"
         "b",
         "a" + bad + "b"},
        {"a\xC3", "a" + bad},                         // cut short
        {"\xE2\x86", bad},                            // cut short, one replacement for the prefix
        {"\xC0\x80", bad + bad},                      // overlong
        {"\xED\xA0\x80", bad + bad + bad},            // surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(SaveCipher::DecodeUtf8(c.bytes), c.text);
}

}  // namespace
}  // namespace gh
