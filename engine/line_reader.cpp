#include "engine/line_reader.h"

#include <algorithm>
#include <cstring>

namespace parlio {

LineReader::LineReader(ByteSource& source, std::size_t bufferSize)
    : m_source(source), m_buffer(std::max<std::size_t>(bufferSize, 1)) {}

bool LineReader::Fill() {
    if (m_atEnd)
        return false;
    m_pos = 0;
    m_end = m_source.Read(m_buffer.data(), m_buffer.size());
    m_atEnd = m_end == 0;
    return !m_atEnd;
}

LineReader::TextStop LineReader::TextRead(TextBuffer& text) {
    std::size_t taken = 0;
    TextStop stop = TextStop::Limit;
    for (;;) {
        if (m_pos == m_end && !Fill()) {
            stop = TextStop::EndOfFile;
            break;
        }
        const std::size_t span = std::min(m_end - m_pos, kTextMax - taken);
        const char* from = m_buffer.data() + m_pos;
        // The first CR or LF ends the line: the LF is looked for first, then a CR before it.
        // Even a file of CR alone costs no more than kTextMax bytes searched per line.
        const char* const lf = static_cast<const char*>(std::memchr(from, '\n', span));
        const std::size_t upToLf = lf ? static_cast<std::size_t>(lf - from) : span;
        const char* const cr = static_cast<const char*>(std::memchr(from, '\r', upToLf));
        const char* const stopper = cr ? cr : lf;
        const std::size_t n = stopper ? static_cast<std::size_t>(stopper - from) : span;
        std::memcpy(text + taken, from, n);
        taken += n;
        m_pos += n;
        if (stopper) {
            ++m_pos;  // the CR or LF ends the line and is not stored
            stop = stopper == lf ? TextStop::Lf : TextStop::Cr;
            break;
        }
        if (taken == kTextMax)
            break;
    }
    text[taken] = '\0';
    return stop;
}

bool LineReader::LineEndRead() {
    for (std::size_t taken = 0; taken < kLineEndMax; ++taken) {
        if (m_pos == m_end && !Fill())
            return true;
        if (m_buffer[m_pos++] == '\n')
            break;
    }
    return false;
}

bool LineReader::ReadLine(TextBuffer& text) {
    switch (TextRead(text)) {
        case TextStop::EndOfFile:
            return true;
        case TextStop::Lf:
            return false;
        case TextStop::Cr:
        case TextStop::Limit:
            break;
    }
    return LineEndRead();
}

}  // namespace parlio
