#pragma once

// The language of the program's own texts, chosen from the user's locale the way the GNU
// message catalogues choose theirs, and the help page that goes with it.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace parlio {

// The texts are written in English; these are the languages they are translated into.
inline constexpr std::string_view kSourceLanguage = "en";
inline constexpr std::array<std::string_view, 4> kTranslatedLanguages{"de", "fr", "es", "ru"};

// The locale variables that decide the language of messages, as the process found them (an
// unset variable is an empty text).
struct LocaleEnvironment {
    std::string language;    // LANGUAGE: a colon-separated list of preferences
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// The locale variables of this process.
LocaleEnvironment LocaleEnvironmentOfProcess();

// The language code of a locale name: "de_AT.UTF-8@euro" gives "de", "C" gives "c".
std::string LanguageOfLocale(std::string_view locale);

// The language to speak: "de", "fr", "es", "ru", or "en" for everything else.
//
// The locale of messages is the first non-empty one of LC_ALL, LC_MESSAGES and LANG. When it is
// the C (or POSIX) locale, the user asked for the program's own texts and gets English. Otherwise
// LANGUAGE, when set, is read first: its first entry that names English or one of the translated
// languages decides (so "en:de" keeps English, "pt_BR:de" gives German). Then the locale's own
// language decides, and anything without a translation falls back to English.
std::string_view ChooseUiLanguage(const LocaleEnvironment& env);

// The help page's file name for a language: "parliohlp.de.html"; English has "parliohlp.html".
std::string HelpFileNameFor(std::string_view language);

// The help page to open from a folder ending in "/": the page in the language when the folder
// holds it, else the English page.
std::string HelpPathFor(std::string_view folder, std::string_view language,
                        const std::function<bool(const std::string&)>& exists);

}  // namespace parlio
