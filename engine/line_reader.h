#pragma once

#include <cstddef>
#include <vector>

#include "platform/byte_source.h"

namespace parlio {

// The two bounded reads that every pass over a quotation file makes.
class LineReader {
  public:
    static constexpr std::size_t kTextMax = 767;   // characters a text read takes at most
    static constexpr std::size_t kLineEndMax = 4;  // characters a line-end read takes at most
    using TextBuffer = char[kTextMax + 1];

    explicit LineReader(ByteSource& source, std::size_t bufferSize = 64 * 1024);

    // Takes characters into text until a CR (consumed, not stored), kTextMax characters (the next
    // one left unread) or the end of the file; text always ends with a NUL. Returns true when it
    // ran into the end of the file, whether or not it took characters first.
    bool TextRead(TextBuffer& text);

    // Takes and drops characters until an LF (consumed, and counted among the kLineEndMax),
    // kLineEndMax characters or the end of the file. Returns true when it ran into the end of the
    // file.
    bool LineEndRead();

  private:
    bool Fill();

    ByteSource& m_source;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;  // once the end is met, nothing more is read
};

}  // namespace parlio
