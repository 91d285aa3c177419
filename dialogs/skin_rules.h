#pragma once

// The rules of the skinned look, free of any window system: the fit test that chooses between the
// background bitmap and the plain panel, dialog units, the placement of a dialog and the choice of
// a bitmap button's image.

#include <cstdint>

#include "platform/rgb.h"

namespace parlio {

// The colour of the skin's panel; plain mode fills the window with it.
inline constexpr Rgb kPanelColour{255, 230, 128};

// How far a window's width may be from its bitmap's before the skin no longer fits.
inline constexpr int kSkinWidthTolerance = 2;

// True when a window of windowWidth pixels cannot carry a background bitmap bitmapWidth pixels
// wide: the window then shows the plain panel. Heights play no part.
bool NeedsPlainMode(int windowWidth, int bitmapWidth);

// a * b / c in 64-bit arithmetic, rounded to the nearest whole number with halves away from
// zero; -1 when c is 0 or the result does not fit 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// The two measures of a dialog font from which dialog units are reckoned.
struct DialogBaseUnits {
    int width = 0;   // half the average letter advance, rounded up
    int height = 0;  // the font's height
};

// The base units of a font whose 52-letter alphabet (A-Z, a-z) advances alphabetWidth pixels and
// whose height is fontHeight pixels.
DialogBaseUnits BaseUnitsFromMetrics(int alphabetWidth, int fontHeight);

// Horizontal and vertical dialog units in pixels.
int HorizontalDialogUnitsToPixels(int units, const DialogBaseUnits& base);
int VerticalDialogUnitsToPixels(int units, const DialogBaseUnits& base);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A rectangle given in dialog units, each of its four numbers converted on its own.
PixelRect DialogRectToPixels(const PixelRect& units, const DialogBaseUnits& base);

// Where the top-left corner of a width x height window goes when it opens: centred over its
// owner when the owner is usable (visible and not minimised), else centred in the work area, and
// then moved inside the work area if it would stick out (the top-left corner wins when the window
// is larger than the work area).
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};
PixelPoint CentredPosition(int width, int height, bool ownerUsable, const PixelRect& owner,
                           const PixelRect& workArea);

// The images of a bitmap button, named after its caption and one letter each.
enum class ButtonImage { Up, Pressed, Focused, Disabled };

struct ButtonState {
    bool pressed = false;
    bool focused = false;
    bool disabled = false;
};

struct ButtonImages {
    bool hasPressed = false;
    bool hasFocused = false;
    bool hasDisabled = false;
};

// The image a bitmap button shows: pressed, focused or disabled when it is in that state and has
// that image, in that order of preference, else the up image.
ButtonImage ChooseButtonImage(const ButtonState& state, const ButtonImages& images);

}  // namespace parlio
