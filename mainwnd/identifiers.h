/*
 * Gathers the fixed numbers and texts that the main window, its tray icon and its menus share:
 * command, control and timer ids, the window's layout in dialog units, and its user-facing
 * strings. The translatable ones carry the context under which Translated later looks them up,
 * such as "TrayMenu" or "MainWindow".
 */
#pragma once

#include <string_view>

#include "i18n/translatable.h"

// Command, control, resource, string and timer identifiers used across the program.
namespace parlio {

// Commands
inline constexpr int IDM_ABOUTBOX = 16;
inline constexpr int ID_RESTORE = 32771;
inline constexpr int ID_TRAY_EXIT = 32772;
inline constexpr int ID_ANOTHER_ONE = 32774;
inline constexpr int ID_THANKS = 32775;
inline constexpr int ID_EXIT = 32776;
inline constexpr int ID_OPTIONS = 32777;
inline constexpr int ID_EDIT_FILE = 32778;
inline constexpr int ID_COPY_QUOTE = 32779;
inline constexpr int ID_HELP_CONTENTS = 32780;
inline constexpr int ID_HELP_ABOUT = 32781;
inline constexpr int ID_HELP = 57670;

// Controls
inline constexpr int IDC_QUOTE_TEXT = 1004;
inline constexpr int IDC_HIDDEN_DEFAULT = 1025;
inline constexpr int IDC_MENU_BUTTON = 57636;

// Timers and the tray icon
inline constexpr int IDT_CLOCK = 101;
inline constexpr int IDT_REMAIN = 106;
inline constexpr int TRAY_ICON_UID = 100;

// The main window's layout in dialog units, and its dialog font.
inline constexpr int kMainWidthDu = 211;
inline constexpr int kMainHeightDu = 161;
inline constexpr std::string_view kMainFontFace = "Times New Roman";
inline constexpr int kMainFontPoints = 10;
// A rectangle in dialog units, handed to DialogRect field by field.
struct DuRect {
    int x, y, width, height;
};
// Ends at x 190 + 12 = 202 of the 211-unit width, so the button sits near the top-right corner.
inline constexpr DuRect kMenuButtonDu{190, 0, 12, 10};
// Spans x 24 to 188 and y 12 to 146 of 211 by 161; DisplayQuotation later moves only its top edge
// down.
inline constexpr DuRect kQuoteTextDu{24, 12, 164, 134};

// Strings
inline constexpr std::string_view kTrayTip = "Parlio";  // string 104
// Used both as the button's tooltip and as its accessible description.
inline constexpr std::string_view kMenuButtonTip =
    PARLIO_TRANSLATABLE("MainWindow", "Click for menu");  // string 57636
// Names the button's images, not a text the user reads; kPlainMenuButtonCaption replaces it when
// the skin's fit test succeeds.
inline constexpr std::string_view kMenuButtonCaption = "ABOUT";
inline constexpr std::string_view kPlainMenuButtonCaption = "ABOUT95";
inline constexpr std::string_view kTrayRestore = PARLIO_TRANSLATABLE("TrayMenu", "&Restore");
inline constexpr std::string_view kTrayExit = PARLIO_TRANSLATABLE("TrayMenu", "&Exit");
inline constexpr std::string_view kTrayAbout = PARLIO_TRANSLATABLE("TrayMenu", "&About Parlio...");
inline constexpr std::string_view kTrayPause =
    PARLIO_TRANSLATABLE("TrayMenu", "&Pause for an Hour");
inline constexpr std::string_view kTrayResume = PARLIO_TRANSLATABLE("TrayMenu", "&Resume");
inline constexpr std::string_view kTrayStartAtLogin =
    PARLIO_TRANSLATABLE("TrayMenu", "Start at &Login");
inline constexpr std::string_view kStartAtLoginFailed =
    PARLIO_TRANSLATABLE("MainWindow", "Parlio could not change how it starts at login.");
inline constexpr std::string_view kEditFileCaption = PARLIO_TRANSLATABLE("MainWindow", "Edit File");
inline constexpr std::string_view kEditDoneMessage =
    PARLIO_TRANSLATABLE("MainWindow", "Click OK when you have finished editing the file");
inline constexpr std::string_view kHelpFileName = "parliohlp.html";

}  // namespace parlio
