#pragma once

// The drawn menu as assistive technologies see it: its window is a popup menu whose children are
// its items (menu items and separators), named by their labels without the "&" marks, the
// highlighted one focused; an item's press action chooses it. The window draws its items itself, so
// without this a screen reader would find an empty window.

#include <QString>
#include <functional>
#include <string_view>

class QAccessibleEvent;
class QWidget;

namespace parlio {

// What a screen reader hears of a label: "&Copy Quote    Ctrl+C" is named "Copy Quote" with the
// shortcut "Ctrl+C"; "&&" stands for one "&".
struct AccessibleLabel {
    QString name;
    QString shortcut;
};
AccessibleLabel AccessibleLabelOf(std::string_view text);

// Makes Qt describe every menu window (FpmMenuWindow) with the menu's own interface. Safe to
// call more than once.
void InstallMenuAccessibility();

// Tells assistive technologies that the menu window has opened or is closing, and that the item
// at `index` (kFpmNoItem for none) is now the highlighted one.
void NotifyMenuOpened(QWidget* menuWindow);
void NotifyMenuClosing(QWidget* menuWindow);
void NotifyMenuHighlight(QWidget* menuWindow, int index);

// Also hands every event above to `listener` (none when empty). Assistive technologies hear of
// events only through the desktop's accessibility bridge, which a display without one (the
// offscreen platform) lacks; a listener hears them all the same.
void SetMenuAccessibilityListener(std::function<void(QAccessibleEvent*)> listener);

}  // namespace parlio
