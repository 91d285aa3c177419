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

bool LineReader::TextRead(TextBuffer& text) {
    std::size_t taken = 0;
    for (;;) {
        if (m_pos == m_end && !Fill()) {
            text[taken] = '\0';
            return true;
        }
        const std::size_t span = std::min(m_end - m_pos, kTextMax - taken);
        const char* from = m_buffer.data() + m_pos;
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', span));
        const std::size_t n = cr ? static_cast<std::size_t>(cr - from) : span;
        std::memcpy(text + taken, from, n);
        taken += n;
        m_pos += n;
        if (cr) {
            ++m_pos;  // the CR ends the line and is not stored
            break;
        }
        if (taken == kTextMax)
            break;
    }
    text[taken] = '\0';
    return false;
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

}  // namespace parlio
