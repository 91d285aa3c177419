#include "fpmmenu/fpm_menu_model.h"

#include <algorithm>

namespace parlio {

Point PlaceMenu(Point wanted, int width, int height, const Rect& workArea) {
    // A menu moved back never passes the work area's left or top edge, which on a monitor left
    // of or above the primary one lies at a negative coordinate.
    Point at = wanted;
    if (at.x + width > workArea.right) {
        at.x = std::max(workArea.right - width, workArea.left);
    }
    if (at.y + height > workArea.bottom) {
        at.y = std::max(workArea.bottom - height, workArea.top);
    }
    return at;
}

char32_t MnemonicOf(std::string_view text) {
    const std::size_t amp = text.find('&');
    if (amp == std::string_view::npos || amp + 1 >= text.size()) {
        return 0;
    }
    // One UTF-8 character: its lead byte says how many continuation bytes follow. A broken
    // sequence gives its first byte, which no typed character matches.
    const auto lead = static_cast<unsigned char>(text[amp + 1]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || amp + 1 + static_cast<std::size_t>(extra) >= text.size() + (extra == 0)) {
        return lead;
    }
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[amp + 1 + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return lead;
        }
        ch = (ch << 6) | (next & 0x3F);
    }
    return ch;
}

char32_t LowerChar(char32_t ch) {
    if ((ch >= U'A' && ch <= U'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) ||
        (ch >= 0x410 && ch <= 0x42F)) {
        return ch + 0x20;
    }
    if (ch >= 0x400 && ch <= 0x40F) {
        return ch + 0x50;  // Ё and the other Cyrillic capitals before А
    }
    return ch;
}

bool FpmMenuModel::AddItem(std::uint8_t flags, const char* text, std::int32_t resultId,
                           std::int32_t iconIndex) {
    FpmMenuItem item;
    item.flags = flags;
    item.text = text ? text : "";
    item.resultId = resultId;
    item.iconIndex = iconIndex;
    m_items.push_back(std::move(item));
    return true;
}

int FpmMenuModel::Layout(const TextWidthFn& textWidth) {
    int y = kFpmFirstItemTop;
    int widest = 0;
    for (FpmMenuItem& item : m_items) {
        item.top = y;
        if (item.IsSeparator()) {
            item.height = kFpmSeparatorHeight;
        } else {
            widest = std::max(widest, textWidth(item.text));
            item.height = kFpmItemHeight;
        }
        y += item.height;
    }
    m_nWidth = widest + kFpmExtraWidth;
    m_nHeight = y + kFpmBottomMargin;
    return m_nHeight;
}

int FpmMenuModel::LabelTop(const FpmMenuItem& item) const {
    return item.top + (kFpmItemHeight - m_nTextHeight) / 2;
}

// The active area starts at column and row 3; the right and bottom margins and borders belong
// to it.
static bool InActiveArea(int x, int y, const Rect& client) {
    return x > 2 && y > 2 && x <= client.right && y <= client.bottom;
}

int FpmMenuModel::HitTest(int x, int y, const Rect& client) const {
    if (!InActiveArea(x, y, client)) {
        return kFpmNoItem;
    }
    // An item's first row belongs to no item: both bounds are strict.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const FpmMenuItem& item = m_items[i];
        if (item.top < y && y < item.top + item.height) {
            return static_cast<int>(i);
        }
    }
    return kFpmNoItem;
}

bool FpmMenuModel::CloseIfOutside(int x, int y, const Rect& client) {
    if (InActiveArea(x, y, client)) {
        return false;
    }
    m_nCurrent = kFpmNoItem;
    m_nResult = 0;
    DestroyMenuWindow();
    return true;
}

void FpmMenuModel::Select(std::int32_t resultId) {
    m_nResult = resultId;
    DestroyMenuWindow();
}

void FpmMenuModel::BeginTracking() {
    m_nCurrent = kFpmNoItem;
    m_nResult = 0;
}

void FpmMenuModel::OnWindowShown(bool leftButtonDown, bool rightButtonDown) {
    m_nState = kFpmStateOpen;
    // A button already down when the menu opens (the press that opened it) must not choose.
    m_bIgnoreLeftUp = leftButtonDown;
    m_bIgnoreRightUp = rightButtonDown;
}

HighlightChange FpmMenuModel::OnMouseMove(int x, int y) {
    HighlightChange change;
    const int hit = HitTest(x, y, ClientRect());
    if (m_nCurrent != kFpmNoItem && hit != m_nCurrent) {
        change.lost = m_nCurrent;
        m_nCurrent = kFpmNoItem;
    }
    if (hit != kFpmNoItem && hit != m_nCurrent) {
        m_nCurrent = hit;
        change.gained = hit;
    }
    return change;
}

void FpmMenuModel::OnButtonDown(int x, int y) {
    CloseIfOutside(x, y, ClientRect());
}

void FpmMenuModel::OnButtonUp(bool& ignoreThisRelease, int x, int y) {
    if (ignoreThisRelease) {
        ignoreThisRelease = false;
        return;
    }
    if (CloseIfOutside(x, y, ClientRect())) {
        return;
    }
    // The choice is the item highlighted by the latest movement, not the one under the release.
    if (m_nCurrent != kFpmNoItem && m_items[m_nCurrent].resultId != 0) {
        Select(m_items[m_nCurrent].resultId);
    }
}

void FpmMenuModel::OnLButtonUp(int x, int y) {
    OnButtonUp(m_bIgnoreLeftUp, x, y);
}

void FpmMenuModel::OnRButtonUp(int x, int y) {
    OnButtonUp(m_bIgnoreRightUp, x, y);
}

void FpmMenuModel::OnChar(char32_t ch) {
    const char32_t wanted = LowerChar(ch);
    for (const FpmMenuItem& item : m_items) {
        if (item.IsSeparator()) {
            continue;
        }
        const char32_t mnemonic = MnemonicOf(item.text);
        if (mnemonic != 0 && LowerChar(mnemonic) == wanted) {
            Select(item.resultId);
            return;
        }
    }
}

void FpmMenuModel::OnWindowDestroyed() {
    m_nState = kFpmStateClosed;
}

}  // namespace parlio
