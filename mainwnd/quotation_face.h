#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "dialogs/skin.h"  // QuotationFace

namespace parlio {

// The font to show a quotation in, given the font its length chose (of that cell height) and the
// text area's size: that font when the text fits the area wrapped at word boundaries, else the
// quotation face of the largest smaller size in which it fits (see FittingTextSize).
QFont QuotationFaceThatFits(const QFont& chosen, int chosenSize, const QString& text,
                            const QSize& area);

}  // namespace parlio
