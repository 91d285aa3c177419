#pragma once

#include <functional>

namespace parlio {

// A quotation is never shrunk below this cell height in pixels: smaller text is hard to read on
// the parchment, and the longest line the reader returns fits the text area well above it.
inline constexpr int kSmallestQuotationSize = 12;

// Answers whether the text fits the text area in the font of this cell height.
using FitsAtSize = std::function<bool(int size)>;

// The size to show a quotation in. Text that fits in the size its length chose keeps that size;
// otherwise it takes the largest smaller size that fits, trying one pixel at a time down to
// `smallest`. When even `smallest` does not fit, `smallest` is the best there is. A chosen size
// at or below `smallest` is kept as it is.
int FittingTextSize(int chosen, const FitsAtSize& fits, int smallest = kSmallestQuotationSize);

}  // namespace parlio
