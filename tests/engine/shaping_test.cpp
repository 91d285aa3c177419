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

}  // namespace
}  // namespace parlio
