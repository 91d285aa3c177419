#pragma once

#include "fpmmenu/fpm_menu_model.h"

namespace parlio {

// What the main window's menu returns; 0 means nothing was chosen.
enum class MainMenuResult : int {
    None = 0,
    AnotherOne = 1,
    Thanks = 2,
    EditFile = 3,
    Exit = 4,
    CopyQuote = 5,
    Options = 6,
    HelpContents = 7,
    HelpAbout = 8,
};

inline constexpr Rgb kMainMenuBorder{155, 16, 18};         // dark red: border and separators
inline constexpr Rgb kMainMenuBack{255, 230, 128};         // light yellow
inline constexpr Rgb kMainMenuTransparent{192, 192, 192};  // silver in the icon strip

// The main menu's own colours; the others keep the desktop's.
void SetMainMenuColours(FpmMenuModel& menu);

// The translators' context of the menu's labels.
inline constexpr const char* kMainMenuContext = "MainMenu";

// The label to show for an English label of a context: its translation, in UTF-8.
using MenuTextFn = std::function<std::string(const char* context, const char* english)>;

// Appends the main menu's ten entries (the menu is expected to be empty), their labels passed
// through `translate` when one is given, in English otherwise.
void AddMainMenuItems(FpmMenuModel& menu, const MenuTextFn& translate = {});

// The menu's top-left corner for a menu button at this screen rectangle: over the button's lower
// right part, 8 pixels left of its right edge and 17 above its bottom edge.
Point MainMenuPosition(const Rect& buttonScreenRect);

}  // namespace parlio
