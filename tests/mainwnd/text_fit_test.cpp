#include "mainwnd/text_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlio {
namespace {

// A text that fits at `largestFit` and at every size below it, as a real text does.
struct Measure {
    int largestFit;
    std::vector<int> asked;
    bool operator()(int size) {
        asked.push_back(size);
        return size <= largestFit;
    }
};

TEST(TextFitTest, TakesTheLargestSizeThatFitsNeverBelowTheSmallest) {
    struct Case {
        int chosen, largestFit, shown;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {18, 18, 18, {18}},                      // fits as chosen: unchanged
        {18, 40, 18, {18}},                      // room to spare is not used to grow
        {16, 16, 16, {16}},                      // the small font likewise
        {18, 17, 17, {18, 17}},                  // one pixel less
        {18, 14, 14, {18, 17, 16, 15, 14}},      // one pixel at a time
        {16, 13, 13, {16, 15, 14, 13}},          //
        {18, 12, 12, {18, 17, 16, 15, 14, 13}},  // the smallest size needs no question
        {18, 5, 12, {18, 17, 16, 15, 14, 13}},   // nothing fits: the smallest, never below
        {12, 5, 12, {}},                         // chosen at the smallest
        {10, 5, 10, {}},                         // chosen below it is not made larger
    };
    for (const Case& c : cases) {
        Measure measure{c.largestFit, {}};
        const int shown = FittingTextSize(c.chosen, std::ref(measure));
        EXPECT_EQ(shown, c.shown) << "chosen " << c.chosen << ", fits up to " << c.largestFit;
        EXPECT_EQ(measure.asked, c.asked)
            << "chosen " << c.chosen << ", fits up to " << c.largestFit;
    }
}

TEST(TextFitTest, HonoursAnotherSmallestSize) {
    Measure measure{3, {}};
    EXPECT_EQ(FittingTextSize(9, std::ref(measure), 6), 6);
    EXPECT_EQ(measure.asked, (std::vector<int>{9, 8, 7}));
}

}  // namespace
}  // namespace parlio
