#include <gtest/gtest.h>

#include <string>

#include "engine/shaping.h"

namespace parlio {
namespace {

TEST(Shaping, AttributionIsSetOffAndTabsBreakLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"Be yourself.\t- Anon", "Be yourself.\n\n- Anon"},
        {"Well-known words\t-Anon", "Well-known words\n\n-Anon"},
        {"A long-standing rule - none", "A long-standing rule - none"},
        {"First\tSecond", "First\nSecond"},
        {"Alpha\t- Beta\t- Gamma", "Alpha\n- Beta\n\n- Gamma"},
        {"-Anon", "-Anon"},
        {"\t-Anon", "\n\n-Anon"},
        {"A - B\t- C - D", "A - B\n\n- C - D"},
        {"", ""},
        {"50% & more", "50% & more"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(ShapeQuotationText(line), shown) << line;
}

TEST(Shaping, OffsetAndFontFollowTheLength) {
    struct Case {
        std::size_t length;
        int offset;
        QuotationFont font;
    } cases[] = {
        {0, 75, QuotationFont::Large},   {124, 75, QuotationFont::Large},
        {125, 80, QuotationFont::Large}, {126, 70, QuotationFont::Large},
        {142, 70, QuotationFont::Large}, {143, 60, QuotationFont::Large},
        {166, 60, QuotationFont::Large}, {167, 50, QuotationFont::Large},
        {200, 50, QuotationFont::Large}, {201, 40, QuotationFont::Large},
        {250, 40, QuotationFont::Large}, {251, 30, QuotationFont::Large},
        {333, 30, QuotationFont::Large}, {334, 20, QuotationFont::Large},
        {400, 20, QuotationFont::Large}, {401, 20, QuotationFont::Small},
        {500, 20, QuotationFont::Small}, {501, 10, QuotationFont::Small},
        {767, 10, QuotationFont::Small},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotationTextOffset(c.length), c.offset) << c.length;
        EXPECT_EQ(QuotationFontFor(c.length), c.font) << c.length;
    }
    EXPECT_EQ(DescribeFont(QuotationFont::Large).cellHeight, 18);
    EXPECT_EQ(DescribeFont(QuotationFont::Small).cellHeight, 16);
    EXPECT_EQ(DescribeFont(QuotationFont::Small).weight, 600);
    EXPECT_EQ(DescribeFont(QuotationFont::Large).face, "Garamond");
}

TEST(Shaping, LengthCountsCharactersAsTheScreenShowsThem) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"plain words", 11},
        {"Grüße, „ja“ – gut", 17},
        {"Привет", 6},
        {"λόγος", 5},
        {"\xF0\x9F\x98\x80 four bytes", 12},
        // Malformed bytes are shown one character each.
        {"caf\xE9", 4},           // an old 8-bit file
        {"\x80\x80", 2},          // continuation bytes without a start
        {"x\xE2\x82", 3},         // a sequence cut short
        {"\xC0\xAF", 2},          // an overlong form
        {"\xED\xA0\x80", 3},      // a surrogate
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
    };
    for (const auto& [line, length] : cases)
        EXPECT_EQ(CharacterLength(line), length) << line;
}

TEST(Shaping, OnlyACharacterCutAtTheLimitIsDropped) {
    const std::string a(764, 'a');
    const struct {
        std::string line;
        std::size_t kept;
    } cases[] = {
        {a + "bc" + "\xD0", 766},       // two-byte letter, first byte
        {a + "b" + "\xE2\x80", 765},    // three-byte dash, two bytes
        {a + "\xF0\x9F\x98", 764},      // four-byte sign, three bytes
        {a + "b" + "\xD0\x9F", 767},    // a whole letter at the end
        {a + "bcd", 767},               // plain text
        {a + "bc" + "\x80", 767},       // a stray continuation byte is no cut letter
        {a + "b" + "\xE2" + "d", 767},  // a broken sequence followed by text
        {"ab\xD0", 3},                  // shorter than the limit: nothing was cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropCutCharacter(c.line, 767).size(), c.kept) << c.line.substr(760);
}

}  // namespace
}  // namespace parlio
