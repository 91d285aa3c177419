#include "app/ui_language.h"

#include <gtest/gtest.h>

#include <set>

namespace parlio {
namespace {

TEST(UiLanguage, ChosenFromTheLocaleWithEnglishAsFallback) {
    struct Case {
        LocaleEnvironment env;
        std::string_view expected;
    };
    const Case cases[] = {
        // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "de_AT"}, "de"},
        {{"", "", "", "fr_CA.UTF-8"}, "fr"},
        {{"", "", "", "es_MX.UTF-8"}, "es"},
        {{"", "", "", "ru_RU.UTF-8"}, "ru"},
        {{"", "", "", "ru_UA.KOI8-U"}, "ru"},
        {{"", "", "", "de_DE.UTF-8@euro"}, "de"},
        {{"", "", "", "de"}, "de"},
        {{"", "", "", "pt_BR.UTF-8"}, "en"},  // no translation
        {{"", "", "", "en_GB.UTF-8"}, "en"},
        {{"", "", "", "deu_DE"}, "en"},  // not the language code "de"
        {{"", "", "", ""}, "en"},        // nothing set: the C locale
        {{"", "", "", "C"}, "en"},
        {{"", "", "", "POSIX"}, "en"},
        {{"", "", "", "C.UTF-8"}, "en"},
        // The order of the locale variables.
        {{"", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8"}, "fr"},
        {{"", "", "ru_RU.UTF-8", "de_DE.UTF-8"}, "ru"},
        {{"", "", "", "es_ES.UTF-8"}, "es"},
        {{"", "C", "", "de_DE.UTF-8"}, "en"},  // LC_ALL=C overrides a German LANG
        // LANGUAGE comes first, but not in the C locale.
        {{"ru:de", "", "", "fr_FR.UTF-8"}, "ru"},
        {{"pt_BR:de", "", "", "fr_FR.UTF-8"}, "de"},  // first entry that the program speaks
        {{"en:de", "", "", "de_DE.UTF-8"}, "en"},     // English named first stays English
        {{"pt:it", "", "", "es_ES.UTF-8"}, "es"},     // nothing spoken: the locale decides
        {{"::ru_RU", "", "", "de_DE.UTF-8"}, "ru"},   // empty entries are skipped
        {{"ru", "", "", ""}, "en"},
        {{"ru", "", "", "C"}, "en"},
        {{"de", "POSIX", "", "fr_FR.UTF-8"}, "en"},
        {{"DE_de", "", "", "en_US.UTF-8"}, "de"},  // codes in capitals
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseUiLanguage(c.env), c.expected)
            << "LANGUAGE=" << c.env.language << " LC_ALL=" << c.env.lcAll
            << " LC_MESSAGES=" << c.env.lcMessages << " LANG=" << c.env.lang;
    }
}

TEST(UiLanguage, HelpPageInTheLanguageElseEnglish) {
    const std::set<std::string> present = {"/usr/share/parlio/parliohlp.html",
                                           "/usr/share/parlio/parliohlp.de.html"};
    const auto exists = [&present](const std::string& path) { return present.count(path) > 0; };
    const std::string folder = "/usr/share/parlio/";
    EXPECT_EQ(HelpPathFor(folder, "de", exists), "/usr/share/parlio/parliohlp.de.html");
    EXPECT_EQ(HelpPathFor(folder, "ru", exists), "/usr/share/parlio/parliohlp.html");
    EXPECT_EQ(HelpPathFor(folder, "en", exists), "/usr/share/parlio/parliohlp.html");
    EXPECT_EQ(HelpFileNameFor("fr"), "parliohlp.fr.html");
    EXPECT_EQ(HelpFileNameFor("en"), "parliohlp.html");
}

}  // namespace
}  // namespace parlio
