// The drawn main menu in every language the program speaks: its labels come from the compiled
// translations, every item keeps a mnemonic, no two share one, and typing each one, in either
// case, chooses its item.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <map>

#include "app/ui_language.h"
#include "fpmmenu/main_menu.h"
#include "i18n/translations.h"

namespace parlio {
namespace {

class KeyedMenu : public FpmMenuModel {
  public:
    // Lays the items out with a fake measure of 6 pixels per UTF-8 byte, starts tracking and then
    // reports the window as shown, so that a later OnChar acts on an open menu.
    void Open() {
        Layout([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
        BeginTracking();
        OnWindowShown(false, false);
    }
    // Choosing an item moves m_nState away from kFpmStateOpen, which is how the test tells that a
    // typed key chose something.
    bool open() const { return m_nState == kFpmStateOpen; }

  protected:
    void DestroyMenuWindow() override { OnWindowDestroyed(); }
};

// The program's translation for one language, installed for the life of the object.
class InstalledTranslation {
  public:
    // The translator is installed only when it loaded, so a failed load leaves the application
    // untranslated and loaded() reports false.
    explicit InstalledTranslation(std::string_view language) {
        m_loaded = m_translator.load(TranslationResource(language));
        if (m_loaded) {
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

  private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The reference list is built without a translate function, so it keeps the source English labels
// and result ids.
std::vector<FpmMenuItem> EnglishItems() {
    KeyedMenu menu;
    AddMainMenuItems(menu);
    return menu.m_items;
}

TEST(MainMenuTranslations, EveryLanguageHasUniqueMnemonicsThatChoose) {
    const std::vector<FpmMenuItem> english = EnglishItems();
    // kTranslatedLanguages is walked here; English, the source language, is covered by
    // EnglishItems instead.
    for (std::string_view language : kTranslatedLanguages) {
        SCOPED_TRACE(std::string(language));
        InstalledTranslation translation(language);
        ASSERT_TRUE(translation.loaded());

        KeyedMenu menu;
        AddMainMenuItems(menu, TranslatedUtf8);
        ASSERT_EQ(menu.m_items.size(), english.size());
        // Mnemonics are keyed in lower case, so two items marked with a capital and a small form
        // of the same letter count as a clash.
        std::map<char32_t, std::string> seen;
        for (std::size_t i = 0; i < menu.m_items.size(); ++i) {
            const FpmMenuItem& item = menu.m_items[i];
            // Result ids must line up with English position by position, separators included.
            EXPECT_EQ(item.resultId, english[i].resultId);
            if (item.IsSeparator()) {
                continue;
            }
            EXPECT_NE(item.text, english[i].text) << "not translated";
            const char32_t mnemonic = MnemonicOf(item.text);
            ASSERT_NE(mnemonic, 0u) << item.text;
            // emplace leaves the map unchanged on a duplicate key, and where then points to the
            // earlier item named in the failure message.
            const auto [where, added] = seen.emplace(LowerChar(mnemonic), item.text);
            EXPECT_TRUE(added) << item.text << " shares its mnemonic with " << where->second;

            // What the keyboard gives for the letter, small and capital.
            const QString letter = QString::fromUcs4(&mnemonic, 1);
            // A fresh menu is built for each typed case, because a successful choice closes the
            // menu.
            for (const QString& typed : {letter.toLower(), letter.toUpper()}) {
                KeyedMenu open;
                AddMainMenuItems(open, TranslatedUtf8);
                open.Open();
                open.OnChar(static_cast<char32_t>(typed.toUcs4().front()));
                EXPECT_FALSE(open.open()) << item.text << " typed " << typed.toStdString();
                EXPECT_EQ(open.m_nResult, item.resultId) << item.text;
            }
        }
    }
}

// With no translator installed, TranslatedUtf8 is expected to give back the English text
// unchanged.
TEST(MainMenuTranslations, EnglishWithoutATranslationInstalled) {
    KeyedMenu menu;
    AddMainMenuItems(menu, TranslatedUtf8);
    const std::vector<FpmMenuItem> english = EnglishItems();
    ASSERT_EQ(menu.m_items.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(menu.m_items[i].text, english[i].text);
    }
}

}  // namespace
}  // namespace parlio
