#include "engine/quotation_file.h"

#include <climits>

#include "engine/line_reader.h"

namespace parlio {

int CountQuotations(ByteSource& source) {
    LineReader reader(source);
    LineReader::TextBuffer text;
    int count = 0;
    for (;;) {
        const bool end = reader.TextRead(text);
        if (text[0] != '\0' && count < INT_MAX)
            ++count;
        if (end || reader.LineEndRead())
            return count;
    }
}

std::string FetchQuotation(ByteSource& source, int position) {
    LineReader reader(source);
    LineReader::TextBuffer text;
    // Empty lines take no position, so that every quotation can be reached and none is empty.
    for (int i = 0;;) {
        if (reader.TextRead(text))
            break;
        const bool quotation = text[0] != '\0';
        if (quotation && i == position)
            break;
        if (quotation)
            ++i;
        if (reader.LineEndRead())
            break;
    }
    return std::string(text);
}

}  // namespace parlio
