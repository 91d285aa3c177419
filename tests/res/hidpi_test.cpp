// The skin on a screen of device pixel ratio 2 (this program runs with QT_SCALE_FACTOR=2): the
// windows keep their sizes in device-independent pixels and their skin, and what they show is
// the 2x pictures pixel for pixel, so the frame's edges and the menu's icons are as sharp as at
// 1x instead of enlarged.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "dialogs/about_dlg.h"
#include "dialogs/options_dlg.h"
#include "fpmmenu/main_menu.h"
#include "fpmmenu/show_main_menu.h"
#include "mainwnd/window_fixture.h"

namespace parlio {
namespace {

constexpr int kRatio = 2;

QImage Shipped2x(const QString& name) {
    return QImage(QStringLiteral(":/") + name + QStringLiteral("@2x"))
        .convertToFormat(QImage::Format_RGB32);
}

QImage Grab(QWidget* widget) {
    const QPixmap grabbed = widget->grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), kRatio);
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `area` (device pixels of both images) differ.
int Differences(const QImage& shown, const QImage& picture, const QRect& area,
                QPoint pictureOffset = QPoint()) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += shown.pixel(x, y) != picture.pixel(QPoint(x, y) + pictureOffset);
        }
    }
    return count;
}

class HiDpiTest : public WindowFixture {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_EQ(qGuiApp->devicePixelRatio(), kRatio) << "run with QT_SCALE_FACTOR=2";
    }
};

TEST_F(HiDpiTest, TheMainWindowShowsTheTwoXParchmentAndButton) {
    CQuotationDlg& window = Make();
    // Sizes and the fit test in device-independent pixels.
    EXPECT_FALSE(window.skin().IsPlain());
    EXPECT_EQ(window.skin().Background().devicePixelRatio(), kRatio);
    EXPECT_EQ(window.menuButton()->size(), QSize(36, 35));

    const QImage shown = Grab(&window);
    ASSERT_EQ(shown.size(), window.size() * kRatio);
    const QImage parchment = Shipped2x("IDB_MAIN_BACKGROUND");
    // The frame all round, clear of the quotation and of the button: the band, its beads and the
    // corner bosses, exactly the 2x picture.
    const QRect top(0, 0, 333 * kRatio, 22 * kRatio);
    const QRect left(0, 0, 22 * kRatio, shown.height());
    const QRect bottom(0, shown.height() - 22 * kRatio, shown.width(), 22 * kRatio);
    const QRect right(shown.width() - 22 * kRatio, 36 * kRatio, 22 * kRatio,
                      shown.height() - 36 * kRatio);
    for (const QRect& area : {top, left, bottom, right}) {
        EXPECT_EQ(Differences(shown, parchment, area), 0)
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }

    // The button in its state, exactly its 2x face.
    const char* face = window.menuButton()->hasFocus() ? "ABOUTF" : "ABOUTU";
    const QRect button(333 * kRatio, 0, 36 * kRatio, 35 * kRatio);
    EXPECT_EQ(Differences(shown, Shipped2x(face), button, -button.topLeft()), 0) << face;
}

TEST_F(HiDpiTest, TheMenusIconsAreTheTwoXStrip) {
    CQuotationDlg& window = Make();
    CFpmMenu menu;
    const QRect button(window.menuButton()->mapToGlobal(QPoint(0, 0)), QSize(36, 35));
    ASSERT_TRUE(OpenMainMenu(menu, button));
    QWidget* menuWindow = menu.window();
    ASSERT_NE(menuWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menuWindow));
    const QImage shown = Grab(menuWindow);
    const QImage strip = Shipped2x("IDB_MENU_ICONS");
    const QRgb key = qRgb(kMainMenuTransparent.r, kMainMenuTransparent.g, kMainMenuTransparent.b);
    const QRgb back = qRgb(kMainMenuBack.r, kMainMenuBack.g, kMainMenuBack.b);

    int icons = 0;
    for (const FpmMenuItem& item : menu.m_items) {
        if (item.iconIndex == kFpmNoIcon) {
            continue;
        }
        ++icons;
        // The cell sits at (4, top + 1); at 2x every one of its 32 x 30 pixels is the strip's,
        // or the menu's background where the strip has its key colour.
        const QPoint origin = QPoint(4, item.top + 1) * kRatio;
        int wrong = 0;
        for (int v = 0; v < kFpmIconCellHeight * kRatio; ++v) {
            for (int u = 0; u < kFpmIconCellWidth * kRatio; ++u) {
                const QRgb s = strip.pixel(item.iconIndex * kFpmIconCellWidth * kRatio + u, v);
                wrong += shown.pixel(origin + QPoint(u, v)) != (s == key ? back : s);
            }
        }
        EXPECT_EQ(wrong, 0) << "icon " << item.iconIndex;
    }
    EXPECT_EQ(icons, 8);
    menuWindow->close();
}

TEST_F(HiDpiTest, TheDialogsShowTheirTwoXPanelsAndButtons) {
    CAboutDlg about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_FALSE(about.skin().IsPlain());
    const QImage aboutShown = Grab(&about);
    // The band at the left, which no text line reaches, as high as the picture (the box may be
    // a pixel taller than its picture).
    EXPECT_EQ(Differences(aboutShown, Shipped2x("IDB_ABOUT_BACKGROUND"),
                          QRect(0, 0, 34 * kRatio, 87 * kRatio)),
              0);
    auto* aboutOk = about.findChild<QWidget*>(QStringLiteral("IDC_ABOUT_OK"));
    ASSERT_NE(aboutOk, nullptr);
    EXPECT_EQ(aboutOk->size(), QSize(17, 17));
    const QImage okShown = Grab(aboutOk);
    EXPECT_EQ(Differences(okShown, Shipped2x("OKU"), okShown.rect()), 0);

    QuotationSettings settings;
    COptionsDlg options(&settings, nullptr);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    EXPECT_FALSE(options.skin().IsPlain());
    auto* optionsOk = options.findChild<QWidget*>(QStringLiteral("IDC_OPTIONS_OK"));
    ASSERT_NE(optionsOk, nullptr);
    EXPECT_EQ(optionsOk->size(), QSize(17, 17));
    const QImage tickShown = Grab(optionsOk);
    EXPECT_EQ(Differences(tickShown, Shipped2x("OPTOKU"), tickShown.rect()), 0);
}

}  // namespace
}  // namespace parlio
