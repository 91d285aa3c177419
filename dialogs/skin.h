#pragma once

// The skinned look shared by the main window and the dialogs: a background bitmap painted at the
// window's origin, or a flat panel with a thin border when the bitmap does not fit; dragging the
// window by its background; static texts that let the background show through.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "dialogs/background_drag.h"
#include "dialogs/skin_rules.h"

class QLabel;
class QPainter;
class QWidget;

namespace parlio {

// Maps the fonts the windows ask for onto fonts this system has: "MS Sans Serif" onto
// "DejaVu Sans Condensed" (which gives the About box the width of its bitmap) and "Garamond" onto
// "EB Garamond". The program calls it once at start, before any window exists.
void InstallFontSubstitutions();

// Looks an image up by its resource name ("OKU", "IDB_ABOUT_BACKGROUND"); a null pixmap when it
// is missing.
using ImageLookup = std::function<QPixmap(const QString& name)>;

// The program's own images, ":/" + name, or ":/" + name + "@2x" on a screen of a higher device
// pixel ratio.
QPixmap ResourceImage(const QString& name);

// The dialog base units of a font, measured on this system.
DialogBaseUnits DialogBaseUnitsOf(const QFont& font);

// Dialog units to pixels for the font whose base units are given.
QRect DialogRect(const DialogBaseUnits& base, int x, int y, int width, int height);
QSize DialogSize(const DialogBaseUnits& base, int width, int height);

// The font of the given family and weight whose height (ascent plus descent) is cellHeight
// pixels, or the largest one below it.
QFont FontWithCellHeight(const QString& family, int cellHeight, int weight);
// The same for a font described by family, style and weight: its pixel size is set.
QFont FontWithCellHeight(QFont font, int cellHeight);

// The quotation's face. The regular EB Garamond covers Latin with its accents, typographic quotes
// and dashes, Greek and Cyrillic; its bold covers little more than ASCII, so that asking for the
// semi-bold weight would pick the bold and let another family stand in for every other letter
// in mid-word. So the quotation takes the regular face by its style name, thickened by the font
// engine, and names the family itself rather than leaving "Garamond" to the substitutions.
inline constexpr char kQuotationFamily[] = "EB Garamond";
inline constexpr char kQuotationStyle[] = "12 Regular";  // the text size, not the caption size

// The quotation face whose height (ascent plus descent) is cellHeight pixels, or the largest
// size below it.
QFont QuotationFace(int cellHeight);

QColor PanelColour();

// Turns a label into a static text of the skin: plain text (an ampersand shows as itself), word
// wrap, no background of its own, and transparent for the mouse, so that a press on the text
// drags the window beneath it.
void MakeTransparentStatic(QLabel* label);
QLabel* CreateTransparentStatic(const QString& text, QWidget* parent);

// The background of one skinned window and its plain-mode state. The window owns one, calls
// ApplyFitTest once when its size is known and Paint from its paint event; a BackgroundDrag
// moves it by its background.
class Skin {
  public:
    // Loads the background bitmap by resource name; a missing bitmap leaves a null pixmap, which
    // then never fits and so gives plain mode.
    explicit Skin(const QString& backgroundName, const ImageLookup& lookup = ResourceImage);
    explicit Skin(QPixmap background);

    const QPixmap& Background() const { return m_bmpBackground; }
    bool IsPlain() const { return m_bPlain; }
    const QBrush& PlainBrush() const { return m_brushPlain; }

    // The fit test: when the window's width is more than 2 pixels away from the bitmap's, the
    // window enters plain mode for good. Returns whether it is in plain mode. The widget version
    // repaints the window when the mode changes.
    bool ApplyFitTest(int windowWidth);
    bool ApplyFitTest(QWidget* window);

    // Paints the background of a window of the given size: the bitmap whole at the origin,
    // unscaled, or in plain mode the panel colour inside a one-pixel border.
    void Paint(QPainter& painter, const QSize& windowSize) const;

  private:
    QPixmap m_bmpBackground;
    QBrush m_brushPlain;  // the panel colour, set once plain mode is entered
    bool m_bPlain = false;
};

}  // namespace parlio
