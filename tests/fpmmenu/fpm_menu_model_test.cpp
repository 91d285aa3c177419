#include "fpmmenu/fpm_menu_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fpmmenu/main_menu.h"

namespace parlio {
namespace {

// A menu whose window ends at once when asked, the way a real window reports its destruction.
class TestMenu : public FpmMenuModel {
  public:
    int windowsDestroyed = 0;

    // Every character 6 pixels wide; the texts measured are kept.
    std::vector<std::string> measured;
    void LayOut() {
        Layout([this](std::string_view text) {
            measured.emplace_back(text);
            return static_cast<int>(text.size()) * 6;
        });
    }

    // Lays out and opens the menu as tracking does, with the given buttons held.
    void OpenWith(bool leftDown = false, bool rightDown = false) {
        LayOut();
        BeginTracking();
        OnWindowShown(leftDown, rightDown);
    }

    bool open() const { return m_nState == kFpmStateOpen; }

  protected:
    void DestroyMenuWindow() override {
        ++windowsDestroyed;
        OnWindowDestroyed();
    }
};

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override { AddMainMenuItems(menu); }
    TestMenu menu;
};

TEST(FpmMenuLayout, EmptyMenuIsOnlyMargins) {
    TestMenu menu;
    menu.LayOut();
    EXPECT_EQ(menu.m_nWidth, 42);
    EXPECT_EQ(menu.m_nHeight, 5);
}

TEST(FpmMenuLayout, SeparatorsAreFiveRowsAndNotMeasured) {
    TestMenu menu;
    for (int i = 0; i < 3; ++i) {
        menu.AddItem(kFpmSeparator, nullptr, 0, kFpmNoIcon);
    }
    menu.LayOut();
    EXPECT_TRUE(menu.measured.empty());
    EXPECT_EQ(menu.m_nWidth, 42);
    EXPECT_EQ(menu.m_nHeight, 3 + 15 + 2);
    EXPECT_EQ(menu.m_items[2].top, 13);
    EXPECT_EQ(menu.m_items[2].height, 5);
}

TEST(FpmMenuLayout, WholeTextIsMeasuredMarksIncluded) {
    TestMenu menu;
    menu.AddItem(0, "&Thanks", 2, 1);
    menu.AddItem(0, nullptr, 9, kFpmNoIcon);  // a null text is an empty label
    menu.LayOut();
    EXPECT_EQ(menu.measured, (std::vector<std::string>{"&Thanks", ""}));
    EXPECT_EQ(menu.m_nWidth, 7 * 6 + 42);
    EXPECT_EQ(menu.m_nHeight, 3 + 17 + 17 + 2);
}

TEST_F(MainMenuTest, TenEntriesStackWithoutGaps) {
    menu.LayOut();
    const int tops[] = {3, 20, 37, 54, 71, 76, 93, 110, 115, 132};
    const int heights[] = {17, 17, 17, 17, 5, 17, 17, 5, 17, 17};
    ASSERT_EQ(menu.m_items.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(menu.m_items[i].top, tops[i]) << "item " << i;
        EXPECT_EQ(menu.m_items[i].height, heights[i]) << "item " << i;
    }
    EXPECT_EQ(menu.m_nHeight, 151);
    // The widest label is "&Another one    Ctrl+A", 22 characters.
    EXPECT_EQ(menu.m_nWidth, 22 * 6 + 42);
}

TEST_F(MainMenuTest, HitTestAndActiveArea) {
    menu.LayOut();
    const Rect client = menu.ClientRect();
    const int w = menu.m_nWidth;
    struct Case {
        int x, y, item;
        bool inside;
    };
    const Case cases[] = {
        {10, 3, kFpmNoItem, true},   // above the first item
        {10, 4, 0, true},            // the first item's second row
        {10, 19, 0, true},           // its last row
        {10, 20, kFpmNoItem, true},  // the second item's first row
        {10, 21, 1, true},
        {10, 72, 4, true},            // a separator is hit like an item
        {10, 148, 9, true},           // the last item's last row
        {10, 149, kFpmNoItem, true},  // the margin below
        {10, 151, kFpmNoItem, true},  // the bottom edge still counts as inside
        {2, 10, kFpmNoItem, false},   // the left margin
        {3, 10, 0, true},
        {w, 10, 0, true},  // the right margin
        {w + 1, 10, kFpmNoItem, false},
        {10, 2, kFpmNoItem, false},
        {10, 152, kFpmNoItem, false},
        {-40, -40, kFpmNoItem, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu.HitTest(c.x, c.y, client), c.item) << c.x << "," << c.y;
        TestMenu probe;
        AddMainMenuItems(probe);
        probe.OpenWith();
        EXPECT_EQ(probe.CloseIfOutside(c.x, c.y, client), !c.inside) << c.x << "," << c.y;
        EXPECT_EQ(probe.open(), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(MainMenuTest, MouseMovementMovesTheHighlight) {
    menu.OpenWith();
    EXPECT_EQ(menu.m_nCurrent, kFpmNoItem);
    struct Step {
        int x, y;
        HighlightChange change;
        int current;
    };
    const Step steps[] = {
        {10, 10, {kFpmNoItem, 0}, 0},
        {50, 12, {}, 0},  // same item: nothing to redraw
        {10, 25, {0, 1}, 1},
        {10, 37, {1, kFpmNoItem}, kFpmNoItem},  // an item's first row
        {10, 73, {kFpmNoItem, 4}, 4},           // a separator takes the highlight
        {1, 73, {4, kFpmNoItem}, kFpmNoItem},   // outside
    };
    for (const Step& s : steps) {
        EXPECT_EQ(menu.OnMouseMove(s.x, s.y), s.change) << s.x << "," << s.y;
        EXPECT_EQ(menu.m_nCurrent, s.current) << s.x << "," << s.y;
    }
    EXPECT_TRUE(menu.open());
}

TEST_F(MainMenuTest, PressInsideDoesNothingReleaseChooses) {
    menu.OpenWith();
    menu.OnMouseMove(10, 25);
    menu.OnButtonDown(10, 25);
    EXPECT_TRUE(menu.open());
    // The release point matters only for the outside test; the highlighted item is chosen.
    menu.OnLButtonUp(60, 100);
    EXPECT_FALSE(menu.open());
    EXPECT_EQ(menu.m_nResult, static_cast<int>(MainMenuResult::Thanks));
    EXPECT_EQ(menu.windowsDestroyed, 1);
}

TEST_F(MainMenuTest, EitherButtonChooses) {
    menu.OpenWith();
    menu.OnMouseMove(10, 140);
    menu.OnRButtonUp(10, 140);
    EXPECT_EQ(menu.m_nResult, static_cast<int>(MainMenuResult::HelpAbout));
    EXPECT_FALSE(menu.open());
}

TEST_F(MainMenuTest, PressOutsideClosesWithNothingChosen) {
    menu.OpenWith();
    menu.OnMouseMove(10, 25);
    menu.OnButtonDown(1, 25);
    EXPECT_FALSE(menu.open());
    EXPECT_EQ(menu.m_nResult, 0);
    EXPECT_EQ(menu.m_nCurrent, kFpmNoItem);
}

TEST_F(MainMenuTest, ReleaseWithoutChoosableHighlightKeepsTheMenuOpen) {
    struct Case {
        const char* what;
        int moveY;
    };
    const Case cases[] = {{"separator", 73}, {"first row of an item", 20}, {"top margin", 3}};
    for (const Case& c : cases) {
        TestMenu m;
        AddMainMenuItems(m);
        m.OpenWith();
        m.OnMouseMove(10, 10);
        m.OnMouseMove(10, c.moveY);
        m.OnLButtonUp(10, c.moveY);
        EXPECT_TRUE(m.open()) << c.what;
        EXPECT_EQ(m.windowsDestroyed, 0) << c.what;
    }
}

TEST_F(MainMenuTest, ReleaseOutsideClosesEvenOverAHighlight) {
    menu.OpenWith();
    menu.OnMouseMove(10, 25);
    menu.OnLButtonUp(10, 500);
    EXPECT_FALSE(menu.open());
    EXPECT_EQ(menu.m_nResult, 0);
}

TEST_F(MainMenuTest, ButtonHeldAtOpeningHasItsFirstReleaseIgnored) {
    menu.OpenWith(/*leftDown=*/true, /*rightDown=*/false);
    menu.OnMouseMove(10, 25);
    menu.OnRButtonUp(500, 500);  // the right button was up: its release acts
    EXPECT_FALSE(menu.open());

    TestMenu held;
    AddMainMenuItems(held);
    held.OpenWith(/*leftDown=*/true, /*rightDown=*/true);
    held.OnLButtonUp(500, 500);  // ignored, even outside
    held.OnRButtonUp(-5, -5);    // ignored
    EXPECT_TRUE(held.open());
    EXPECT_FALSE(held.m_bIgnoreLeftUp);
    EXPECT_FALSE(held.m_bIgnoreRightUp);
    held.OnMouseMove(10, 110);  // the second separator's line
    held.OnMouseMove(10, 120);
    held.OnLButtonUp(10, 120);
    EXPECT_FALSE(held.open());
    EXPECT_EQ(held.m_nResult, static_cast<int>(MainMenuResult::HelpContents));
}

TEST_F(MainMenuTest, TypedCharactersChooseByMnemonic) {
    struct Case {
        char typed;
        int result;  // -1: the menu stays open
    };
    const Case cases[] = {
        {'a', 1},     {'A', 1}, {'t', 2}, {'e', 3},  {'x', 4},  {'X', 4},  {'c', 5},     {'o', 6},
        {'h', 7},     {'b', 8}, {'B', 8}, {'z', -1}, {'&', -1}, {' ', -1}, {'\x1b', -1},  // Escape
        {'\r', -1},                                                                       // Enter
        {'\x01', -1},                                                                     // Ctrl+A
        {'\x03', -1},                                                                     // Ctrl+C
    };
    for (const Case& c : cases) {
        TestMenu m;
        AddMainMenuItems(m);
        m.OpenWith();
        m.OnMouseMove(10, 25);  // a highlight does not matter to a mnemonic
        m.OnChar(c.typed);
        if (c.result < 0) {
            EXPECT_TRUE(m.open()) << int(c.typed);
        } else {
            EXPECT_FALSE(m.open()) << c.typed;
            EXPECT_EQ(m.m_nResult, c.result) << c.typed;
        }
    }
}

TEST(FpmMenuMnemonic, FirstMarkEarlierItemAndSeparatorsSkipped) {
    struct Case {
        const char* text;
        char mnemonic;
    };
    const Case cases[] = {
        {"&Help", 'H'},
        {"Help A&bout", 'b'},
        {"Fish &&Chips", '&'},
        {"A&&B &Cde", '&'},
        {"Trailing&", 0},
        {"None", 0},
        {"", 0},
        {"&", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MnemonicOf(c.text), c.mnemonic) << c.text;
    }

    TestMenu menu;
    menu.AddItem(kFpmSeparator, "&Sep", 9, kFpmNoIcon);
    menu.AddItem(0, "&Alpha", 1, kFpmNoIcon);
    menu.AddItem(0, "&apple", 2, kFpmNoIcon);
    menu.AddItem(0, "Fish &&Chips", 3, kFpmNoIcon);
    menu.AddItem(0, "&Sun", 4, kFpmNoIcon);
    menu.OpenWith();
    menu.OnChar('c');  // "&&" makes "&" the mnemonic, not c
    EXPECT_TRUE(menu.open());
    menu.OnChar('a');
    EXPECT_EQ(menu.m_nResult, 1);

    menu.OpenWith();
    menu.OnChar('&');
    EXPECT_EQ(menu.m_nResult, 3);

    menu.OpenWith();
    menu.OnChar('s');  // the separator's text is never a mnemonic
    EXPECT_EQ(menu.m_nResult, 4);
}

TEST(FpmMenuPlacement, MovedBackWithinTheWorkAreaOfItsMonitor) {
    const Rect work{0, 0, 1024, 740};
    struct Case {
        Point wanted;
        int width, height;
        Rect area;
        Point placed;
    };
    const Case cases[] = {
        {{100, 100}, 180, 151, work, {100, 100}},
        {{900, 100}, 180, 151, work, {844, 100}},  // right edge meets the work area's
        {{844, 589}, 180, 151, work, {844, 589}},  // exactly fits
        {{845, 590}, 180, 151, work, {844, 589}},
        {{100, 700}, 180, 151, work, {100, 589}},
        {{1000, 730}, 180, 151, work, {844, 589}},
        {{500, 10}, 2000, 151, work, {0, 10}},                       // wider than the work area
        {{10, 500}, 180, 900, work, {10, 0}},                        // taller
        {{-30, -20}, 180, 151, work, {-30, -20}},                    // left of and above: unchanged
        {{2000, 100}, 180, 151, {1024, 0, 2048, 768}, {1868, 100}},  // a second monitor
        {{1100, 500}, 2000, 900, {1024, 30, 2048, 768}, {1024, 30}},  // held at its left and top
        // Monitors left of and above the primary one: the menu stays on its own monitor.
        {{-10, 100}, 180, 151, {-1024, 0, 0, 768}, {-180, 100}},
        {{-500, 100}, 2000, 151, {-1024, 0, 0, 768}, {-1024, 100}},
        {{100, -10}, 180, 151, {0, -768, 1024, 0}, {100, -151}},
        {{100, -700}, 180, 900, {0, -768, 1024, 0}, {100, -768}},
        {{-1500, -900}, 180, 151, {-1024, -768, 0, 0}, {-1500, -900}},  // left of and above it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceMenu(c.wanted, c.width, c.height, c.area), c.placed)
            << c.wanted.x << "," << c.wanted.y;
    }
}

TEST(FpmMenuLabel, StartsCentredOnTheItemRows) {
    TestMenu menu;
    menu.AddItem(0, "&Thanks", 2, 1);
    menu.LayOut();
    const int textHeights[] = {13, 16, 17, 19, 20};
    const int rows[] = {3 + 2, 3 + 0, 3, 3 - 1, 3 - 1};  // truncation towards zero
    for (std::size_t i = 0; i < std::size(textHeights); ++i) {
        menu.m_nTextHeight = textHeights[i];
        EXPECT_EQ(menu.LabelTop(menu.m_items[0]), rows[i]) << textHeights[i];
    }
}

}  // namespace
}  // namespace parlio
