// The tray menu and its tip in every language: each item translated, and no two items that show
// together sharing a mnemonic, so that a typed letter chooses one item only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>
#include <vector>

#include "app/ui_language.h"
#include "i18n/translations.h"
#include "mainwnd/identifiers.h"
#include "mainwnd/pause.h"

namespace parlio {
namespace {

// The letter after the single '&' of a menu text, in lower case; empty when it has none.
QString Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return text.mid(i + 1, 1).toLower();
        }
    }
    return QString();
}

TEST(TrayTranslations, EveryItemTranslatedWithUniqueMnemonics) {
    // Pause for an Hour and Resume are one item that changes its text; the others stand with it.
    const std::vector<std::string_view> shared = {kTrayRestore, kTrayStartAtLogin, kTrayExit,
                                                  kTrayAbout};
    for (std::string_view language : kTranslatedLanguages) {
        SCOPED_TRACE(std::string(language));
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationResource(language)));
        QCoreApplication::installTranslator(&translator);
        for (std::string_view pauseOrResume : {kTrayPause, kTrayResume}) {
            std::vector<std::string_view> items = shared;
            items.push_back(pauseOrResume);
            std::set<QString> letters;
            for (std::string_view item : items) {
                const QString text = Translated("TrayMenu", item);
                EXPECT_NE(text, QString::fromUtf8(item.data(), item.size())) << item;
                const QString letter = Mnemonic(text);
                EXPECT_FALSE(letter.isEmpty()) << text.toStdString();
                EXPECT_TRUE(letters.insert(letter).second)
                    << "mnemonic " << letter.toStdString() << " twice: " << text.toStdString();
            }
        }
        // The tips keep the place of the time.
        for (auto kind : {NextEvent::Kind::Quotation, NextEvent::Kind::PauseEnds}) {
            const QString tip = Translated("TrayMenu", TrayTipPattern(kind));
            EXPECT_NE(tip.toStdString(), TrayTipPattern(kind));
            EXPECT_EQ(tip.count(QStringLiteral("%1")), 1) << tip.toStdString();
        }
        EXPECT_NE(Translated("MainWindow", kStartAtLoginFailed).toStdString(), kStartAtLoginFailed);
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
}  // namespace parlio
