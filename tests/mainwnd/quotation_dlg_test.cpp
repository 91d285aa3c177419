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
    // The window is its bitmap's size; the menu button fills its top-right corner; a short
    // quotation stands 75 rows below the top of the text area (42, 23, 287 x 251), whose bottom
    // edge stays.
    EXPECT_EQ(window->size(), QSize(369, 302));
    EXPECT_EQ(window->menuButton()->geometry(), QRect(333, 0, 36, 35));
    EXPECT_EQ(window->quoteText()->geometry(), QRect(42, 23 + 75, 287, 251 - 75));
    // The first showing lasts twice the visible time; the clock runs its plain period.
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 600000));
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 2 * 300000));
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
    // The existence test's box, then Options, then the display's own box: all before the
    // window is first shown.
    EXPECT_EQ(events,
              (std::vector<std::string>{"message", "dialog parlio::COptionsDlg", "message"}));
    ASSERT_EQ(messages.size(), 2u);
    for (const Message& m : messages) {
        EXPECT_EQ(m.caption, "Parlio");
        EXPECT_EQ(m.text, "No text file found. Please reset options.");
        EXPECT_EQ(m.icon, QMessageBox::NoIcon);
        EXPECT_FALSE(m.ownerVisible);
    }
    EXPECT_EQ(dialogOwnerVisible, (std::vector<bool>{false}));
    EXPECT_TRUE(window->quotation().empty());
    EXPECT_TRUE(window->quoteText()->text().isEmpty());
}

TEST_F(MainWindowTest, AHideLeavesAnOpenTrayMenuOpen) {
    CQuotationDlg* window = &Make();
    QMenu* tray = window->trayMenu();
    tray->popup(window->geometry().bottomRight() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tray));

    // Hiding the active window would deactivate the program and so close the menu: the hide
    // waits for the menu.
    window->OnTimer(IDT_REMAIN);
    EXPECT_TRUE(tray->isVisible());
    EXPECT_TRUE(window->isVisible() && !window->isMinimized());
    EXPECT_EQ(window->cycle().phase(), DisplayCycle::Phase::Hidden);

    // Closed without a choice: the hide that fell due takes place (minimised here, where no
    // tray exists).
    tray->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible() || window->isMinimized(); }));

    // Restore chosen from the menu keeps the window up, with a new hide pending.
    window->OnRestore();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible() && !window->isMinimized(); }));
    tray->popup(window->geometry().bottomRight() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tray));
    window->OnTimer(IDT_REMAIN);
    tray->hide();
    window->OnRestore();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible() && !window->isMinimized());
    EXPECT_TRUE(window->timers().IsActive(IDT_REMAIN));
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
