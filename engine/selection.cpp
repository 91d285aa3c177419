#include "engine/selection.h"

namespace parlio {

int QuotationChooser::RandomDraw(int n) {
    const bool wide = n > Rand15::kMax;
    const int limit = wide ? n * (kWideMax / n) : n * (Rand15::kMax / n);
    for (;;) {
        m_rand.Seed(m_clock.GetTickCount());
        int value = m_rand.Next();
        if (wide)
            value = (value << 15) | m_rand.Next();
        if (value < limit)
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
    int position;
    do {
        position = RandomDraw(count) % count;
    } while (WasShownRecently(position));
    m_nPosition = position;
    RememberShown(position);
    return position;
}

}  // namespace parlio
