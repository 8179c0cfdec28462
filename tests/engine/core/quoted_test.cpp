/*
 * Checks that text from outside comes out as one printable line, both through Quoted and Escaped
 * and when written to the log.
 */
#include "engine/core/quoted.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace gh {
namespace {

TEST(Quoted, OutsideTextPrintsAsOneSafeLine) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // The literal before "31m" is split because a hex escape would otherwise swallow the digits
    // 31. The last case passes its length, 5, so that the zero byte does not end the string.
    const Case cases[] = {
        {"Moon", "'Moon'"},
        {"", "''"},
        {"two\nlines\r\tend", "'two\\nlines\\r\\tend'"},
        {"\x1b[2J\x1b]0;title\x07", "'\\x1b[2J\\x1b]0;title\\x07'"},
        {"it's a \\ path", "'it\\'s a \\\\ path'"},
        {"caf\xc3\xa9 \xe2\x82\xac", "'caf\xc3\xa9 \xe2\x82\xac'"},  // UTF-8 stays readable
        {"\xc2\x9b" "31m", "'\\xc2\\x9b31m'"},                          // a C1 control
        {"bad \xff\xc3", "'bad \\xff\\xc3'"},                           // not UTF-8
        {"\xc0\xaf", "'\\xc0\\xaf'"},                                   // overlong
        {std::string("nul\0x", 5), "'nul\\x00x'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << c.quoted;

    const std::string huge(50 << 20, 'x');
    EXPECT_EQ(Quoted(huge), "'" + std::string(200, 'x') + "...' (52428800 bytes)");
    // The count is of source bytes, 3, not of the escaped text.
    EXPECT_EQ(Escaped("a\nb", 1), "a... (3 bytes)");
}

TEST(Quoted, ALogLineStaysOneLine) {
    Log::SetEcho(false);
    // The whole history is compared below, so earlier lines must go first.
    Log::ClearHistory();
    Log::Write("data folder /tmp/a\nb\x1b[31m");
    // A log line keeps a single backslash, where Quoted doubles it.
    Log::Write("plain caf\xc3\xa9 \\ line");
    Log::SetEcho(true);
    EXPECT_EQ(Log::History(), (std::vector<std::string>{"data folder /tmp/a\\nb\\x1b[31m",
                                                        "plain caf\xc3\xa9 \\ line"}));
}

}  // namespace
}  // namespace gh
