/*
 * Tests CAboutDlg built from images served by an injected lookup. A 325-pixel background gives the
 * skinned layout and a 200-pixel one the plain layout. Text placement is measured by finding dark
 * pixels in a grab of the dialog. Other tests check the keys and click that close it, where it
 * opens, and that F1 asks for help.
 */
#include "dialogs/about_dlg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "dialogs/about_text.h"

namespace parlio {
namespace {

// Every fixture image is filled with this colour, so any dark pixel in a grab can only be text.
const QColor kPanel(255, 230, 128);

QPixmap Filled(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(kPanel);
    return pixmap;
}

// A background of the given width; the OK image in the panel colour, so that every dark pixel
// of a grab is text.
ImageLookup Fixture(int backgroundWidth) {
    return [backgroundWidth](const QString& name) {
        if (name == "IDB_ABOUT_BACKGROUND") {
            return Filled(backgroundWidth, 87);
        }
        // Any other name gets a null pixmap.
        return name == "OKU" ? Filled(17, 17) : QPixmap();
    };
}

bool IsDark(QColor colour) {
    // Lightness runs from 0 to 255, and below 96 counts as dark.
    return colour.lightness() < 96;
}

// The leftmost and rightmost dark columns in rows [top, bottom); -1 when there is none.
std::pair<int, int> DarkColumns(const QImage& image, int top, int bottom) {
    int left = -1;
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsDark(image.pixelColor(x, y))) {
                // The first dark pixel sets left, and min keeps it at the leftmost one after that.
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

class AboutDlgTest : public ::testing::Test {
  protected:
    // Runs once before the suite's tests, so every dialog lays out its text with the substituted
    // font.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_F(AboutDlgTest, TheSkinFitsWithTheSubstitutedDialogFont) {
    CAboutDlg dialog(nullptr, Fixture(325));
    // The dialog takes the background's width to within 2 pixels.
    EXPECT_LE(std::abs(dialog.width() - 325), 2) << dialog.width();
    EXPECT_FALSE(dialog.skin().IsPlain());
    EXPECT_EQ(dialog.findChild<QWidget*>("IDC_ABOUT_OK")->size(), QSize(17, 17));
}

TEST_F(AboutDlgTest, DrawsTheFiveLinesFromTheLeftMarginInSkinAndPlainMode) {
    for (const int backgroundWidth : {325, 200}) {
        CAboutDlg dialog(nullptr, Fixture(backgroundWidth));
        // The 200-pixel background turns on plain mode, and 325 keeps the skin.
        EXPECT_EQ(dialog.skin().IsPlain(), backgroundWidth == 200);
        const QImage image = dialog.grab().toImage();
        for (const AboutLine& line : kAboutLines) {
            // Inside the line's own 15-pixel cell; the plain border is left out.
            const auto [left, right] =
                DarkColumns(image.copy(1, 0, image.width() - 2, image.height()), line.y,
                            line.y + kAboutTextCellHeight);
            const std::string label =
                std::string(line.text) + " on " + std::to_string(backgroundWidth);
            // Each line must start between 0 and 4 pixels right of kAboutTextLeft.
            EXPECT_GE(left + 1, kAboutTextLeft) << label;
            EXPECT_LE(left + 1, kAboutTextLeft + 4) << label;
            // Every line ends well inside the bitmap's 325 pixels, clear of its frame.
            EXPECT_LT(right + 1, 305) << label;
        }
    }
}

TEST_F(AboutDlgTest, CloseKeys) {
    struct Case {
        const char* name;
        std::function<void(CAboutDlg&)> act;
        int result;
    };
    const Case cases[] = {
        {"Enter", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Space on the focused button",
         [](CAboutDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Space); }, QDialog::Accepted},
        {"click on the button",
         [](CAboutDlg& d) {
             QTest::mouseClick(d.findChild<QWidget*>("IDC_ABOUT_OK"), Qt::LeftButton);
         },
         QDialog::Accepted},
        {"Escape", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        CAboutDlg dialog(nullptr, Fixture(325));
        // The zero-delay timer runs the action once exec has started its event loop.
        QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
        // A guard so that a key that does nothing fails the case instead of hanging the test.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
    }
}

// With the owner shown, the dialog's frame is centred on the owner's frame to within 2 pixels.
// With the owner hidden, it is centred on the available area of the owner's screen.
TEST_F(AboutDlgTest, OpensCentredOverAVisibleOwnerElseOnTheScreen) {
    QWidget owner;
    owner.setGeometry(40, 60, 369, 302);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    {
        CAboutDlg dialog(&owner, Fixture(325));
        dialog.show();
        EXPECT_LE(
            (dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
            2);
    }
    owner.hide();
    {
        CAboutDlg dialog(&owner, Fixture(325));
        dialog.show();
        const QRect work = owner.screen()->availableGeometry();
        EXPECT_LE((dialog.frameGeometry().center() - work.center()).manhattanLength(), 2);
    }
}

TEST_F(AboutDlgTest, F1AsksForHelp) {
    CAboutDlg dialog(nullptr, Fixture(325));
    dialog.show();
    // helpRequested belongs to the SkinnedDialog base class.
    QSignalSpy help(&dialog, &SkinnedDialog::helpRequested);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
}

}  // namespace
}  // namespace parlio
