// The shaping of a fetched line, its length in characters and the font and offset it picks,
// checked against plain models of the rules.
//
// Input: the line's bytes (the reader never returns more than 767 of them, nor a NUL, CR or LF
// from a CR LF file, but an LF file or a hand-made input may give anything else).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/shaping.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "shaping rule broken: %s\n", what);
    std::abort();
}

// The attribution rule, written out position by position: the rightmost hyphen with a TAB right
// before it gets an LF in front; then every TAB becomes an LF.
std::string ShapeByModel(std::string_view line) {
    std::string text;
    std::size_t split = std::string_view::npos;
    for (std::size_t i = line.size(); i-- > 1;) {
        if (line[i] == '-' && line[i - 1] == '\t') {
            split = i;
            break;
        }
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == split)
            text += '\n';
        text += line[i] == '\t' ? '\n' : line[i];
    }
    return text;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    if (parlio::ShapeQuotationText(line) != ShapeByModel(line))
        Fail("shaped text");

    // Every character is at least its first byte; a malformed byte is a character of its own.
    const std::size_t length = parlio::CharacterLength(line);
    std::size_t starts = 0;
    for (unsigned char c : line)
        starts += !IsContinuation(c);
    if (length < starts || length > line.size())
        Fail("length out of its range");

    // The bands: up to 400 characters the large font; the offset of the table.
    const parlio::QuotationFont font = parlio::QuotationFontFor(length);
    if ((font == parlio::QuotationFont::Large) != (length <= 400))
        Fail("font");
    const int offset = parlio::QuotationTextOffset(length);
    const int expected = length < 125 ? 75 : static_cast<int>(1000 / length) * 10;
    if (offset != expected || (length <= 767 && offset <= 0))
        Fail("offset");

    // Only a cut character at the limit is dropped: at most three bytes, the rest kept as it is.
    constexpr std::size_t kLimit = 767;
    for (std::size_t limit : {kLimit, line.size()}) {
        const std::string_view kept = parlio::DropCutCharacter(line, limit);
        if (line.substr(0, kept.size()) != kept)
            Fail("dropping changed the text");
        if (line.size() != limit && kept.size() != line.size())
            Fail("dropped below the limit");
        if (line.size() - kept.size() > 3)
            Fail("dropped more than a character");
        // What is dropped is the start of a longer sequence and nothing else.
        if (kept.size() < line.size()) {
            const auto lead = static_cast<unsigned char>(line[kept.size()]);
            if (lead < 0xC2 || lead > 0xF4)
                Fail("dropped a byte that starts no sequence");
            for (std::size_t i = kept.size() + 1; i < line.size(); ++i) {
                if (!IsContinuation(static_cast<unsigned char>(line[i])))
                    Fail("dropped a byte that belongs to no sequence");
            }
            // The cut bytes were shown as one mark each; nothing else changes.
            if (parlio::CharacterLength(kept) + (line.size() - kept.size()) !=
                parlio::CharacterLength(line))
                Fail("dropping changed the other characters");
        }
    }
    return 0;
}
