#pragma once

#include <array>
#include <cstdint>

#include "platform/tick_clock.h"

namespace parlio {

// The classic 15-bit linear congruential generator: state * 214013 + 2531011, bits 16 to 30.
// Its period is the whole 2^32 states, so drawing on from any seed meets every state.
class Rand15 {
  public:
    static constexpr int kMax = 32767;
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next() {
        ++m_values;
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fffu);
    }
    // A 31-bit value: the next 15-bit value with the 16 bits below it in the same state. Taken
    // modulo 2^31 the state runs through all 2^31 values before it repeats, so every value comes.
    int NextWide() {
        const int high = Next();
        return (high << 16) | static_cast<int>(m_state & 0xffffu);
    }
    // How many values have been taken since the generator was made.
    std::uint64_t values() const { return m_values; }

  private:
    std::uint32_t m_state = 1;
    std::uint64_t m_values = 0;
};

// Which quotation comes next: in file order, or at random without repeating the last 100
// random choices.
class QuotationChooser {
  public:
    static constexpr int kRecentSize = 100;
    // Beyond 32767 quotations one 15-bit value cannot reach them all: up to this many, two values
    // are joined into 30 bits; beyond it, one wide value of 31 bits is drawn.
    static constexpr int kWideMax = (1 << 30) - 1;

    explicit QuotationChooser(const TickClock& clock) : m_clock(clock) {}

    // The 0-based position to show among count quotations (count >= 1). In file order the stored
    // position is used, or the first when it lies outside the file; the caller advances it after
    // the fetch. At random the generator is seeded from the tick count once, and values are drawn
    // from it until one is accepted: the position drawn becomes the stored one and enters the
    // ring.
    int ChooseQuotationIndex(int count, bool sequential);

    // A value from 0 to n * (32767 / n) - 1, drawn on from the generator's state. For n above
    // 32767 the bound is n * (kWideMax / n) over two values; from 2^30 on it is n, over one wide
    // value.
    int RandomDraw(int n);

    bool WasShownRecently(int position) const;
    void RememberShown(int position);

    int position() const { return m_nPosition; }
    const Rand15& generator() const { return m_rand; }
    void setPosition(int position) { m_nPosition = position; }
    void AdvancePosition() { ++m_nPosition; }

  private:
    // True when every position below count is in the ring, so no random choice could succeed.
    bool RingBlocksAll(int count) const;
    // Empties the ring, keeping the newest choice when keepNewest is set.
    void ForgetRing(bool keepNewest);

    const TickClock& m_clock;
    Rand15 m_rand;
    int m_nPosition = 0;
    std::array<int, kRecentSize> m_anRecent{};
    std::array<bool, kRecentSize> m_used{};  // a slot never written matches no position
    int m_nRecentNext = 0;
};

}  // namespace parlio
