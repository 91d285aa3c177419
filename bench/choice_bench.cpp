// The worst random choice over many seeds, for counts of quotations from 1 to the largest int.
//
// For each count, a chooser makes 100 choices to fill its ring of recent positions, then
// --seeds more (default 20,000), each seeded from another tick count spread over the whole
// 32-bit range. For each count it reports the most values drawn from the generator by one
// choice, the mean, and the longest time one choice took, also as a multiple of the time of one
// generator value measured in the same run. For comparison it gives the ticks (milliseconds)
// that the old rule, which seeded the generator again before every value, would have waited for
// the same seeds at the worst ("never" when no tick would ever be accepted).
//
// --reach walks all 2^32 states of the generator once and reports how many 30-bit values (two
// values joined) no state gives, and the period of the 31-bit wide value (the draw from 2^30
// quotations on); 0 and 2^31 mean every position is reachable from some tick. It takes a few
// minutes and 128 MiB.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/selection.h"
#include "platform/tick_clock.h"

namespace {

using Clock = std::chrono::steady_clock;

class SetTick final : public parlio::TickClock {
  public:
    std::uint32_t GetTickCount() const override { return tick; }
    std::uint32_t tick = 0;
};

// The old rule for one choice: the generator seeded from the tick before every value, the tick
// moving on by one between values. Returns the ticks waited, -1 when no value can ever be
// accepted, -2 beyond the cap.
long OldRuleTicks(int n, std::uint32_t tick, const parlio::QuotationChooser& ring, long cap) {
    const bool wide = n > parlio::Rand15::kMax;
    const long long bound =
        wide ? static_cast<long long>(n) * (parlio::QuotationChooser::kWideMax / n)
             : static_cast<long long>(n) * (parlio::Rand15::kMax / n);
    if (bound == 0)
        return -1;
    // When the ring holds every position, the old rule too forgot it first.
    bool ringFull = n <= parlio::QuotationChooser::kRecentSize;
    for (int p = 0; p < n && ringFull; ++p)
        ringFull = ring.WasShownRecently(p);
    for (long waited = 0; waited <= cap; ++waited) {
        parlio::Rand15 r;
        r.Seed(tick + static_cast<std::uint32_t>(waited));
        long long value = r.Next();
        if (wide)
            value = (value << 15) | r.Next();
        if (value < bound && (ringFull || !ring.WasShownRecently(static_cast<int>(value % n))))
            return waited;
    }
    return -2;
}

double NanosecondsPerValue() {
    parlio::Rand15 r;
    r.Seed(12345);
    constexpr int kValues = 20'000'000;
    // The fastest of a few runs, so that a moment without the processor does not count.
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        volatile int sink = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kValues; ++i)
            sink = sink ^ r.Next();
        best =
            std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best / kValues;
}

int Reach() {
    // Every 30-bit value of two joined 15-bit values, over all 2^32 states.
    const std::uint64_t bits30 = std::uint64_t{1} << 30;
    std::vector<std::uint64_t> seen30(bits30 / 64);
    auto out = [](std::uint32_t s) { return (s >> 16) & 0x7fffu; };
    std::uint32_t s = 0;
    for (std::uint64_t i = 0; i < (std::uint64_t{1} << 32); ++i, ++s) {
        const std::uint32_t s1 = s * 214013u + 2531011u;
        const std::uint32_t s2 = s1 * 214013u + 2531011u;
        const std::uint64_t v30 = (std::uint64_t{out(s1)} << 15) | out(s2);
        seen30[v30 >> 6] |= std::uint64_t{1} << (v30 & 63);
    }
    std::uint64_t m30 = 0;
    for (std::uint64_t word : seen30)
        m30 += 64 - static_cast<std::uint64_t>(__builtin_popcountll(word));
    std::printf("30-bit values no state gives: %llu of %llu\n", (unsigned long long)m30,
                (unsigned long long)bits30);

    // The wide value is the state modulo 2^31: it gives every 31-bit value when that state comes
    // back to its start only after 2^31 steps.
    parlio::Rand15 r;
    r.Seed(0);
    const int start = r.NextWide();
    std::uint64_t period = 1;
    while (r.NextWide() != start)
        ++period;
    std::printf("31-bit wide values: the state repeats after %llu steps (2^31 = %llu)\n",
                (unsigned long long)period, (unsigned long long)(std::uint64_t{1} << 31));
    return m30 == 0 && period == (std::uint64_t{1} << 31) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 20000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reach") == 0)
            return Reach();
        if (std::strncmp(argv[i], "--seeds=", 8) == 0)
            seeds = std::max(1, std::atoi(argv[i] + 8));
        else {
            std::fprintf(stderr, "usage: %s [--seeds=N] [--reach]\n", argv[0]);
            return 2;
        }
    }
    const double valueNs = NanosecondsPerValue();
    std::printf("one generator value: %.2f ns\n", valueNs);
    std::printf("%11s %10s %10s %12s %14s %16s\n", "count", "max values", "mean", "max time us",
                "max / 1 value", "old rule, ticks");
    const int counts[] = {
        1,      2,     3,     100,   101,   150,           1000,          5000,    10923,
        16384,  20000, 32767, 32768, 40000, (1 << 29) + 1, (1 << 30) - 1, 1 << 30, (1 << 30) + 1,
        INT_MAX};
    bool ok = true;
    for (int n : counts) {
        SetTick clock;
        parlio::QuotationChooser chooser(clock);
        std::uint32_t tick = 1;
        auto nextTick = [&] { return tick = tick * 2654435761u + 12345u; };
        for (int i = 0; i < parlio::QuotationChooser::kRecentSize; ++i) {
            clock.tick = nextTick();
            chooser.ChooseQuotationIndex(n, false);
        }
        std::uint64_t maxValues = 0, sumValues = 0;
        double maxMicros = 0;
        long oldWorst = 0;
        bool oldNever = false, oldBeyond = false;
        for (int i = 0; i < seeds; ++i) {
            clock.tick = nextTick();
            if (i < 2000 && !oldNever) {  // the old rule is slow to replay; a sample is enough
                const long waited = OldRuleTicks(n, clock.tick, chooser, 100'000);
                oldNever = waited == -1;
                oldBeyond = oldBeyond || waited == -2;
                oldWorst = std::max(oldWorst, waited);
            }
            // The same choice made again on copies: the fastest run is its time, so that a
            // moment without the processor does not count.
            double us = 1e300;
            for (int run = 0; run < 3; ++run) {
                parlio::QuotationChooser copy = chooser;
                const auto start = Clock::now();
                copy.ChooseQuotationIndex(n, false);
                us = std::min(
                    us, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
            const std::uint64_t before = chooser.generator().values();
            const int p = chooser.ChooseQuotationIndex(n, false);
            const std::uint64_t values = chooser.generator().values() - before;
            if (p < 0 || p >= n)
                ok = false;
            maxValues = std::max(maxValues, values);
            sumValues += values;
            maxMicros = std::max(maxMicros, us);
        }
        char old[32];
        if (oldNever)
            std::snprintf(old, sizeof old, "%s", "never");
        else if (oldBeyond)
            std::snprintf(old, sizeof old, "%s", "> 100000");
        else
            std::snprintf(old, sizeof old, "%ld", oldWorst);
        std::printf("%11d %10llu %10.2f %12.2f %14.0f %16s\n", n, (unsigned long long)maxValues,
                    double(sumValues) / seeds, maxMicros, maxMicros * 1000 / valueNs, old);
    }
    if (!ok)
        std::puts("a choice fell outside the file");
    return ok ? 0 : 1;
}
