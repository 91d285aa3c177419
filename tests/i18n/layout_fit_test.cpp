// Every text fits the place the skin gives it, in English and in every language the program
// speaks: the labels, check boxes and buttons of Options and the lines of About within their
// rectangles in their own fonts, the message boxes on a small screen, and the drawn menu's
// labels within its bar and the whole menu within a small work area. Wording is chosen to fit;
// the bitmaps do not grow.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTranslator>
#include <string>
#include <vector>

#include "app/ui_language.h"
#include "dialogs/about_dlg.h"
#include "dialogs/about_text.h"
#include "dialogs/options_dlg.h"
#include "dialogs/options_rules.h"
#include "engine/quotation_file.h"
#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/main_menu.h"
#include "i18n/translations.h"
#include "mainwnd/identifiers.h"

namespace parlio {
namespace {

// The program's translation for one language, installed for the life of the object; English
// installs none.
class InstalledTranslation {
  public:
    explicit InstalledTranslation(std::string_view language) {
        if (language != kSourceLanguage) {
            m_loaded = m_translator.load(TranslationResource(language));
            if (m_loaded) {
                QCoreApplication::installTranslator(&m_translator);
            }
        }
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool loaded() const { return m_loaded; }

  private:
    QTranslator m_translator;
    bool m_loaded = false;
};

std::vector<std::string> AllLanguages() {
    std::vector<std::string> languages{std::string(kSourceLanguage)};
    for (std::string_view language : kTranslatedLanguages) {
        languages.emplace_back(language);
    }
    return languages;
}

QPixmap NoImage(const QString&) {
    return QPixmap();
}

// What a text shows once its mnemonic marks are gone ("&&" shows one ampersand).
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

constexpr int kUnbounded = 1 << 20;

// A text drawn wrapped at word boundaries in `area`: its lines stay within the area's height,
// and no word is wider than the area (a word is never broken, so it would be cut off).
void ExpectWrappedFits(const QFontMetrics& metrics, const QString& text, const QRect& area,
                       const std::string& what) {
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, area.width(), kUnbounded),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    EXPECT_LE(bounds.height(), area.height())
        << what << ": \"" << text.toStdString() << "\" wraps to " << bounds.height() << " px in "
        << area.width() << "x" << area.height();
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        EXPECT_LE(metrics.horizontalAdvance(word), area.width())
            << what << ": the word \"" << word.toStdString() << "\" is wider than " << area.width()
            << " px";
    }
}

void ExpectLineFits(const QFontMetrics& metrics, const QString& text, const QRect& area,
                    const std::string& what) {
    EXPECT_LE(metrics.horizontalAdvance(text), area.width())
        << what << ": \"" << text.toStdString() << "\" in " << area.width() << " px";
    EXPECT_LE(metrics.height(), area.height()) << what << ": a line in " << area.height() << " px";
}

// Every label, check box and push button of a dialog, each in its own font and rectangle.
void ExpectControlsFit(const QWidget& dialog, const std::string& language) {
    int texts = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const std::string what = language + " label";
        ASSERT_TRUE(dialog.rect().contains(label->geometry())) << what;
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            ExpectWrappedFits(metrics, label->text(), label->contentsRect(), what);
        } else {
            ExpectLineFits(metrics, label->text(), label->contentsRect(), what);
        }
        ++texts;
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisible()) {
            continue;
        }
        const std::string what = language + " " + button->objectName().toStdString();
        // The part of the control that holds the text, beside a check box's indicator and inside
        // a push button's bevel, as the style lays it out.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (!qobject_cast<const QPushButton*>(button)) {
            continue;  // the bitmap buttons show images; their captions only name them
        }
        const QRect area = button->style()->subElementRect(contents, &option, button);
        ExpectLineFits(QFontMetrics(button->font()), Shown(button->text()), area, what);
        ++texts;
    }
    EXPECT_GT(texts, 0) << language;
}

class LayoutFit : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_F(LayoutFit, OptionsTextsFitTheirControls) {
    for (const std::string& language : AllLanguages()) {
        InstalledTranslation translation(language);
        ASSERT_TRUE(language == kSourceLanguage || translation.loaded()) << language;
        QuotationSettings settings;
        COptionsDlg dialog(&settings, nullptr, NoImage);
        dialog.show();
        ExpectControlsFit(dialog, language);
        EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 7) << language;
    }
}

TEST_F(LayoutFit, AboutLinesFitTheBoxInOneFace) {
    for (const std::string& language : AllLanguages()) {
        InstalledTranslation translation(language);
        ASSERT_TRUE(language == kSourceLanguage || translation.loaded()) << language;
        CAboutDlg dialog(nullptr, NoImage);
        const QStringList lines = AboutLines();
        const QFont face = AboutFace(lines);
        const QFontMetrics metrics(face);
        // Every letter from the face itself: none from a stand-in family in mid-word.
        const QRawFont raw = QRawFont::fromFont(face);
        ASSERT_TRUE(raw.isValid());
        // The lines end short of the dotted frame, the first one short of the OK button.
        const QWidget* ok = dialog.findChild<QWidget*>(QStringLiteral("IDC_ABOUT_OK"));
        ASSERT_NE(ok, nullptr);
        constexpr int kGap = 2;
        for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
            const QString& line = lines[static_cast<qsizetype>(i)];
            const std::string what = language + " About line " + std::to_string(i + 1);
            QString missing;
            for (const char32_t letter : line.toUcs4()) {
                if (!raw.supportsCharacter(letter)) {
                    missing += QString::fromUcs4(&letter, 1);
                }
            }
            EXPECT_TRUE(missing.isEmpty())
                << what << ": " << raw.familyName().toStdString() << " "
                << raw.styleName().toStdString() << " lacks \"" << missing.toStdString() << "\"";
            const int right = i == 0 ? ok->x() - kGap : dialog.width() - 1 - kGap;
            const int bottom =
                i + 1 < kAboutLines.size() ? kAboutLines[i + 1].y : dialog.height() - 1 - kGap;
            const QRect area(kAboutTextLeft, kAboutLines[i].y, right - kAboutTextLeft,
                             bottom - kAboutLines[i].y);
            ExpectLineFits(metrics, line, area, what);
        }
    }
}

TEST_F(LayoutFit, EnglishAboutKeepsItsSemiboldGaramond) {
    const QFont face = AboutFace(AboutLines());
    EXPECT_EQ(face.family(), QStringLiteral("Garamond"));
    EXPECT_EQ(face.weight(), kAboutTextWeight);
}

// The message boxes are Qt's own, which wrap their text and size themselves: each one, with the
// longest texts it shows, stays within a 1024 x 768 screen.
TEST_F(LayoutFit, MessageBoxesFitASmallScreen) {
    const QSize screen(1024, 768);
    for (const std::string& language : AllLanguages()) {
        InstalledTranslation translation(language);
        struct Message {
            const char* context;
            std::string_view text;
        };
        QStringList texts;
        for (const Message& m : {
                 Message{"MainWindow", kNoFileMessage},
                 Message{"MainWindow", kEmptyFileMessage},
                 Message{"MainWindow", kTooLargeFileMessage},
                 Message{"MainWindow", kStartAtLoginFailed},
                 Message{"MainWindow", kEditDoneMessage},
                 Message{"Options", kNotAnIntegerMessage},
                 Message{"Options", kPathTooLongMessage},
             }) {
            texts << Translated(m.context, m.text);
        }
        texts << QCoreApplication::translate("Options",
                                             "Please enter an integer between %1 and %2.")
                     .arg(kMinVisibleSeconds)
                     .arg(kMaxVisibleSeconds);
        for (const QString& text : texts) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Parlio"), text, QMessageBox::Ok);
            box.show();
            const QSize size = box.frameGeometry().size();
            EXPECT_LE(size.width(), screen.width()) << language << ": " << text.toStdString();
            EXPECT_LE(size.height(), screen.height()) << language << ": " << text.toStdString();
        }
    }
}

// The painted menu: every label's ink lies within its item's bar, and the whole menu, opened at
// a menu button in a corner of a 1024 x 768 screen with a panel, stays in the work area.
TEST_F(LayoutFit, DrawnMenuLabelsStayInTheMenuAndTheMenuOnTheScreen) {
    const Rect workArea{0, 0, 1024, 768 - 32};
    for (const std::string& language : AllLanguages()) {
        InstalledTranslation translation(language);
        CFpmMenu menu;
        SetMainMenuColours(menu);
        menu.Init(QImage());  // without icons, so that only the labels draw on the bars
        AddMainMenuItems(menu, TranslatedUtf8);
        menu.Layout();

        QImage image(menu.m_nWidth, menu.m_nHeight, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            menu.Paint(painter);
        }
        const QRgb back = qRgb(kMainMenuBack.r, kMainMenuBack.g, kMainMenuBack.b);
        // The bar of an item spans columns 21 to W-4; the label starts at column 23.
        const int barRight = menu.m_nWidth - 4;
        for (const FpmMenuItem& item : menu.m_items) {
            if (item.IsSeparator()) {
                continue;
            }
            int inkLeft = menu.m_nWidth;
            int inkRight = -1;
            for (int y = item.top; y < item.top + item.height; ++y) {
                for (int x = 21; x < menu.m_nWidth - 1; ++x) {
                    if (image.pixel(x, y) != back) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
                }
            }
            const std::string what = language + " menu item \"" + item.text + "\"";
            ASSERT_GE(inkRight, 0) << what << " drew nothing";
            EXPECT_GE(inkLeft, kFpmLabelLeft - 1) << what;
            EXPECT_LT(inkRight, barRight) << what << " in a menu " << menu.m_nWidth << " wide";
        }

        for (const Rect button :
             {Rect{1000, 710, 1024, 736}, Rect{0, 0, 24, 26}, Rect{500, 360, 524, 386}}) {
            const Point at =
                PlaceMenu(MainMenuPosition(button), menu.m_nWidth, menu.m_nHeight, workArea);
            EXPECT_GE(at.x, workArea.left) << language;
            EXPECT_GE(at.y, workArea.top) << language;
            EXPECT_LE(at.x + menu.m_nWidth, workArea.right) << language;
            EXPECT_LE(at.y + menu.m_nHeight, workArea.bottom) << language;
        }
    }
}

}  // namespace
}  // namespace parlio
