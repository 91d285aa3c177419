#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rgb.h"

namespace parlio {

// A rectangle with exclusive right and bottom edges: (0, 0, 10, 5) is 10 by 5 pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// The menu's metrics, in pixels of its window's client area.
inline constexpr int kFpmFirstItemTop = 3;
inline constexpr int kFpmItemHeight = 17;
inline constexpr int kFpmSeparatorHeight = 5;
inline constexpr int kFpmBottomMargin = 2;
inline constexpr int kFpmExtraWidth = 42;  // icon column and margins around the widest label
inline constexpr int kFpmLabelLeft = 23;
inline constexpr int kFpmIconCellWidth = 16;
inline constexpr int kFpmIconCellHeight = 15;

inline constexpr std::uint8_t kFpmSeparator = 1;
inline constexpr int kFpmNoIcon = -1;
inline constexpr int kFpmNoItem = -1;

inline constexpr int kFpmStateClosed = 0;
inline constexpr int kFpmStateOpen = 2;

struct FpmMenuItem {
    std::int32_t top = 0;     // first pixel row, written by Layout
    std::int32_t height = 0;  // rows occupied, written by Layout
    std::uint8_t flags = 0;   // kFpmSeparator or 0
    std::string text;         // "&" marks the mnemonic
    std::int32_t resultId = 0;
    std::int32_t iconIndex = kFpmNoIcon;

    bool IsSeparator() const { return flags == kFpmSeparator; }
};

// The items whose look a mouse movement changed: the one that lost the highlight and the one
// that gained it, kFpmNoItem where there is none.
struct HighlightChange {
    int lost = kFpmNoItem;
    int gained = kFpmNoItem;
    friend constexpr bool operator==(HighlightChange, HighlightChange) = default;
};

// Width in pixels of a whole text in the menu font, "&" marks included.
using TextWidthFn = std::function<int(std::string_view)>;

// Where a menu asked for at `wanted` opens: moved left or up so that it ends at the work area's
// right or bottom edge, but never past its left or top edge. A point left of or above the work
// area is used unchanged.
Point PlaceMenu(Point wanted, int width, int height, const Rect& workArea);

// The mnemonic of a label: the character right after its first "&", or 0 when there is none.
// Labels are UTF-8, so a translated label's mnemonic may be a letter beyond ASCII ("&Выход").
char32_t MnemonicOf(std::string_view text);

// Lower case of one character: A to Z, the Latin-1 capitals and the Cyrillic capitals change.
char32_t LowerChar(char32_t ch);

// The drawn popup menu without its window: the items, their layout, the colours, and the
// decisions of tracking (which item is under the pointer, which release chooses, which click
// closes, which typed character matches). The window side implements DestroyMenuWindow and
// reports the window's end through OnWindowDestroyed.
class FpmMenuModel {
  public:
    FpmMenuModel() = default;
    FpmMenuModel(const FpmMenuModel&) = delete;
    FpmMenuModel& operator=(const FpmMenuModel&) = delete;
    virtual ~FpmMenuModel() = default;

    // Appends an item; a null text gives an empty one.
    bool AddItem(std::uint8_t flags, const char* text, std::int32_t resultId,
                 std::int32_t iconIndex);
    void RemoveAllItems() { m_items.clear(); }

    // Stacks the items from row 3 down and sizes the window; returns the window height.
    int Layout(const TextWidthFn& textWidth);
    Rect ClientRect() const { return {0, 0, m_nWidth, m_nHeight}; }

    // Row where an item's label starts, given the font's cell height.
    int LabelTop(const FpmMenuItem& item) const;

    int HitTest(int x, int y, const Rect& client) const;
    bool CloseIfOutside(int x, int y, const Rect& client);
    void Select(std::int32_t resultId);

    // Tracking, in the order in which a window meets it.
    void BeginTracking();
    void OnWindowShown(bool leftButtonDown, bool rightButtonDown);
    HighlightChange OnMouseMove(int x, int y);
    void OnButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnChar(char32_t ch);
    void OnWindowDestroyed();

    int state() const { return m_nState; }

    std::vector<FpmMenuItem> m_items;
    std::string m_strFaceName = "MS Sans Serif";
    std::int32_t m_nPointSize = 8;

    // Colours; the window side fills the system ones from the desktop's palette.
    Rgb m_crBorder{0, 0, 0};
    Rgb m_crBack{255, 255, 255};
    Rgb m_crText{0, 0, 0};
    Rgb m_crHighlightText{255, 255, 255};
    Rgb m_crHighlight{0, 0, 128};
    Rgb m_crTransparent{255, 0, 255};
    Rgb m_crLight{255, 255, 255};
    Rgb m_crShadow{128, 128, 128};

    std::int32_t m_nState = kFpmStateClosed;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nTextHeight = 0;
    std::int32_t m_nCurrent = kFpmNoItem;
    std::int32_t m_nResult = 0;
    bool m_bIgnoreRightUp = false;
    bool m_bIgnoreLeftUp = false;

  protected:
    // Ends the menu window; the window side then calls OnWindowDestroyed.
    virtual void DestroyMenuWindow() = 0;

  private:
    void OnButtonUp(bool& ignoreThisRelease, int x, int y);
};

}  // namespace parlio
