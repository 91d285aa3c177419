/*
 * Drives the Qt menu widget through its real window and QTest. The fixture sets known colours,
 * builds a two-cell icon strip in memory and adds four items, so every test opens a menu of known
 * layout. Grabs of the window are compared pixel by pixel with those colours, and mouse and key
 * events are checked through m_nResult, state() and window(), including Track, which does not
 * return until the menu closes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <cmath>

#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/show_main_menu.h"

namespace parlio {
namespace {

// Colours given to the menu in SetUp, in the menu's own Rgb type so they can be assigned to it and
// compared.
constexpr Rgb kBorder{155, 16, 18};
constexpr Rgb kBack{255, 230, 128};
constexpr Rgb kText{0, 0, 0};
constexpr Rgb kHighlightText{255, 255, 255};
constexpr Rgb kHighlight{0, 0, 128};
constexpr Rgb kLight{250, 250, 250};
constexpr Rgb kShadow{100, 100, 100};
// The strip's transparent key colour: strip pixels of exactly this colour show the background.
constexpr Rgb kKey{192, 192, 192};
constexpr QRgb kIconRed = qRgb(200, 0, 0);
constexpr QRgb kNearlyKey = qRgb(192, 192, 193);  // differs from the key in blue only
constexpr QRgb kIconBlue = qRgb(0, 0, 255);

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// 8 points at the screen's resolution, in whole pixels.
QFont MenuFont() {
    QFont font("MS Sans Serif");
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // Points become pixels at 72 points per inch, rounded: at 96 dpi, 8 * 96 / 72 = 10.67 gives 11
    // pixels.
    font.setPixelSize(static_cast<int>(std::lround(8 * dpi / 72)));
    return font;
}

// Two icon cells. Cell 0: the key colour, a red 4 by 4 block at (2, 3), and one pixel nearly the
// key colour at (7, 7). Cell 1: solid blue.
QImage StripFixture() {
    // 32 by 15 holds two cells of 16 by 15, the size in which the menu draws an icon.
    QImage strip(32, 15, QImage::Format_RGB32);
    strip.fill(ToQRgb(kKey));
    for (int y = 3; y < 7; ++y) {
        for (int x = 2; x < 6; ++x) {
            strip.setPixel(x, y, kIconRed);
        }
    }
    // A pixel one step away from the key must still be drawn, which shows that only an exact match
    // is transparent.
    strip.setPixel(7, 7, kNearlyKey);
    for (int y = 0; y < 15; ++y) {
        for (int x = 16; x < 32; ++x) {
            strip.setPixel(x, y, kIconBlue);
        }
    }
    return strip;
}

// A menu with known colours: an item with icon 0, a separator, an item without icon and an item
// with icon 1.
class MenuWidgetTest : public ::testing::Test {
  protected:
    // Colours are set before Init because pens and brushes take their colours there, as
    // PensAndBrushesKeepTheColoursOfInitTextColoursFollow checks.
    void SetUp() override {
        menu.m_crBorder = kBorder;
        menu.m_crBack = kBack;
        menu.m_crText = kText;
        menu.m_crHighlightText = kHighlightText;
        menu.m_crHighlight = kHighlight;
        menu.m_crLight = kLight;
        menu.m_crShadow = kShadow;
        menu.m_crTransparent = kKey;
        menu.Init(StripFixture());
        // Laid out from row 3: items of 17 rows at rows 3, 25 and 42, and the separator's 5 rows
        // at row 20.
        menu.AddItem(0, "&Open", 1, 0);
        menu.AddItem(kFpmSeparator, nullptr, 0, kFpmNoIcon);
        menu.AddItem(0, "&Keep it", 2, kFpmNoIcon);
        menu.AddItem(0, "Icon &two", 3, 1);
    }

    QWidget* OpenAt(int x, int y) {
        EXPECT_TRUE(menu.Open(x, y));
        return menu.window();
    }

    QImage Grab() { return menu.window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The colour of every pixel of a rectangle, or the first that differs.
    static ::testing::AssertionResult AllPixels(const QImage& img, QRect r, Rgb want,
                                                QRect except = QRect()) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // except leaves out areas such as an icon or a label, whose pixels depend on how
                // the font is rendered.
                if (except.contains(x, y)) {
                    continue;
                }
                if (img.pixel(x, y) != ToQRgb(want)) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << std::hex << img.pixel(x, y)
                           << ", not " << ToQRgb(want);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Checks only that a colour occurs, so label tests need not depend on the shapes of glyphs.
    static bool AnyPixel(const QImage& img, QRect r, Rgb want) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (img.pixel(x, y) == ToQRgb(want)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Where a label's glyphs may lie: from column 23, no wider than the widest label as measured.
    QRect LabelBox(const FpmMenuItem& item) const {
        // m_nWidth minus 42 is the widest measured label, since the menu's width is that label
        // plus 42 pixels of margins.
        return QRect(23, menu.LabelTop(item), menu.m_nWidth - 42, menu.m_nTextHeight);
    }

    CFpmMenu menu;
};

TEST_F(MenuWidgetTest, WindowIsThePopupOfTheLaidOutSize) {
    QWidget* w = OpenAt(100, 100);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Popup));
    // 3 + 17 + 5 + 17 + 17 + 2 = 61 rows: the top margin, three items, the separator and the
    // bottom margin.
    EXPECT_EQ(w->geometry(), QRect(100, 100, menu.m_nWidth, 3 + 17 + 5 + 17 + 17 + 2));
    EXPECT_EQ(menu.state(), kFpmStateOpen);
}

TEST_F(MenuWidgetTest, FontIsTheSubstitutedFaceAtEightPoints) {
    // The menu asks for MS Sans Serif; this checks that Qt substitutes DejaVu Sans Condensed,
    // whose metrics the expectations below use.
    EXPECT_TRUE(
        QFont::substitutes("MS Sans Serif").contains("DejaVu Sans Condensed", Qt::CaseInsensitive));
    const QFont font = MenuFont();
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans Condensed");
    const QFontMetrics metrics(font);
    // The text height comes from the same 8-point font, so the layout follows the screen's
    // resolution.
    EXPECT_EQ(menu.m_nTextHeight, metrics.height());
    OpenAt(10, 10);
    // Width of the widest whole label, "&" included.
    EXPECT_EQ(menu.m_nWidth, metrics.horizontalAdvance("Icon &two") + 42);
}

TEST_F(MenuWidgetTest, BorderBackgroundAndSeparator) {
    OpenAt(50, 50);
    const QImage img = Grab();
    const int w = menu.m_nWidth;
    const int h = menu.m_nHeight;
    ASSERT_EQ(img.size(), QSize(w, h));
    EXPECT_TRUE(AllPixels(img, QRect(0, 0, w, 1), kBorder));
    EXPECT_TRUE(AllPixels(img, QRect(0, h - 1, w, 1), kBorder));
    EXPECT_TRUE(AllPixels(img, QRect(0, 0, 1, h), kBorder));
    EXPECT_TRUE(AllPixels(img, QRect(w - 1, 0, 1, h), kBorder));
    EXPECT_TRUE(AllPixels(img, QRect(1, 1, w - 2, 2), kBack));      // rows above the first item
    // Row h - 2 = 59: the last item ends at row 58 and the border takes row 60.
    EXPECT_TRUE(AllPixels(img, QRect(1, h - 2, w - 2, 1), kBack));  // row below the last
    // The separator at 20: its line on row 22 across the whole width, its other rows background.
    EXPECT_TRUE(AllPixels(img, QRect(0, 22, w, 1), kBorder));
    EXPECT_TRUE(AllPixels(img, QRect(1, 20, w - 2, 2), kBack));
    EXPECT_TRUE(AllPixels(img, QRect(1, 23, w - 2, 2), kBack));
}

TEST_F(MenuWidgetTest, PlainItemShowsIconOnBackgroundAndLabelInTextColour) {
    OpenAt(50, 50);
    const QImage img = Grab();
    const FpmMenuItem& item = menu.m_items[0];
    const int t = item.top;
    // Frame invisible, bar in the background colour, apart from the icon and the label.
    const QRect icon(4, t + 1, 16, 15);
    const QRect label = LabelBox(item);
    // Columns 3 to w - 3 over the item's 17 rows, the frame's area included, are all background
    // while the item is not highlighted.
    EXPECT_TRUE(AllPixels(img, QRect(3, t, menu.m_nWidth - 5, 17), kBack, icon.united(label)));
    EXPECT_TRUE(AnyPixel(img, label, kText));
    // The icon: key pixels show the background, all others are drawn.
    for (int v = 0; v < 15; ++v) {
        for (int u = 0; u < 16; ++u) {
            QRgb want = ToQRgb(kBack);
            if (u >= 2 && u < 6 && v >= 3 && v < 7) {
                want = kIconRed;
            } else if (u == 7 && v == 7) {
                want = kNearlyKey;
            }
            ASSERT_EQ(img.pixel(4 + u, t + 1 + v), want) << u << "," << v;
        }
    }
}

TEST_F(MenuWidgetTest, HighlightedItemShowsRaisedFrameBarAndHighlightText) {
    QWidget* w = OpenAt(50, 50);
    const FpmMenuItem& item = menu.m_items[3];
    const int t = item.top;
    // Five rows into item 3, which starts at row 42, so not its first row, which would give no
    // highlight.
    QTest::mouseMove(w, QPoint(30, t + 5));
    ASSERT_EQ(menu.m_nCurrent, 3);
    const QImage img = Grab();
    const int wd = menu.m_nWidth;
    // The raised frame: light on the left column and top row, shadow on the right column 20 and
    // the bottom row t + 16.
    EXPECT_TRUE(AllPixels(img, QRect(3, t, 1, 17), kLight));        // left edge
    EXPECT_TRUE(AllPixels(img, QRect(3, t, 17, 1), kLight));        // top edge, to column 19
    EXPECT_TRUE(AllPixels(img, QRect(20, t, 1, 17), kShadow));      // right edge
    EXPECT_TRUE(AllPixels(img, QRect(4, t + 16, 17, 1), kShadow));  // bottom edge, from column 4
    EXPECT_TRUE(AllPixels(img, QRect(4, t + 1, 16, 15), Rgb{0, 0, 255}));  // the blue cell
    // The bar: columns 21 to W-4 over the item's 17 rows, around the label.
    const QRect label = LabelBox(item);
    // Columns 21 to wd - 4, from just right of the frame to three columns short of the right edge.
    EXPECT_TRUE(AllPixels(img, QRect(21, t, wd - 24, 17), kHighlight, label));
    EXPECT_TRUE(AnyPixel(img, label, kHighlightText));
    // The label is drawn in the highlight text colour, with no pixel left in the plain text
    // colour.
    EXPECT_FALSE(AnyPixel(img, label, kText));
    EXPECT_TRUE(AllPixels(img, QRect(wd - 3, t, 2, 17), kBack));  // right of the bar
    // The first item stays plain.
    EXPECT_TRUE(AllPixels(img, QRect(3, 3, 17, 1), kBack));

    // When the highlight leaves, the frame vanishes again.
    QTest::mouseMove(w, QPoint(30, menu.m_items[0].top + 5));
    const QImage after = Grab();
    EXPECT_TRUE(AllPixels(after, QRect(3, t, 18, 17), kBack, QRect(4, t + 1, 16, 15)));
    EXPECT_TRUE(AllPixels(after, QRect(21, t, wd - 24, 17), kBack, label));
    EXPECT_TRUE(AllPixels(after, QRect(3, 3, 1, 17), kLight));
}

TEST_F(MenuWidgetTest, ItemWithoutIconHasBarFromColumnThree) {
    QWidget* w = OpenAt(50, 50);
    const FpmMenuItem& item = menu.m_items[2];
    QTest::mouseMove(w, QPoint(30, item.top + 5));
    ASSERT_EQ(menu.m_nCurrent, 2);
    const QImage img = Grab();
    // With no icon the bar starts at column 3, where the frame would be, and ends at w - 4.
    EXPECT_TRUE(
        AllPixels(img, QRect(3, item.top, menu.m_nWidth - 6, 17), kHighlight, LabelBox(item)));
    EXPECT_TRUE(AllPixels(img, QRect(1, item.top, 2, 17), kBack));
}

TEST_F(MenuWidgetTest, SeparatorNeverShowsAHighlight) {
    QWidget* w = OpenAt(50, 50);
    const QImage before = Grab();
    // Row 22 is the separator's line: it becomes current yet the window draws nothing different.
    QTest::mouseMove(w, QPoint(30, 22));
    ASSERT_EQ(menu.m_nCurrent, 1);
    EXPECT_EQ(Grab(), before);
}

TEST_F(MenuWidgetTest, LabelsDrawMnemonicsUnderlinedAndDoubleMarksAsOne) {
    // Draws one label through the menu and one plain text through a painter, both at the label's
    // place, and compares them.
    auto drawItem = [this](const char* text) {
        // Item 2's text is replaced, and only that item is drawn onto a fresh background image.
        menu.m_items[2].text = text;
        QImage img(menu.m_nWidth, menu.m_nHeight, QImage::Format_RGB32);
        img.fill(ToQRgb(kBack));
        QPainter p(&img);
        menu.DrawItem(p, 2, menu.m_items[2]);
        return img;
    };
    auto drawPlain = [this](const QString& text) {
        QImage img(menu.m_nWidth, menu.m_nHeight, QImage::Format_RGB32);
        img.fill(ToQRgb(kBack));
        QPainter p(&img);
        const QFont font = MenuFont();
        p.setFont(font);
        p.setPen(QColor(ToQRgb(kText)));
        // drawText takes a baseline, so the label's top plus the ascent puts the text where the
        // menu draws its label.
        p.drawText(QPoint(23, menu.LabelTop(menu.m_items[2]) + QFontMetrics(font).ascent()), text);
        return img;
    };
    OpenAt(50, 50);
    // A doubled mark draws one & with no underline, pixel for pixel like the plain text.
    EXPECT_EQ(drawItem("Fish && Chips"), drawPlain("Fish & Chips"));

    const QImage marked = drawItem("&Help");
    const QImage plain = drawPlain("Help");
    ASSERT_NE(marked, plain);
    const QFont font = MenuFont();
    const int hEnd = 23 + QFontMetrics(font).horizontalAdvance("H");
    // Every differing pixel must lie no further right than the H and no higher than one row above
    // the baseline, where an underline goes.
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                EXPECT_LE(x, hEnd) << "only the H is underlined";
                EXPECT_GT(y, menu.LabelTop(menu.m_items[2]) + QFontMetrics(font).ascent() - 2);
            }
        }
    }
}

TEST_F(MenuWidgetTest, PensAndBrushesKeepTheColoursOfInitTextColoursFollow) {
    OpenAt(50, 50);
    menu.m_crBack = Rgb{1, 2, 3};           // takes effect at the next Init only
    menu.m_crTransparent = Rgb{0, 0, 255};  // read at every paint: the blue cell vanishes
    const QImage img = Grab();
    EXPECT_EQ(img.pixel(2, 2), ToQRgb(kBack));
    const int t = menu.m_items[3].top;
    // The blue cell now matches the key, so it shows the background brush made at Init.
    EXPECT_TRUE(AllPixels(img, QRect(4, t + 1, 16, 15), kBack));
}

TEST_F(MenuWidgetTest, ClickOnAnItemChoosesIt) {
    QWidget* w = OpenAt(200, 200);
    const int y = menu.m_items[2].top + 8;
    QTest::mouseMove(w, QPoint(40, y));
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(40, y));
    EXPECT_EQ(menu.state(), kFpmStateOpen) << "a press does not choose";
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(40, y));
    EXPECT_EQ(menu.state(), kFpmStateClosed);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(menu.m_nResult, 2);
}

TEST_F(MenuWidgetTest, PressOutsideClosesWithNothingChosen) {
    struct Case {
        QPoint at;
        bool closes;
    };
    const Case cases[] = {
        {{-20, 10}, true}, {{2, 10}, true}, {{10, 2}, true}, {{500, 10}, true}, {{10, 10}, false}};
    int moveX = 40;  // a move to where the pointer already is would not be reported
    for (const Case& c : cases) {
        QWidget* w = OpenAt(200, 200);
        // Highlights item 0 before each press, so a close from outside is shown to ignore the
        // highlight.
        QTest::mouseMove(w, QPoint(++moveX, 10));
        QTest::mousePress(w, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(menu.state() == kFpmStateClosed, c.closes) << c.at.x() << "," << c.at.y();
        if (c.closes) {
            EXPECT_EQ(menu.m_nResult, 0);
            EXPECT_EQ(menu.m_nCurrent, kFpmNoItem);
            EXPECT_FALSE(w->isVisible());
            // Let the button go, or the next opening would ignore its first release.
            QTest::mouseRelease(w, Qt::LeftButton, {}, c.at);
            ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        } else {
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(10, 10));
            EXPECT_EQ(menu.m_nResult, 1);
        }
    }
}

TEST_F(MenuWidgetTest, KeysChooseByMnemonicOnly) {
    QWidget* w = OpenAt(200, 200);
    // Escape, Return, the arrows and Z match none of the mnemonics O, K and T.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_Up, Qt::Key_Z}) {
        QTest::keyClick(w, key);
    }
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(menu.state(), kFpmStateOpen);
    // A mnemonic letter with Alt, Ctrl or the logo key held is no typed character.
    for (Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier,
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::MetaModifier)}) {
        // K and O are the mnemonics of "&Keep it" and "&Open".
        QTest::keyClick(w, Qt::Key_K, held);
        QTest::keyClick(w, Qt::Key_O, held);
        EXPECT_EQ(menu.state(), kFpmStateOpen) << held.toInt();
    }
    // Shift+T types T, which matches the mnemonic t of "Icon &two" in either case.
    QTest::keyClick(w, Qt::Key_T, Qt::ShiftModifier);
    EXPECT_EQ(menu.state(), kFpmStateClosed);
    EXPECT_EQ(menu.m_nResult, 3);
}

TEST_F(MenuWidgetTest, ProgramShortcutsDoNotActWhileOpen) {
    QWidget owner;
    QAction copy(&owner);
    copy.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // An application-wide shortcut can act whichever window of the program is active, so triggered
    // stays at zero only if the open menu takes the key.
    copy.setShortcutContext(Qt::ApplicationShortcut);
    owner.addAction(&copy);
    int triggered = 0;
    QObject::connect(&copy, &QAction::triggered, [&] { ++triggered; });
    owner.show();
    QWidget* w = OpenAt(200, 200);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(menu.state(), kFpmStateOpen);
}

TEST_F(MenuWidgetTest, FirstReleaseIgnoredWhenTheButtonWasDownAtOpening) {
    QWidget owner;
    owner.setGeometry(0, 0, 100, 100);
    owner.show();
    // The press on another window leaves the left button down as the menu opens.
    QTest::mousePress(&owner, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
    QWidget* w = OpenAt(200, 200);
    EXPECT_TRUE(menu.m_bIgnoreLeftUp);
    EXPECT_FALSE(menu.m_bIgnoreRightUp);
    // This first release is ignored even though it lies far outside the window.
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-100, -100));
    EXPECT_EQ(menu.state(), kFpmStateOpen);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(-100, -100));
    EXPECT_EQ(menu.state(), kFpmStateClosed);
}

TEST_F(MenuWidgetTest, TrackReturnsTheChoiceOnceTheWindowIsGone) {
    // Track does not return until the menu closes, so the clicks are queued to run inside its
    // event loop.
    QTimer::singleShot(0, [this] {
        QWidget* w = menu.window();
        QTest::mouseMove(w, QPoint(40, menu.m_items[3].top + 8));
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(40, menu.m_items[3].top + 8));
    });
    EXPECT_EQ(menu.Track(300, 300), 3);
    EXPECT_EQ(menu.state(), kFpmStateClosed);
    EXPECT_EQ(menu.window(), nullptr);
}

TEST_F(MenuWidgetTest, ClosedByTheWindowSystemTrackReturnsNothing) {
    QTimer::singleShot(0, [this] {
        QWidget* w = menu.window();
        QTest::mouseMove(w, QPoint(40, 8));  // a highlight, then a close request
        // A close request from the window system counts as no choice and clears the highlight.
        w->close();
    });
    EXPECT_EQ(menu.Track(300, 300), 0);
    EXPECT_EQ(menu.m_nCurrent, kFpmNoItem);
    EXPECT_EQ(menu.state(), kFpmStateClosed);
}

TEST_F(MenuWidgetTest, MovedToFitTheWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    QWidget* w = OpenAt(right - 10, bottom - 10);
    // Opened 10 pixels short of the work area's corner, the menu is moved back until its edges
    // meet the area's.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(right - menu.m_nWidth, bottom - menu.m_nHeight));
    w->close();

    // Half the area's width in W characters; EXPECT_GT below checks that the label indeed came out
    // wider than the area.
    menu.m_items[2].text = std::string(area.width() / 2, 'W');  // wider than the screen
    w = OpenAt(right - 10, 40);
    EXPECT_GT(menu.m_nWidth, area.width());
    EXPECT_EQ(w->geometry().topLeft(), QPoint(0, 40));
}

TEST(MainMenuWidget, OpensOverTheButtonWithTheTenEntries) {
    CFpmMenu menu;
    const QRect button(300, 100, 21, 21);
    // Opening twice checks that a second opening does not add the ten entries again.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(OpenMainMenu(menu, button, QString()));
        EXPECT_EQ(menu.m_items.size(), 10u);
        EXPECT_EQ(menu.m_nHeight, 151);
        // The top-left is the button's bottom-right less 8 and 17: 321 - 8 = 313 and 121 - 17 =
        // 104.
        EXPECT_EQ(menu.window()->geometry().topLeft(), QPoint(300 + 21 - 8, 100 + 21 - 17));
        EXPECT_EQ(menu.m_crBorder, (Rgb{155, 16, 18}));
        // x, the mnemonic of Exit, closes the menu so that it can be opened again.
        QTest::keyClick(menu.window(), Qt::Key_X);
        EXPECT_EQ(menu.m_nResult, static_cast<int>(MainMenuResult::Exit));
    }
}

}  // namespace
}  // namespace parlio
