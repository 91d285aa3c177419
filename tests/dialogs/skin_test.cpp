/*
 * Tests the widgets behind the skinned dialogs on a live display. It covers how a Skin paints its
 * background bitmap, or a flat panel once the bitmap is found not to fit, and how a BitmapButton
 * loads images named by its caption plus a letter and resizes to the up image. It checks that a
 * transparent static label lets presses fall through to the window beneath and that BackgroundDrag
 * starts a window move only past the drag distance. Images come from an in-memory map through
 * LookupIn, and Painted renders a skin onto a white image so pixels can be inspected.
 */
#include "dialogs/skin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "dialogs/bitmap_button.h"

namespace parlio {
namespace {

QPixmap Filled(int width, int height, QColor colour) {
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Images by name, in place of the program's resources.
ImageLookup LookupIn(const QMap<QString, QPixmap>& images) {
    // The map is captured by value, so the lookup outlives its argument. An unknown name gets a
    // default-constructed, null pixmap.
    return [images](const QString& name) { return images.value(name); };
}

QImage Painted(const Skin& skin, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // The white fill marks every pixel the skin leaves undrawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    skin.Paint(painter, size);
    return image;
}

// A 32-wide window against a 30-wide bitmap is within two pixels, so the fit test does not ask for
// plain mode.
TEST(SkinTest, PaintsTheBitmapUnscaledWhileItFits) {
    Skin fitted(QString("BACK"), LookupIn({{"BACK", Filled(30, 20, Qt::blue)}}));
    EXPECT_FALSE(fitted.ApplyFitTest(32));
    const QImage image = Painted(fitted, QSize(40, 30));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(29, 19), QColor(Qt::blue));
    // Nothing is stretched: what the bitmap does not cover keeps the window's own background.
    EXPECT_EQ(image.pixelColor(35, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::white));
}

// 33 against 30 is three over, so the skin turns plain. It then paints a one-pixel black border at
// the edges and fills the inside with 255, 230, 128.
TEST(SkinTest, PlainModeIsAFlatPanelInsideAThinBorderAndStays) {
    Skin skin(QString("BACK"), LookupIn({{"BACK", Filled(30, 20, Qt::blue)}}));
    EXPECT_TRUE(skin.ApplyFitTest(33));
    EXPECT_TRUE(skin.ApplyFitTest(30));  // decided once, never reset
    EXPECT_EQ(skin.PlainBrush().color(), QColor(255, 230, 128));
    const QImage image = Painted(skin, QSize(40, 30));
    for (const QPoint border : {QPoint(0, 0), QPoint(39, 15), QPoint(20, 29), QPoint(0, 29)}) {
        EXPECT_EQ(image.pixelColor(border), QColor(Qt::black)) << border.x() << "," << border.y();
    }
    for (const QPoint inside : {QPoint(1, 1), QPoint(5, 5), QPoint(38, 28)}) {
        EXPECT_EQ(image.pixelColor(inside), QColor(255, 230, 128))
            << inside.x() << "," << inside.y();
    }
}

// A name the lookup does not know yields a null background, which fails any fit test.
TEST(SkinTest, AMissingBackgroundGivesPlainMode) {
    Skin skin(QString("NOWHERE"), LookupIn({}));
    EXPECT_TRUE(skin.Background().isNull());
    EXPECT_TRUE(skin.ApplyFitTest(262));
}

// The caption plus "U" names the up image. Loading it resizes the button to 17 x 17 while keeping
// its top left at (100, 5).
TEST(BitmapButtonTest, AutoLoadTakesTheUpImageSizeAndKeepsThePosition) {
    QWidget window;
    BitmapButton button("OK", &window);
    button.setGeometry(100, 5, 23, 24);
    EXPECT_TRUE(button.AutoLoad(LookupIn({{"OKU", Filled(17, 17, Qt::red)}})));
    EXPECT_EQ(button.geometry(), QRect(100, 5, 17, 17));
    EXPECT_EQ(button.grab().toImage().pixelColor(16, 16), QColor(Qt::red));
}

TEST(BitmapButtonTest, WithoutTheUpImageTheButtonKeepsItsSizeAndShowsNothing) {
    QWidget window;
    BitmapButton button("OK", &window);
    button.setGeometry(100, 5, 23, 24);
    // Other images without the up image do not count.
    EXPECT_FALSE(button.AutoLoad(LookupIn({{"OKD", Filled(17, 17, Qt::red)}})));
    EXPECT_EQ(button.geometry(), QRect(100, 5, 23, 24));
    EXPECT_TRUE(button.CurrentImage().isNull());
}

// "U", "D" and "X" after the caption name the up, down and disabled images.
TEST(BitmapButtonTest, ShowsTheImageOfItsStateByItsCaption) {
    QWidget window;
    BitmapButton button("ABOUT", &window);
    ASSERT_TRUE(button.AutoLoad(LookupIn({{"ABOUTU", Filled(36, 35, Qt::green)},
                                          {"ABOUTD", Filled(36, 35, Qt::darkRed)},
                                          {"ABOUTX", Filled(36, 35, Qt::gray)}})));
    EXPECT_EQ(button.size(), QSize(36, 35));
    auto shown = [&] { return button.grab().toImage().pixelColor(10, 10); };
    EXPECT_EQ(shown(), QColor(Qt::green));
    button.setDown(true);
    EXPECT_EQ(shown(), QColor(Qt::darkRed));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(shown(), QColor(Qt::gray));

    // The caption chosen before loading names the images: the plain-mode menu button.
    BitmapButton plain("ABOUT95", &window);
    ASSERT_TRUE(plain.AutoLoad(LookupIn(
        {{"ABOUTU", Filled(36, 35, Qt::green)}, {"ABOUT95U", Filled(36, 35, Qt::yellow)}})));
    // With no ABOUT95D image, the pressed button falls back to its own up image, ABOUT95U, not to
    // ABOUTU.
    plain.setDown(true);
    EXPECT_EQ(plain.grab().toImage().pixelColor(10, 10), QColor(Qt::yellow));
}

// A window that counts the presses that reach its own background.
class PressCounter : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        // Accepting keeps the press from travelling on to a parent.
        event->accept();
    }
};

TEST(TransparentStaticTest, PressesOnTheTextReachTheWindowBeneath) {
    PressCounter window;
    window.resize(200, 100);
    QLabel* label = CreateTransparentStatic("Tom & Jerry <b>bold</b>", &window);
    label->setGeometry(10, 10, 180, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The click at (20, 20) lies inside the label's geometry, yet the window counts it. The label
    // keeps its markup as plain text, wraps words and paints no background of its own.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_FALSE(label->autoFillBackground());
}

// A window moved by its background, counting the moves it asks the window system for.
class DraggedWindow : public QWidget {
  public:
    int movesStarted = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override { m_drag.Press(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_drag.Move(this, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_drag.Release(event); }

  private:
    // The callback counts each move request and returns true.
    BackgroundDrag m_drag{[this](QWindow*) { return ++movesStarted, true; }};
};

TEST(BackgroundDragTest, TheMoveStartsOnlyPastTheDragDistanceWithTheLeftButtonHeld) {
    DraggedWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int distance = QApplication::startDragDistance();
    ASSERT_GT(distance, 1);
    const QPoint at(50, 50);

    // A click without moving, as a touchpad tap sends it: no move at all.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window.movesStarted, 0);

    // A wobble within the drag distance, then the release: still a click.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(&window, at + QPoint(distance - 1, 0));
    QTest::mouseMove(&window, at + QPoint(0, distance - 1));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, distance - 1));
    EXPECT_EQ(window.movesStarted, 0);

    // Past the distance with the button held: one move, which then has the pointer.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
    // The two parts of the offset add up to exactly the drag distance, for example 5 and 5 for a
    // distance of 10. The move starts although neither axis alone reaches the distance.
    QTest::mouseMove(&window, at + QPoint(distance / 2, distance - distance / 2));
    EXPECT_EQ(window.movesStarted, 1);
    QTest::mouseMove(&window, at + QPoint(3 * distance, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at + QPoint(3 * distance, 0));
    // Once a move has started, further motion before the release starts no second one.
    EXPECT_EQ(window.movesStarted, 1);

    // Moving after a release, and dragging with the right button, move nothing.
    QTest::mouseMove(&window, at);
    QTest::mouseMove(&window, at + QPoint(3 * distance, 0));
    QTest::mousePress(&window, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseMove(&window, at + QPoint(3 * distance, 0));
    QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, at + QPoint(3 * distance, 0));
    EXPECT_EQ(window.movesStarted, 1);
}

// After the substitutions each family must resolve to the named installed font, or the case is
// listed and skipped. Times New Roman 10 gives base units of 7 x 15, which turn 211 x 161 units
// into 369 x 302 pixels.
TEST(DialogUnitsOfFontsTest, FontsOfThisSystemGiveTheMeasuredSizes) {
    InstallFontSubstitutions();
    struct Case {
        const char* family;
        int points;
        const char* resolvesTo;
        QSize units;
        QSize pixels;
    };
    const Case cases[] = {
        {"Times New Roman", 10, "Liberation Serif", {211, 161}, {369, 302}},
        {"Verdana", 8, "DejaVu Sans", {150, 150}, {263, 244}},
        {"MS Sans Serif", 8, "DejaVu Sans", {217, 54}, {326, 88}},
    };
    QStringList unresolved;
    for (const Case& c : cases) {
        const QFont font(c.family, c.points);
        if (!QFontInfo(font).family().startsWith(c.resolvesTo)) {
            unresolved << QString(c.family) + " -> " + QFontInfo(font).family();
            continue;
        }
        const DialogBaseUnits base = DialogBaseUnitsOf(font);
        EXPECT_EQ(DialogSize(base, c.units.width(), c.units.height()), c.pixels)
            << c.family << " base " << base.width << " x " << base.height;
    }
    // The skip comes after the loop, so every case that resolved is still checked before the test
    // is marked skipped.
    if (!unresolved.isEmpty()) {
        GTEST_SKIP() << "fonts not installed as expected: " << unresolved.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace parlio
