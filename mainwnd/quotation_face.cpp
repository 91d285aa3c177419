#include "mainwnd/quotation_face.h"

#include <QFontMetrics>
#include <QRect>

#include "dialogs/skin.h"
#include "mainwnd/text_fit.h"

namespace parlio {

namespace {
constexpr int kUnbounded = 1 << 20;  // a height no text reaches: the text decides its own
}  // namespace

QFont QuotationFaceThatFits(const QFont& chosen, int chosenSize, const QString& text,
                            const QSize& area) {
    // Measured the way the text control draws it: wrapped at word boundaries, broken at each LF.
    // A word wider than the area is not broken, so the width is checked as well.
    auto fitsIn = [&](const QFont& font) {
        const QRect bounds =
            QFontMetrics(font).boundingRect(QRect(0, 0, area.width(), kUnbounded),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return bounds.width() <= area.width() && bounds.height() <= area.height();
    };
    const int size = FittingTextSize(chosenSize, [&](int candidate) {
        return fitsIn(candidate == chosenSize ? chosen : QuotationFace(candidate));
    });
    return size == chosenSize ? chosen : QuotationFace(size);
}

}  // namespace parlio
