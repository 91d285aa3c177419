#include "dialogs/skin.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "platform/hidpi_image.h"

namespace parlio {

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QStringLiteral("DejaVu Sans Condensed"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"));
}

QPixmap ResourceImage(const QString& name) {
    return PixmapForScreen(QStringLiteral(":/") + name);
}

DialogBaseUnits DialogBaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromMetrics(alphabetWidth, metrics.height());
}

QRect DialogRect(const DialogBaseUnits& base, int x, int y, int width, int height) {
    const PixelRect pixels = DialogRectToPixels(PixelRect{x, y, width, height}, base);
    return QRect(pixels.x, pixels.y, pixels.width, pixels.height);
}

QSize DialogSize(const DialogBaseUnits& base, int width, int height) {
    return DialogRect(base, 0, 0, width, height).size();
}

QFont FontWithCellHeight(const QString& family, int cellHeight, int weight) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return FontWithCellHeight(font, cellHeight);
}

QFont FontWithCellHeight(QFont font, int cellHeight) {
    // Pixel sizes and heights do not map one to one; take the largest size that is not too tall.
    for (int pixelSize = cellHeight; pixelSize > 1; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() <= cellHeight) {
            return font;
        }
    }
    font.setPixelSize(1);
    return font;
}

QFont QuotationFace(int cellHeight) {
    QFont font(QString::fromLatin1(kQuotationFamily));
    font.setStyleName(QString::fromLatin1(kQuotationStyle));
    // A bold weight asked of a regular face has the font engine thicken its strokes: the
    // semi-bold look, with every letter of the regular face and its advances.
    font.setWeight(QFont::Bold);
    return FontWithCellHeight(font, cellHeight);
}

QColor PanelColour() {
    return QColor(kPanelColour.r, kPanelColour.g, kPanelColour.b);
}

void MakeTransparentStatic(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLabel* CreateTransparentStatic(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    MakeTransparentStatic(label);
    label->setText(text);
    return label;
}

Skin::Skin(const QString& backgroundName, const ImageLookup& lookup)
    : Skin(lookup(backgroundName)) {}

Skin::Skin(QPixmap background) : m_bmpBackground(std::move(background)) {}

bool Skin::ApplyFitTest(int windowWidth) {
    // Both widths in device-independent pixels: a 2x bitmap counts at its 1x width.
    const int bitmapWidth = qRound(m_bmpBackground.deviceIndependentSize().width());
    if (!m_bPlain && NeedsPlainMode(windowWidth, bitmapWidth)) {
        m_bPlain = true;
        m_brushPlain = QBrush(PanelColour());
    }
    return m_bPlain;
}

bool Skin::ApplyFitTest(QWidget* window) {
    const bool wasPlain = m_bPlain;
    ApplyFitTest(window->width());
    if (m_bPlain != wasPlain) {
        window->update();
    }
    return m_bPlain;
}

void Skin::Paint(QPainter& painter, const QSize& windowSize) const {
    if (!m_bPlain) {
        // Unscaled where the bitmap's ratio is the screen's; smooth where they differ (a 2x
        // bitmap at a ratio of 1.5).
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, m_bmpBackground);
        return;
    }
    // A frameless window has no border of its own; plain mode draws the thin one it asks for.
    painter.fillRect(QRect(QPoint(0, 0), windowSize), m_brushPlain);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, windowSize.width() - 1, windowSize.height() - 1);
}

}  // namespace parlio
