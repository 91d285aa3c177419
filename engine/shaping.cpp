#include "engine/shaping.h"

#include <algorithm>

namespace parlio {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The bytes of the sequence that c starts, and the range its second byte must lie in (which
// refuses overlong forms, surrogates and values beyond U+10FFFF); 0 when c starts none.
struct Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

Lead LeadOf(unsigned char c) {
    if (c < 0x80)
        return {1, 0, 0};
    if (c >= 0xC2 && c <= 0xDF)
        return {2, 0x80, 0xBF};
    if (c == 0xE0)
        return {3, 0xA0, 0xBF};
    if (c == 0xED)
        return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF)
        return {3, 0x80, 0xBF};
    if (c == 0xF0)
        return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3)
        return {4, 0x80, 0xBF};
    if (c == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// How many bytes from the start of rest form a well-formed sequence (a prefix of one when rest
// ends first); 0 when the first byte starts none or the bytes after it do not follow.
std::size_t WellFormedPrefix(std::string_view rest) {
    const Lead lead = LeadOf(static_cast<unsigned char>(rest[0]));
    if (lead.length <= 1)
        return lead.length;
    std::size_t n = 1;
    for (; n < lead.length && n < rest.size(); ++n) {
        const auto c = static_cast<unsigned char>(rest[n]);
        const bool fits = n == 1 ? c >= lead.secondMin && c <= lead.secondMax : IsContinuation(c);
        if (!fits)
            return 0;
    }
    return n;
}

}  // namespace

std::size_t CharacterLength(std::string_view line) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
        const std::string_view rest = line.substr(i);
        const std::size_t n = WellFormedPrefix(rest);
        const bool whole = n > 0 && n == LeadOf(static_cast<unsigned char>(rest[0])).length;
        i += whole ? n : 1;
    }
    return characters;
}

std::string_view DropCutCharacter(std::string_view line, std::size_t maxBytes) {
    if (line.size() != maxBytes)
        return line;
    // A cut sequence starts at most three bytes before the end.
    for (std::size_t back = 1; back <= 3 && back <= line.size(); ++back) {
        const std::size_t start = line.size() - back;
        const auto c = static_cast<unsigned char>(line[start]);
        if (IsContinuation(c))
            continue;
        const std::string_view rest = line.substr(start);
        const bool cut = LeadOf(c).length > back && WellFormedPrefix(rest) == back;
        return cut ? line.substr(0, start) : line;
    }
    return line;
}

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
