/*
 * Turns the process's locale variables into one language the program speaks, then into the help
 * page for it. ChooseUiLanguage picks the message locale, stops at a C locale, then tries each
 * LANGUAGE entry and finally the locale itself through Spoken, which cuts a name down with
 * LanguageOfLocale and matches it against English and the translated list. HelpPathFor falls back
 * to the English page when the translated one is absent.
 */
#include "app/ui_language.h"

#include <algorithm>
#include <cstdlib>

namespace parlio {

namespace {

// An unset variable becomes an empty text, so ChooseUiLanguage treats unset and empty alike.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsCLocale(std::string_view locale) {
    // "C.UTF-8" is the C locale with another character set: still no translation wanted.
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The language for one locale or LANGUAGE entry, if the program speaks it.
std::string_view Spoken(std::string_view locale) {
    const std::string code = LanguageOfLocale(locale);
    if (code == kSourceLanguage) {
        return kSourceLanguage;
    }
    for (std::string_view language : kTranslatedLanguages) {
        if (code == language) {
            return language;
        }
    }
    // Empty means no texts in that language; callers read it as "try the next one".
    return {};
}

}  // namespace

LocaleEnvironment LocaleEnvironmentOfProcess() {
    return {EnvironmentValue("LANGUAGE"), EnvironmentValue("LC_ALL"),
            EnvironmentValue("LC_MESSAGES"), EnvironmentValue("LANG")};
}

std::string LanguageOfLocale(std::string_view locale) {
    // With none of "_.@-" present, npos makes substr keep the whole name; only ASCII capitals are
    // lowered, so "DE_at" gives "de".
    const std::size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](char ch) {
        return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    return code;
}

std::string_view ChooseUiLanguage(const LocaleEnvironment& env) {
    std::string_view locale = !env.lcAll.empty()        ? env.lcAll
                              : !env.lcMessages.empty() ? env.lcMessages
                                                        : env.lang;
    if (locale.empty() || IsCLocale(locale)) {
        return kSourceLanguage;
    }
    std::string_view preferences = env.language;
    while (!preferences.empty()) {
        const std::size_t colon = preferences.find(':');
        const std::string_view entry = preferences.substr(0, colon);
        if (const std::string_view spoken = Spoken(entry); !spoken.empty()) {
            return spoken;
        }
        // Npos after the last entry ends the loop; an empty entry, as in "de::fr", gives an empty
        // code and is passed over.
        preferences =
            colon == std::string_view::npos ? std::string_view() : preferences.substr(colon + 1);
    }
    const std::string_view spoken = Spoken(locale);
    return spoken.empty() ? kSourceLanguage : spoken;
}

std::string HelpFileNameFor(std::string_view language) {
    if (language.empty() || language == kSourceLanguage) {
        return "parliohlp.html";
    }
    return "parliohlp." + std::string(language) + ".html";
}

std::string HelpPathFor(std::string_view folder, std::string_view language,
                        const std::function<bool(const std::string&)>& exists) {
    std::string translated = std::string(folder) + HelpFileNameFor(language);
    if (exists(translated)) {
        return translated;
    }
    return std::string(folder) + HelpFileNameFor(kSourceLanguage);
}

}  // namespace parlio
