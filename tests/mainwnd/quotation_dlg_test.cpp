#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <fstream>
#include <string>
#include <vector>

#include "mainwnd/identifiers.h"
#include "window_fixture.h"

namespace parlio {
namespace {

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, ShowsTheFirstQuotationInItsPlace) {
    CQuotationDlg* window = &Make();
    EXPECT_EQ(window->quotation(), "First\n\n- One");
    EXPECT_EQ(window->quoteText()->text().toStdString(), "First\n\n- One");
    EXPECT_EQ(window->windowTitle().toStdString(), "Parlio");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(profile.Get("LastDisplayed"), "1");
    EXPECT_TRUE(window->timers().IsActive(IDT_CLOCK));
    EXPECT_TRUE(window->timers().IsActive(IDT_REMAIN));
}

TEST_F(MainWindowTest, KeysEscapeIgnoredEnterHidesCtrlAShowsAnother) {
    CQuotationDlg* window = &Make();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());

    QTest::keyClick(window->menuButton(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->quotation(), "Second & more");
    EXPECT_EQ(window->quoteText()->text().toStdString(), "Second & more")
        << "an ampersand shows as itself";
    EXPECT_EQ(tone.played, 0) << "Another one is silent";

    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->cycle().phase(), DisplayCycle::Phase::Hidden);
    EXPECT_FALSE(window->isVisible() && !window->isMinimized());
}

TEST_F(MainWindowTest, MenuButtonHasItsTipAndTheQuotationNone) {
    CQuotationDlg* window = &Make();
    EXPECT_EQ(window->menuButton()->toolTip().toStdString(), "Click for menu");
    EXPECT_TRUE(window->quoteText()->toolTip().isEmpty());
    EXPECT_TRUE(window->quoteText()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MainWindowTest, SkinFitsWithinTwoPixelsElsePlainMode) {
    const int width = Make().width();
    for (int difference : {-3, -2, 2, 3}) {
        CQuotationDlg* window = &Make([&](const QString& name) {
            QPixmap image(name == "IDB_MAIN_BACKGROUND" ? QSize(width + difference, 302)
                                                        : QSize(36, 35));
            image.fill(Qt::darkYellow);
            return image;
        });
        const bool plain = std::abs(difference) > 2;
        EXPECT_EQ(window->skin().IsPlain(), plain) << difference;
        EXPECT_EQ(window->menuButton()->text().toStdString(), plain ? "ABOUT95" : "ABOUT")
            << difference;
    }
}

TEST_F(MainWindowTest, MissingFileIsReportedBeforeTheWindowShows) {
    profile.Set("FilePath2", folder + "/none.txt");
    CQuotationDlg* window = &Make();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption, "Parlio");
    EXPECT_EQ(messages[0].text, "No text file found. Please reset options.");
    EXPECT_EQ(dialogsRun, (std::vector<std::string>{"parlio::COptionsDlg"}));
    EXPECT_TRUE(window->quotation().empty());
}

TEST_F(MainWindowTest, LongQuotationTakesTheSmallFontAndAHigherPlace) {
    std::ofstream(file, std::ios::binary) << std::string(450, 'w') << "\r\nShort\r\n";
    CQuotationDlg* window = &Make();
    const QRect longPlace = window->quoteText()->geometry();
    const int smallHeight = window->quoteText()->font().pixelSize();
    QTest::keyClick(window->menuButton(), Qt::Key_A, Qt::ControlModifier);
    const QRect shortPlace = window->quoteText()->geometry();
    EXPECT_EQ(shortPlace.top() - longPlace.top(), 75 - 20);
    EXPECT_EQ(shortPlace.bottom(), longPlace.bottom()) << "the bottom edge stays put";
    EXPECT_LT(smallHeight, window->quoteText()->font().pixelSize());
}

TEST_F(MainWindowTest, EverySampleQuotationFitsItsTextArea) {
    profile.Set("FilePath2", PARLIO_SAMPLE_FILE);
    CQuotationDlg* window = &Make();
    const int count = window->engine().quotationCount();
    ASSERT_GT(count, 200);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            window->OnAnotherOne();
        QLabel* text = window->quoteText();
        EXPECT_LE(text->heightForWidth(text->width()), text->height())
            << "quotation " << i + 1 << " does not fit: " << window->quotation();
    }
}

}  // namespace
}  // namespace parlio
