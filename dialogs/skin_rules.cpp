/*
 * Holds the arithmetic behind the skinned windows. It covers the fit test that sends a window to
 * plain mode, the conversion of dialog units to pixels through a rounding MulDiv, the centring of
 * a window within the work area, and the choice of a button's image.
 */
#include "dialogs/skin_rules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace parlio {

bool NeedsPlainMode(int windowWidth, int bitmapWidth) {
    // The difference is taken in long long so that extreme widths cannot overflow. With a
    // tolerance of 2, widths of 402 and 400 keep the bitmap, and 403 and 400 do not.
    const long long difference = static_cast<long long>(windowWidth) - bitmapWidth;
    return std::llabs(difference) > kSkinWidthTolerance;
}

// Returns a*b/c rounded half away from zero, or -1 when c is 0 or the result does not fit in 32
// bits. MulDiv(7, 6, 4) gives 11 and MulDiv(-7, 6, 4) gives -11.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) {
        return -1;
    }
    const long long product = static_cast<long long>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const unsigned long long magnitude = product < 0
                                             ? 0ULL - static_cast<unsigned long long>(product)
                                             : static_cast<unsigned long long>(product);
    const unsigned long long divisor =
        c < 0 ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    const unsigned long long rounded = (magnitude + divisor / 2) / divisor;
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max()) + 1
                 : static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    if (rounded > limit) {
        return -1;
    }
    return negative ? static_cast<std::int32_t>(0LL - static_cast<long long>(rounded))
                    : static_cast<std::int32_t>(rounded);
}

DialogBaseUnits BaseUnitsFromMetrics(int alphabetWidth, int fontHeight) {
    // The width of the 52 letters over 26 is twice the mean width, and adding 1 before halving
    // rounds it: a width of 364 gives (14 + 1) / 2 = 7.
    return DialogBaseUnits{(alphabetWidth / 26 + 1) / 2, fontHeight};
}

int HorizontalDialogUnitsToPixels(int units, const DialogBaseUnits& base) {
    // With a base width of 7, 50 units give 87.5 pixels, which rounds to 88.
    return MulDiv(units, base.width, 4);
}

int VerticalDialogUnitsToPixels(int units, const DialogBaseUnits& base) {
    return MulDiv(units, base.height, 8);
}

PixelRect DialogRectToPixels(const PixelRect& units, const DialogBaseUnits& base) {
    return PixelRect{HorizontalDialogUnitsToPixels(units.x, base),
                     VerticalDialogUnitsToPixels(units.y, base),
                     HorizontalDialogUnitsToPixels(units.width, base),
                     VerticalDialogUnitsToPixels(units.height, base)};
}

namespace {

// The start of a span of length size placed centred on centre, then kept within [low, high).
int CentredStart(int centre, int size, int low, int high) {
    int start = centre - size / 2;
    // The max comes last, so a span wider than the range starts at low: centre 100 and size 300 in
    // [0, 1000) give -50, then 0.
    start = std::min(start, high - size);
    return std::max(start, low);
}

}  // namespace

PixelPoint CentredPosition(int width, int height, bool ownerUsable, const PixelRect& owner,
                           const PixelRect& workArea) {
    const PixelRect& over = ownerUsable ? owner : workArea;
    const int centreX = over.x + over.width / 2;
    const int centreY = over.y + over.height / 2;
    return PixelPoint{CentredStart(centreX, width, workArea.x, workArea.x + workArea.width),
                      CentredStart(centreY, height, workArea.y, workArea.y + workArea.height)};
}

ButtonImage ChooseButtonImage(const ButtonState& state, const ButtonImages& images) {
    // The states are tried in the order pressed, focused, disabled, and a state without its image
    // falls through: a button that is pressed and focused, with no pressed image, gives Focused.
    if (state.pressed && images.hasPressed) {
        return ButtonImage::Pressed;
    }
    if (state.focused && images.hasFocused) {
        return ButtonImage::Focused;
    }
    if (state.disabled && images.hasDisabled) {
        return ButtonImage::Disabled;
    }
    return ButtonImage::Up;
}

}  // namespace parlio
