#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/selection.h"
#include "fakes/fake_clock.h"

namespace parlio {
namespace {

using fakes::FakeTickClock;

TEST(Rand15, MatchesTheClassicSequence) {
    Rand15 r;
    r.Seed(1);
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
}

// The first tick from start on whose first value is at least limit.
std::uint32_t TickGivingAtLeast(int limit, std::uint32_t start = 0) {
    for (std::uint32_t t = start;; ++t) {
        Rand15 r;
        r.Seed(t);
        if (r.Next() >= limit)
            return t;
    }
}

TEST(RandomDraw, RejectsValuesAtTheLimitUntilTheTickMovesOn) {
    for (int n : {1, 3, 7}) {
        const int limit = n * (32767 / n);
        const std::uint32_t bad = TickGivingAtLeast(limit);
        FakeTickClock clock(bad, 1);
        QuotationChooser chooser(clock);
        const int value = chooser.RandomDraw(n);
        EXPECT_LT(value, limit) << n;
        EXPECT_GE(clock.readings, 2) << "the value of tick " << bad << " must be rejected";
        Rand15 r;
        r.Seed(static_cast<std::uint32_t>(bad + clock.readings - 1));
        EXPECT_EQ(value, r.Next());
    }
}

TEST(RandomDraw, SameTickSameValue) {
    FakeTickClock clock(123456);
    QuotationChooser chooser(clock);
    const int first = chooser.RandomDraw(150);
    EXPECT_EQ(chooser.RandomDraw(150), first);
    clock.tick = 123457;
    EXPECT_NE(chooser.RandomDraw(150), first);
}

TEST(ChooseQuotationIndex, SequentialWrapsAndRestartsOutsideTheFile) {
    FakeTickClock clock;
    QuotationChooser chooser(clock);
    const std::pair<int, int> cases[] = {{2, 2}, {3, 0}, {7, 0}, {-4, 0}, {0, 0}};
    for (auto [stored, chosen] : cases) {
        chooser.setPosition(stored);
        EXPECT_EQ(chooser.ChooseQuotationIndex(3, true), chosen) << stored;
        EXPECT_EQ(chooser.position(), chosen);
    }
    EXPECT_FALSE(chooser.WasShownRecently(0)) << "file order leaves the ring alone";
    EXPECT_EQ(clock.readings, 0);
}

TEST(ChooseQuotationIndex, RandomNeverRepeatsWithinOneHundredAndOne) {
    FakeTickClock clock(977, 1);
    QuotationChooser chooser(clock);
    std::vector<int> chosen;
    for (int i = 0; i < 400; ++i) {
        chosen.push_back(chooser.ChooseQuotationIndex(150, false));
        EXPECT_EQ(chooser.position(), chosen.back());
    }
    for (std::size_t start = 0; start + 101 <= chosen.size(); ++start) {
        std::set<int> window(chosen.begin() + start, chosen.begin() + start + 101);
        ASSERT_EQ(window.size(), 101u) << "a repeat within 101 choices from " << start;
    }
}

TEST(ChooseQuotationIndex, SmallFilesNeverHangAndReachEveryQuotation) {
    for (int n : {1, 2, 5, 100}) {
        FakeTickClock clock(5, 1);
        QuotationChooser chooser(clock);
        std::set<int> seen;
        int previous = -1;
        for (int i = 0; i < 3 * n + 10; ++i) {
            const int p = chooser.ChooseQuotationIndex(n, false);
            ASSERT_GE(p, 0);
            ASSERT_LT(p, n);
            if (n > 1) {
                EXPECT_NE(p, previous) << "the one just shown never comes straight back";
            }
            previous = p;
            seen.insert(p);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    }
}

TEST(ChooseQuotationIndex, ReachesPositionsAboveTheFifteenBitRange) {
    FakeTickClock clock(1, 1);
    QuotationChooser chooser(clock);
    int above = 0;
    for (int i = 0; i < 200; ++i) {
        const int p = chooser.ChooseQuotationIndex(40000, false);
        ASSERT_LT(p, 40000);
        above += p > 32767;
    }
    EXPECT_GT(above, 10);
}

}  // namespace
}  // namespace parlio
