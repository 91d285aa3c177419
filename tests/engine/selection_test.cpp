#include <gtest/gtest.h>

#include <climits>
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

TEST(Rand15, TheWideValueIsTheFifteenBitValueAndTheBitsBelowIt) {
    Rand15 narrow, wide;
    narrow.Seed(987654321u);
    wide.Seed(987654321u);
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t state = 987654321u;  // only for the first value
        const int w = wide.NextWide();
        EXPECT_EQ(w >> 16, narrow.Next());
        if (i == 0) {
            EXPECT_EQ(static_cast<std::uint32_t>(w), (state * 214013u + 2531011u) & 0x7fffffffu);
        }
    }
    EXPECT_EQ(wide.values(), 5u);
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

TEST(RandomChoice, SeedsOnceAndDrawsOnPastRejectedValues) {
    // 16384 quotations accept only values below 16384, so about half of all values are rejected.
    for (int n : {1, 3, 7, 16384, 20000}) {
        const int limit = n * (32767 / n);
        const std::uint32_t bad = TickGivingAtLeast(limit);
        FakeTickClock clock(bad, 1);
        QuotationChooser chooser(clock);
        const int position = chooser.ChooseQuotationIndex(n, false);
        EXPECT_EQ(clock.readings, 1) << "one reading of the clock per choice, n = " << n;
        // The value taken is the first one below the limit in the sequence of that one seed.
        Rand15 r;
        r.Seed(bad);
        int value = r.Next();
        int drawn = 1;
        while (value >= limit) {
            value = r.Next();
            ++drawn;
        }
        EXPECT_GE(drawn, 2) << n;
        EXPECT_EQ(position, value % n) << n;
    }
}

TEST(RandomChoice, AClockThatStandsStillNeverHangsTheChoice) {
    // Every count that the old rules made spin: bounds that reject about half of all values, a
    // nearly full ring, and counts of 2^30 and more, where the wide bound was 0.
    for (int n : {1, 2, 100, 101, 150, 10923, 16384, 20000, 32767, 32768, (1 << 30) - 1, 1 << 30,
                  (1 << 30) + 1, INT_MAX}) {
        FakeTickClock clock(4242);  // never moves on
        QuotationChooser chooser(clock);
        std::vector<int> chosen;
        for (int i = 0; i < 300; ++i) {
            const int p = chooser.ChooseQuotationIndex(n, false);
            ASSERT_GE(p, 0) << n;
            ASSERT_LT(p, n) << n;
            chosen.push_back(p);
        }
        EXPECT_EQ(clock.readings, 300) << n;
        // With more than 100 quotations, no position comes back within 101 choices.
        if (n > QuotationChooser::kRecentSize) {
            for (std::size_t start = 0; start + 101 <= chosen.size(); ++start) {
                std::set<int> window(chosen.begin() + start, chosen.begin() + start + 101);
                ASSERT_EQ(window.size(), 101u) << "n = " << n << ", from " << start;
            }
        }
    }
}

TEST(RandomChoice, TheLastFreePositionIsFoundAtOnce) {
    // 101 quotations: after 100 choices the ring holds all but one, and the 101st choice must
    // take that one, drawing from one seed.
    FakeTickClock clock(77, 0);
    QuotationChooser chooser(clock);
    std::set<int> seen;
    for (int i = 0; i < 101; ++i)
        seen.insert(chooser.ChooseQuotationIndex(101, false));
    EXPECT_EQ(seen.size(), 101u);
    EXPECT_EQ(clock.readings, 101);
}

TEST(RandomChoice, PositionsAboveTwoToTheThirtyAreReached) {
    FakeTickClock clock(1, 20 * 60 * 1000);  // an appearance every 20 minutes
    QuotationChooser chooser(clock);
    int above = 0;
    for (int i = 0; i < 200; ++i) {
        const int p = chooser.ChooseQuotationIndex(INT_MAX, false);
        ASSERT_LT(p, INT_MAX);
        above += p >= (1 << 30);
    }
    // About half of them lie in the upper half.
    EXPECT_GT(above, 60);
    EXPECT_LT(above, 140);
}

TEST(RandomChoice, EverySmallPositionIsReachedFromSomeTick) {
    for (int n : {2, 7, 101, 1000}) {
        std::set<int> seen;
        for (std::uint32_t tick = 0; tick < 200000 && seen.size() < static_cast<std::size_t>(n);
             ++tick) {
            FakeTickClock clock(tick);
            QuotationChooser chooser(clock);
            seen.insert(chooser.ChooseQuotationIndex(n, false));
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << n;
    }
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
