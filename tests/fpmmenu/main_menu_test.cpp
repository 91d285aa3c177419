/*
 * Tests that the main menu is built, coloured and placed as expected. AddMainMenuItems fills an
 * FpmMenuModel's item list, which is checked entry by entry against a table. SetMainMenuColours is
 * checked to change only the border, back and transparent colours. MainMenuPosition is checked to
 * map a button rectangle to the point where the menu opens. RecordingMenu overrides
 * DestroyMenuWindow to call OnWindowDestroyed directly, so no real window is involved.
 */
#include "fpmmenu/main_menu.h"

#include <gtest/gtest.h>

namespace parlio {
namespace {

class RecordingMenu : public FpmMenuModel {
  protected:
    void DestroyMenuWindow() override { OnWindowDestroyed(); }
};

TEST(MainMenu, EntriesInDisplayOrder) {
    RecordingMenu menu;
    AddMainMenuItems(menu);
    struct Entry {
        std::uint8_t flags;
        const char* text;
        int resultId, iconIndex;
    };
    // Separators carry flags 1, empty text, result 0 and icon -1; icon indexes count 0 to 7 over
    // the other items only, and result ids run 1 to 8 in display order.
    const Entry expected[] = {
        {0, "&Another one    Ctrl+A", 1, 0},
        {0, "&Thanks", 2, 1},
        {0, "&Edit File", 3, 2},
        {0, "E&xit", 4, 3},
        {1, "", 0, -1},
        {0, "&Copy Quote    Ctrl+C", 5, 4},
        {0, "Change &Options", 6, 5},
        {1, "", 0, -1},
        {0, "&Help", 7, 6},
        {0, "Help A&bout", 8, 7},
    };
    ASSERT_EQ(menu.m_items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const FpmMenuItem& item = menu.m_items[i];
        EXPECT_EQ(item.flags, expected[i].flags) << i;
        EXPECT_EQ(item.text, expected[i].text) << i;
        EXPECT_EQ(item.resultId, expected[i].resultId) << i;
        EXPECT_EQ(item.iconIndex, expected[i].iconIndex) << i;
    }
    EXPECT_EQ(static_cast<int>(MainMenuResult::AnotherOne), 1);
    EXPECT_EQ(static_cast<int>(MainMenuResult::HelpAbout), 8);
}

TEST(MainMenu, OwnColoursOnlyBorderBackAndTransparent) {
    RecordingMenu menu;
    // The defaults are saved before SetMainMenuColours runs, so the last two checks show that text
    // and highlight are left untouched.
    const Rgb text = menu.m_crText;
    const Rgb highlight = menu.m_crHighlight;
    SetMainMenuColours(menu);
    EXPECT_EQ(menu.m_crBorder, (Rgb{155, 16, 18}));
    EXPECT_EQ(menu.m_crBack, (Rgb{255, 230, 128}));
    EXPECT_EQ(menu.m_crTransparent, (Rgb{192, 192, 192}));
    EXPECT_EQ(menu.m_crText, text);
    EXPECT_EQ(menu.m_crHighlight, highlight);
}

// The expected point is 8 pixels left of the exclusive right edge (421 - 8 = 413) and 4 below the
// top (50 + 4 = 54).
TEST(MainMenu, OpensOverTheButtonsLowerRightPart) {
    // A 21 by 21 button at (400, 50): its exclusive right edge is 421, its bottom 71.
    EXPECT_EQ(MainMenuPosition({400, 50, 421, 71}), (Point{413, 54}));
}

}  // namespace
}  // namespace parlio
