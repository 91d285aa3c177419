// The pictures the program ships, not stand-ins: each has the size its window expects at 1x and
// exactly twice that at 2x, the skin's panel colour where the panel shows, the icon strip's real
// key colour, and the program icon in every size. A picture of a wrong size would silently put
// its window into plain mode, so the real windows are opened with them too.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include "dialogs/about_dlg.h"
#include "dialogs/options_dlg.h"
#include "dialogs/skin_rules.h"
#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/main_menu.h"
#include "mainwnd/window_fixture.h"

#ifdef PARLIO_HAVE_SVG
#include <QSvgRenderer>
#endif

namespace parlio {
namespace {

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// A resource picture at 1x or 2x.
QImage Shipped(const QString& name, int scale) {
    return QImage(QStringLiteral(":/") + name + (scale == 2 ? QStringLiteral("@2x") : QString()))
        .convertToFormat(QImage::Format_RGB32);
}

struct Expected {
    const char* name;
    QSize size;  // at 1x
};

// The sizes the windows are laid out for.
const Expected kSkinPictures[] = {
    {"IDB_MAIN_BACKGROUND", {369, 302}},
    {"IDB_ABOUT_BACKGROUND", {325, 87}},
    {"IDB_OPTIONS_BACKGROUND", {262, 244}},
    {"IDB_MENU_ICONS", {128, 15}},
    {"ABOUTU", {36, 35}},
    {"ABOUTD", {36, 35}},
    {"ABOUTF", {36, 35}},
    {"ABOUT95U", {36, 35}},
    {"OKU", {17, 17}},
    {"OPTOKU", {17, 17}},
};

TEST(ShippedImagesTest, EveryPictureHasItsWindowsSizeAtOneAndTwiceThatAtTwo) {
    for (const Expected& picture : kSkinPictures) {
        for (int scale : {1, 2}) {
            const QImage image = Shipped(picture.name, scale);
            EXPECT_EQ(image.size(), picture.size * scale) << picture.name << " at " << scale;
        }
    }
}

TEST(ShippedImagesTest, TwoXPicturesAreDrawnSharperNotEnlarged) {
    // An enlarged 1x picture repeats each pixel four times; a drawn one does not.
    for (const char* name : {"IDB_MAIN_BACKGROUND", "ABOUTU", "IDB_OPTIONS_BACKGROUND"}) {
        const QImage one = Shipped(name, 1);
        const QImage two = Shipped(name, 2);
        EXPECT_NE(two, one.scaled(one.size() * 2)) << name;
    }
}

TEST(ShippedImagesTest, PanelsShowThePanelColour) {
    const QRgb panel = ToQRgb(kPanelColour);
    struct Spot {
        const char* name;
        QPoint at;  // a point of open panel, at 1x
    };
    const Spot spots[] = {
        {"IDB_ABOUT_BACKGROUND", {200, 40}},  // right of the band, below the text lines
        {"IDB_ABOUT_BACKGROUND", {320, 80}},
        {"IDB_OPTIONS_BACKGROUND", {130, 120}},
        {"IDB_OPTIONS_BACKGROUND", {20, 230}},
        {"OKU", {3, 13}},  // inside the frame, beside the mark
        {"OPTOKU", {3, 13}},
        {"OPTOKU", {13, 13}},
    };
    for (const Spot& spot : spots) {
        for (int scale : {1, 2}) {
            const QImage image = Shipped(spot.name, scale);
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QPoint device = spot.at * scale + QPoint(dx, dy);
                    EXPECT_EQ(image.pixel(device), panel)
                        << spot.name << " at " << scale << "x, " << device.x() << "," << device.y();
                }
            }
        }
    }
}

// The real strip drawn by the menu's own cell painter onto a ground of one colour: the key
// colour's pixels leave the ground, every other pixel is the strip's, in every cell and at 1x
// and 2x. A strip with a key colour that is off by one would paint grey boxes around the icons.
TEST(ShippedImagesTest, TheIconStripsKeyColourIsTheMenusTransparentColour) {
    const QRgb key = ToQRgb(kMainMenuTransparent);
    const QRgb ground = qRgb(255, 230, 128);
    for (int scale : {1, 2}) {
        QImage strip = Shipped("IDB_MENU_ICONS", scale);
        strip.setDevicePixelRatio(scale);
        CFpmMenu menu;
        SetMainMenuColours(menu);
        menu.Init(strip);
        for (int cell = 0; cell < 8; ++cell) {
            QImage canvas(kFpmIconCellWidth * scale, kFpmIconCellHeight * scale,
                          QImage::Format_RGB32);
            canvas.setDevicePixelRatio(scale);
            canvas.fill(ground);
            {
                QPainter painter(&canvas);
                menu.DrawStripCell(painter, cell * kFpmIconCellWidth, 0, 0);
            }
            int keyPixels = 0;
            int drawnPixels = 0;
            for (int v = 0; v < canvas.height(); ++v) {
                for (int u = 0; u < canvas.width(); ++u) {
                    const QRgb s = strip.pixel(cell * kFpmIconCellWidth * scale + u, v);
                    const bool isKey = s == key;
                    keyPixels += isKey;
                    drawnPixels += !isKey;
                    ASSERT_EQ(canvas.pixel(u, v), isKey ? ground : s)
                        << "cell " << cell << " at " << scale << "x, " << u << "," << v;
                }
            }
            EXPECT_GT(keyPixels, 0) << "cell " << cell << " at " << scale << "x";
            EXPECT_GT(drawnPixels, 0) << "cell " << cell << " at " << scale << "x";
        }
    }
}

class ShippedSkinTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

// The dialogs with the shipped pictures keep their skin and their OK buttons' size.
TEST_F(ShippedSkinTest, TheDialogsKeepTheirSkin) {
    CAboutDlg about(nullptr);
    EXPECT_FALSE(about.skin().IsPlain()) << about.width();
    const auto* aboutOk = about.findChild<QWidget*>(QStringLiteral("IDC_ABOUT_OK"));
    ASSERT_NE(aboutOk, nullptr);
    EXPECT_EQ(aboutOk->size(), QSize(17, 17));

    QuotationSettings settings;
    COptionsDlg options(&settings, nullptr);
    EXPECT_FALSE(options.skin().IsPlain()) << options.width();
    const auto* optionsOk = options.findChild<QWidget*>(QStringLiteral("IDC_OPTIONS_OK"));
    ASSERT_NE(optionsOk, nullptr);
    EXPECT_EQ(optionsOk->size(), QSize(17, 17));
}

using ShippedMainWindowTest = WindowFixture;

TEST_F(ShippedMainWindowTest, TheMainWindowKeepsItsSkinAndItsCornerButton) {
    CQuotationDlg& window = Make();
    EXPECT_FALSE(window.skin().IsPlain()) << window.width();
    EXPECT_EQ(window.menuButton()->text(), QStringLiteral("ABOUT"));
    EXPECT_EQ(window.menuButton()->size(), QSize(36, 35));
    EXPECT_EQ(window.menuButton()->geometry().right(), window.width() - 1);
}

// The program icon in the sizes the desktop's icon theme holds, and as SVG.
TEST(ShippedIconTest, EverySizeAndTheScalableIcon) {
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const QString path = QStringLiteral(PARLIO_RES_DIR "/parlio-%1.png").arg(size);
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << path.toStdString();
    }

    QFile svg(QStringLiteral(PARLIO_RES_DIR "/parlio.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 256 256"));
    EXPECT_EQ(xml.attributes().value("width"), QStringLiteral("256"));
    while (!xml.atEnd()) {
        xml.readNext();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

#ifdef PARLIO_HAVE_SVG
    // Rendered, the SVG is the 256-pixel icon: the same drawing, up to antialiasing.
    QSvgRenderer renderer(QStringLiteral(PARLIO_RES_DIR "/parlio.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(256, 256, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    const QImage png = QImage(QStringLiteral(PARLIO_RES_DIR "/parlio-256.png"))
                           .convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = rendered.pixel(x, y);
            const QRgb b = png.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    const double meanPerChannel = difference / (256.0 * 256.0 * 4.0);
    EXPECT_LT(meanPerChannel, 2.0);
#endif
}

}  // namespace
}  // namespace parlio
