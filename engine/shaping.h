#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlio {

// A font asked for by cell height in pixels.
struct FontDescription {
    std::string_view face;
    int cellHeight;
    int weight;  // 400 normal, 600 semi-bold, 700 bold
};

inline constexpr FontDescription kLargeQuotationFont{"Garamond", 18, 600};
inline constexpr FontDescription kSmallQuotationFont{"Garamond", 16, 600};

// Lines up to this many characters are shown in the large font, longer ones in the small font.
inline constexpr std::size_t kLargeFontMaxLength = 400;

enum class QuotationFont { Large, Small };

// The length of a line as the screen shows it, in characters: the text is UTF-8, so a well-formed
// sequence of two to four bytes is one character, and every byte of a malformed one is shown as
// one character of its own.
std::size_t CharacterLength(std::string_view line);

// The line without a character that the reader's limit of maxBytes cut in two: when the line is
// maxBytes long and ends in the first bytes of a longer sequence, those bytes are dropped.
std::string_view DropCutCharacter(std::string_view line, std::size_t maxBytes);

QuotationFont QuotationFontFor(std::size_t length);
const FontDescription& DescribeFont(QuotationFont font);

// How far below the top of the text area a line of this many characters starts, in pixels.
int QuotationTextOffset(std::size_t length);

// The text to show: the attribution (the rightmost hyphen that follows a TAB) is set off by an
// empty line, and every TAB becomes a line break.
std::string ShapeQuotationText(std::string_view line);

}  // namespace parlio
