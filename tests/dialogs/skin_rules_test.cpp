/*
 * Tests the pure geometry rules of the skinned dialogs, each as a table of cases with worked
 * numbers. It checks whether a window's width is close enough to its background bitmap to keep the
 * skin, and MulDiv rounding. It also checks dialog base units from font metrics and their
 * conversion to pixels, centring a window over its owner or the work area while keeping it inside,
 * and which button image a state picks.
 */
#include "dialogs/skin_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace parlio {
namespace {

// The skin stays while window and bitmap widths differ by at most 2. Against 369, the widths 371
// and 367 keep it while 372 and 366 do not.
TEST(SkinFitTest, KeepsTheSkinWithinTwoPixelsEitherWay) {
    struct Case {
        int window;
        int bitmap;
        bool plain;
    };
    const Case cases[] =
        {
            {369, 369, false}, {371, 369, false}, {367, 369, false}, {372, 369, true},
            {366, 369, true},  {380, 325, true},  {326, 325, false}, {263, 262, false},
            {262, 0, true},  // a bitmap that failed to load never fits
        };
    for (const Case& c : cases) {
        EXPECT_EQ(NeedsPlainMode(c.window, c.bitmap), c.plain) << c.window << " vs " << c.bitmap;
    }
}

// The product is held beyond 32 bits before dividing, and halves round away from zero. A zero
// divisor or a result that does not fit in 32 bits gives -1.
TEST(MulDivTest, RoundsHalvesAwayFromZeroAndRefusesWhatCannotBeAnswered) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {211, 7, 4, 369},    // 369.25
        {161, 15, 8, 302},   // 301.875
        {150, 7, 4, 263},    // 262.5 rounds up
        {-150, 7, 4, -263},  // and down below zero
        {150, -7, 4, -263},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {5, 1, 0, -1},                         // no divisor
        {INT_MAX, 2, 1, -1},                   // too large for 32 bits
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product may exceed 32 bits on the way
        {INT_MIN, 1, 1, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheAlphabetAndTheHeight) {
    // 52 letters of average advance 7 give 364 pixels: (364 / 26 + 1) / 2 = 7.
    EXPECT_EQ(BaseUnitsFromMetrics(364, 15).width, 7);
    EXPECT_EQ(BaseUnitsFromMetrics(364, 15).height, 15);
    // The division truncates before the halving: 337 / 26 = 12, (12 + 1) / 2 = 6.
    EXPECT_EQ(BaseUnitsFromMetrics(337, 13).width, 6);
    EXPECT_EQ(BaseUnitsFromMetrics(338, 13).width, 7);
}

// With base units of 7 x 15, x and width scale by 7/4 and y and height by 15/8. 211 gives 369.25,
// rounded to 369, and 161 gives 301.875, rounded to 302.
TEST(DialogUnitsTest, TheMainWindowOfItsOwnSetupMatchesItsBitmap) {
    const DialogBaseUnits base{7, 15};
    EXPECT_EQ(DialogRectToPixels(PixelRect{0, 0, 211, 161}, base), (PixelRect{0, 0, 369, 302}));
    // The menu button at (190, 0) stands at 333; the text at (24, 12) 164 x 134.
    EXPECT_EQ(DialogRectToPixels(PixelRect{190, 0, 12, 10}, base), (PixelRect{333, 0, 21, 19}));
    EXPECT_EQ(DialogRectToPixels(PixelRect{24, 12, 164, 134}, base), (PixelRect{42, 23, 287, 251}));
}

// Over the owner at (100, 100), a 263 x 244 window sits at 100 + (369 - 263) / 2 = 153 and 100 +
// (302 - 244) / 2 = 129.
TEST(CentredPositionTest, CentresOverAUsableOwnerElseOnTheWorkAreaAndStaysInside) {
    const PixelRect work{0, 0, 1024, 740};
    const PixelRect owner{100, 100, 369, 302};
    struct Case {
        const char* name;
        bool ownerUsable;
        PixelRect owner;
        int width, height;
        PixelPoint expected;
    };
    // Near the right edge the centred 953, 629 is pulled back to 1024 - 263 = 761 and 740 - 244 =
    // 496. A window larger than the work area goes to its top left corner.
    const Case cases[] = {
        {"over the owner", true, owner, 263, 244, {153, 129}},
        {"owner hidden", false, owner, 263, 244, {381, 248}},
        {"owner near the left edge", true, {-200, -100, 369, 302}, 263, 244, {0, 0}},
        {"owner near the right edge", true, {900, 600, 369, 302}, 263, 244, {761, 496}},
        {"larger than the work area", false, owner, 1200, 800, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredPosition(c.width, c.height, c.ownerUsable, c.owner, work), c.expected)
            << c.name;
    }
    // A work area that does not start at the origin, as on a second monitor.
    EXPECT_EQ(CentredPosition(100, 100, false, {}, PixelRect{1024, 0, 800, 600}),
              (PixelPoint{1374, 250}));
}

// Pressed wins over focused and focused over disabled, but each only when its image exists.
// Otherwise the choice falls through to the next state, ending at Up.
TEST(ButtonImageTest, PrefersPressedThenFocusedThenDisabledWhenTheImageExists) {
    struct Case {
        ButtonState state;
        ButtonImages images;
        ButtonImage expected;
    };
    const ButtonImages all{true, true, true};
    const ButtonImages none{false, false, false};
    const Case cases[] = {
        {{false, false, false}, all, ButtonImage::Up},
        {{true, true, true}, all, ButtonImage::Pressed},
        {{false, true, true}, all, ButtonImage::Focused},
        {{false, false, true}, all, ButtonImage::Disabled},
        {{true, true, true}, {false, true, true}, ButtonImage::Focused},
        {{true, true, true}, {false, false, true}, ButtonImage::Disabled},
        {{true, true, true}, none, ButtonImage::Up},  // the OK buttons: one image in every state
        {{true, false, false}, {false, true, true}, ButtonImage::Up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseButtonImage(c.state, c.images), c.expected)
            << c.state.pressed << c.state.focused << c.state.disabled << " / "
            << c.images.hasPressed << c.images.hasFocused << c.images.hasDisabled;
    }
}

}  // namespace
}  // namespace parlio
