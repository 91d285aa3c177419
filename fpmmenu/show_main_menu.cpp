#include "fpmmenu/show_main_menu.h"

#include "i18n/translations.h"

namespace parlio {

namespace {

// Fills the menu afresh and gives the point where it opens.
Point PrepareMainMenu(CFpmMenu& menu, const QRect& buttonScreenRect, const QString& stripName) {
    SetMainMenuColours(menu);
    menu.Init(stripName);
    AddMainMenuItems(menu, TranslatedUtf8);
    // Edges as exclusive coordinates: the column right of the button, the row below it.
    return MainMenuPosition({buttonScreenRect.x(), buttonScreenRect.y(),
                             buttonScreenRect.x() + buttonScreenRect.width(),
                             buttonScreenRect.y() + buttonScreenRect.height()});
}

}  // namespace

int ShowMainMenu(CFpmMenu& menu, const QRect& buttonScreenRect, const QString& stripName) {
    const Point at = PrepareMainMenu(menu, buttonScreenRect, stripName);
    return menu.Track(at.x, at.y);
}

bool OpenMainMenu(CFpmMenu& menu, const QRect& buttonScreenRect, const QString& stripName) {
    const Point at = PrepareMainMenu(menu, buttonScreenRect, stripName);
    return menu.Open(at.x, at.y);
}

}  // namespace parlio
