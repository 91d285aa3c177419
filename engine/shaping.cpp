#include "engine/shaping.h"

#include <algorithm>

namespace parlio {

QuotationFont QuotationFontFor(std::size_t length) {
    return length <= kLargeFontMaxLength ? QuotationFont::Large : QuotationFont::Small;
}

const FontDescription& DescribeFont(QuotationFont font) {
    return font == QuotationFont::Large ? kLargeQuotationFont : kSmallQuotationFont;
}

int QuotationTextOffset(std::size_t length) {
    if (length < 125)
        return 75;
    return static_cast<int>(1000 / length) * 10;
}

std::string ShapeQuotationText(std::string_view line) {
    std::string text(line);
    for (std::size_t hyphen = text.rfind('-'); hyphen != std::string::npos && hyphen > 0;
         hyphen = text.rfind('-', hyphen - 1)) {
        if (text[hyphen - 1] == '\t') {
            text.insert(hyphen, 1, '\n');
            break;
        }
    }
    std::replace(text.begin(), text.end(), '\t', '\n');
    return text;
}

}  // namespace parlio
