// The translations as the program installs them at start: its own texts and Qt's standard
// buttons in the chosen language.
#include "i18n/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "app/ui_language.h"

namespace parlio {
namespace {

TEST(Translations, CompiledIntoTheProgramForEveryLanguage) {
    for (std::string_view language : kTranslatedLanguages) {
        EXPECT_TRUE(QFile::exists(TranslationResource(language))) << language;
    }
    EXPECT_FALSE(QFile::exists(TranslationResource("pt")));
}

// One program per installation: translators stay installed for the rest of the process.
TEST(Translations, GermanInstallsTheProgramsTextsAndQtsButtons) {
    EXPECT_EQ(Translated("Options", "Every"), QStringLiteral("Every"));
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), "de"));
    EXPECT_EQ(Translated("Options", "Every"), QStringLiteral("Alle"));
    EXPECT_EQ(QString::fromStdString(TranslatedUtf8("MainMenu", "Help A&bout")),
              QStringLiteral("&Über Parlio"));
    // A text with no translation stays English.
    EXPECT_EQ(Translated("Options", "No such text"), QStringLiteral("No such text"));
    // Qt's own: the standard Cancel button of message boxes and file dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(Translations, EnglishInstallsNothing) {
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), "en"));
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), ""));
}

}  // namespace
}  // namespace parlio
