#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace parlio {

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

// The font to show a quotation in, given the font its length chose (of that cell height) and the
// text area's size: that font when the text fits the area wrapped at word boundaries, else the
// quotation face of the largest smaller size in which it fits (see FittingTextSize).
QFont QuotationFaceThatFits(const QFont& chosen, int chosenSize, const QString& text,
                            const QSize& area);

}  // namespace parlio
