/*
 * Caps how many bytes a source may give, and walks a source line by line to count its non-empty
 * lines or fetch one by position. Both passes skip lines in the same way, so a position among the
 * counted lines is the one fetched.
 */
#include "engine/quotation_file.h"

#include <climits>

#include "engine/line_reader.h"

namespace parlio {

std::size_t SizeLimitedSource::Read(char* buffer, std::size_t size) {
    // The reported size is checked before any byte has come, so a source known to be too large is
    // refused unread.
    if (m_taken == 0 && !m_exceeded) {
        const std::optional<std::uint64_t> known = m_source.Size();
        m_exceeded = known && *known > m_limit;
    }
    if (m_exceeded)
        return 0;
    const std::size_t n = m_source.Read(buffer, size);
    m_taken += n;
    if (m_taken > m_limit) {
        m_exceeded = true;
        return 0;
    }
    return n;
}

int CountQuotations(ByteSource& source) {
    LineReader reader(source);
    LineReader::TextBuffer text;
    int count = 0;
    for (;;) {
        const bool end = reader.ReadLine(text);
        // The count saturates at INT_MAX instead of overflowing.
        if (text[0] != '\0' && count < INT_MAX)
            ++count;
        if (end)
            return count;
    }
}

std::string FetchQuotation(ByteSource& source, int position) {
    LineReader reader(source);
    LineReader::TextBuffer text;
    // Empty lines take no position, so that every quotation can be reached and none is empty.
    for (int i = 0;;) {
        const bool end = reader.ReadLine(text);
        const bool quotation = text[0] != '\0';
        if (end || (quotation && i == position))
            break;
        if (quotation)
            ++i;
    }
    return std::string(text);
}

}  // namespace parlio
