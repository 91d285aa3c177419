#include "engine/selection.h"

namespace parlio {

int QuotationChooser::RandomDraw(int n) {
    // Each loop walks on through the generator's period, which holds every state, so it meets an
    // accepted value; it never waits for the clock.
    if (n <= Rand15::kMax) {
        const int limit = n * (Rand15::kMax / n);
        for (;;) {
            const int value = m_rand.Next();
            if (value < limit)
                return value;
        }
    }
    if (n <= kWideMax) {
        const int limit = n * (kWideMax / n);
        for (;;) {
            const int high = m_rand.Next();
            const int value = (high << 15) | m_rand.Next();
            if (value < limit)
                return value;
        }
    }
    // From 2^30 quotations on, 31 bits. No three 15-bit values would do: the state's top bit
    // never reaches them, so they come in at most 2^31 combinations, and joined they miss over a
    // quarter of all 31-bit values. The wide value is the state itself and gives every one.
    for (;;) {
        const int value = m_rand.NextWide();
        if (value < n)
            return value;
    }
}

bool QuotationChooser::WasShownRecently(int position) const {
    for (int slot = 0; slot < kRecentSize; ++slot) {
        if (m_used[slot] && m_anRecent[slot] == position)
            return true;
    }
    return false;
}

void QuotationChooser::RememberShown(int position) {
    m_anRecent[m_nRecentNext] = position;
    m_used[m_nRecentNext] = true;
    m_nRecentNext = (m_nRecentNext + 1) % kRecentSize;
}

bool QuotationChooser::RingBlocksAll(int count) const {
    if (count > kRecentSize)
        return false;
    for (int position = 0; position < count; ++position) {
        if (!WasShownRecently(position))
            return false;
    }
    return true;
}

void QuotationChooser::ForgetRing(bool keepNewest) {
    const int newest = (m_nRecentNext + kRecentSize - 1) % kRecentSize;
    for (int slot = 0; slot < kRecentSize; ++slot) {
        if (!(keepNewest && slot == newest))
            m_used[slot] = false;
    }
}

int QuotationChooser::ChooseQuotationIndex(int count, bool sequential) {
    if (sequential) {
        if (m_nPosition < 0 || m_nPosition >= count)
            m_nPosition = 0;
        return m_nPosition;
    }
    // Every quotation has been shown lately: start a new round, but never with the one just shown.
    if (RingBlocksAll(count))
        ForgetRing(count > 1);
    m_rand.Seed(m_clock.GetTickCount());
    int position;
    do {
        position = RandomDraw(count) % count;
    } while (WasShownRecently(position));
    m_nPosition = position;
    RememberShown(position);
    return position;
}

}  // namespace parlio
