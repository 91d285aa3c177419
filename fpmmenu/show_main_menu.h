#pragma once

#include <QRect>
#include <QString>

#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/main_menu.h"

namespace parlio {

// Fills the menu with the main menu's entries and colours, opens it over the lower right part of
// the menu button (its rectangle in screen coordinates), and returns the chosen MainMenuResult
// as an int, 0 when nothing was chosen. The caller runs the matching command.
int ShowMainMenu(CFpmMenu& menu, const QRect& buttonScreenRect,
                 const QString& stripName = QStringLiteral(":/IDB_MENU_ICONS"));

// The same without tracking: fills the menu and opens it; false when it is already open.
bool OpenMainMenu(CFpmMenu& menu, const QRect& buttonScreenRect,
                  const QString& stripName = QStringLiteral(":/IDB_MENU_ICONS"));

}  // namespace parlio
