/*
 * Builds the main window's drawn menu from a fixed table. The colours go onto the model first,
 * then the table's rows are appended in order, each label passed through the translation function
 * when one is given. The menu's screen position comes from the menu button's rectangle. Of the ten
 * rows, two are separators with no text and no icon; each of the others carries the result it
 * returns, handed to the model as an int, and its index in the icon strip.
 */
#include "fpmmenu/main_menu.h"

#include "i18n/translatable.h"

namespace parlio {

namespace {

// One row of the menu: flags (0 or kFpmSeparator), the label marked for the translators, the value
// returned when it is chosen, and its icon index.
struct MainMenuEntry {
    std::uint8_t flags;
    const char* text;
    MainMenuResult result;
    int iconIndex;
};

// The blanks before "Ctrl+A" and "Ctrl+C" set the accelerator names apart from the labels.
constexpr MainMenuEntry kMainMenuEntries[] = {
    {0, PARLIO_TRANSLATABLE("MainMenu", "&Another one    Ctrl+A"), MainMenuResult::AnotherOne, 0},
    {0, PARLIO_TRANSLATABLE("MainMenu", "&Thanks"), MainMenuResult::Thanks, 1},
    {0, PARLIO_TRANSLATABLE("MainMenu", "&Edit File"), MainMenuResult::EditFile, 2},
    {0, PARLIO_TRANSLATABLE("MainMenu", "E&xit"), MainMenuResult::Exit, 3},
    {kFpmSeparator, nullptr, MainMenuResult::None, kFpmNoIcon},
    {0, PARLIO_TRANSLATABLE("MainMenu", "&Copy Quote    Ctrl+C"), MainMenuResult::CopyQuote, 4},
    {0, PARLIO_TRANSLATABLE("MainMenu", "Change &Options"), MainMenuResult::Options, 5},
    {kFpmSeparator, nullptr, MainMenuResult::None, kFpmNoIcon},
    {0, PARLIO_TRANSLATABLE("MainMenu", "&Help"), MainMenuResult::HelpContents, 6},
    {0, PARLIO_TRANSLATABLE("MainMenu", "Help A&bout"), MainMenuResult::HelpAbout, 7},
};

}  // namespace

void SetMainMenuColours(FpmMenuModel& menu) {
    menu.m_crBorder = kMainMenuBorder;
    menu.m_crBack = kMainMenuBack;
    menu.m_crTransparent = kMainMenuTransparent;
}

void AddMainMenuItems(FpmMenuModel& menu, const MenuTextFn& translate) {
    for (const MainMenuEntry& entry : kMainMenuEntries) {
        // Separator rows have a null text, so they skip translation and reach AddItem with
        // nullptr; with no translate function every label stays in English.
        if (translate && entry.text) {
            const std::string text = translate(kMainMenuContext, entry.text);
            menu.AddItem(entry.flags, text.c_str(), static_cast<int>(entry.result),
                         entry.iconIndex);
        } else {
            menu.AddItem(entry.flags, entry.text, static_cast<int>(entry.result), entry.iconIndex);
        }
    }
}

// Example: a button whose right edge is 100 and bottom edge is 50 gives the corner (92, 33).
Point MainMenuPosition(const Rect& buttonScreenRect) {
    return {buttonScreenRect.right - 8, buttonScreenRect.bottom - 17};
}

}  // namespace parlio
