// The Options dialog in Russian: its labels, the messages of its field checks with their bounds,
// and the file dialogs' filters come from the translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "dialogs/options_dlg.h"
#include "i18n/translations.h"

namespace parlio {
namespace {

QPixmap NoImage(const QString&) {
    return QPixmap();
}

class OptionsInRussian : public ::testing::Test {
  protected:
    // Runs once before any test of the suite: the Russian translation is installed before SetUp
    // builds the first dialog and stays installed for the later ones.
    static void SetUpTestSuite() {
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), "ru"));
    }

    void SetUp() override {
        settings.ClockInterval = 1200000;
        settings.RemainMaximizedInterval = 45000;
        settings.FilePath = "/home/q/Parlios.txt";
        settings.TextEditor = "xdg-open";
        // NoImage answers every image name with an empty pixmap, so the dialog is built without
        // any image files.
        dialog = std::make_unique<COptionsDlg>(&settings, nullptr, NoImage);
        // Messages go into the list instead of a box, so a test reads what a check said and
        // nothing waits for a click.
        dialog->SetMessagePresenter([this](QWidget*, const QString& text) { messages << text; });
        // Each file dialog only records its filter and returns no path.
        dialog->SetFileChooser([this](QWidget*, const COptionsDlg::FileRequest& request) {
            filters << request.filter;
            return std::optional<QString>();
        });
    }

    QLineEdit* Edit(const char* name) { return dialog->findChild<QLineEdit*>(name); }

    QuotationSettings settings;
    std::unique_ptr<COptionsDlg> dialog;
    QStringList messages;
    QStringList filters;
};

TEST_F(OptionsInRussian, LabelsAreTranslated) {
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Раз в"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Как часто показывать текст?")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Every")));
}

TEST_F(OptionsInRussian, EachFieldCheckSpeaksRussianWithItsBounds) {
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    // The path case: a slash and 200 copies of U+0436, each two bytes in UTF-8, make 1 + 400 = 401
    // bytes, over the 254 named in the message.
    const Case cases[] = {
        {"IDC_EVERY_MINUTES", "0", "Введите целое число от 1 до 120."},
        {"IDC_EVERY_MINUTES", "x", "Введите целое число."},
        {"IDC_VISIBLE_SECONDS", "301", "Введите целое число от 10 до 300."},
        {"IDC_FILE_PATH", "/" + QString(200, QChar(0x0436)),
         "Путь слишком длинный: не более 254 байт."},
    };
    for (const Case& c : cases) {
        messages.clear();
        // SetUp runs again for each case: it restores the settings and builds a fresh dialog, so
        // one case's typed text never carries into the next.
        SetUp();
        Edit(c.box)->setText(c.typed);
        dialog->OnOptionsOk();
        EXPECT_EQ(messages.join('|').toStdString(), c.message.toStdString()) << c.box;
        // A failed check leaves the settings as they were: the interval stays at the 1200000 SetUp
        // gave it.
        EXPECT_EQ(settings.ClockInterval, 1200000);
    }
}

TEST_F(OptionsInRussian, FileDialogsFilterInRussian) {
    // OnBrowseFile records its filter first, then OnBrowseEditor; the text file filter holds two
    // entries joined by Qt's ';;', the editor's only one.
    dialog->OnBrowseFile();
    dialog->OnBrowseEditor();
    EXPECT_EQ(filters.join('|').toStdString(),
              "Текстовые файлы (*.txt);;Все файлы (*)|Все файлы (*)");
}

}  // namespace
}  // namespace parlio
