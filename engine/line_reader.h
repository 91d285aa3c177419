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

    // What ended a text read.
    enum class TextStop {
        Cr,     // a CR, consumed: the line-end read follows
        Lf,     // an LF, consumed: the line is complete, no line-end read follows
        Limit,  // kTextMax characters taken, the next one left unread: the line-end read follows
        EndOfFile,  // the end of the file, whether or not characters were taken first
    };

    explicit LineReader(ByteSource& source, std::size_t bufferSize = 64 * 1024);

    // Takes characters into text until a CR or an LF (consumed, not stored), kTextMax characters
    // or the end of the file; text always ends with a NUL.
    TextStop TextRead(TextBuffer& text);

    // Takes and drops characters until an LF (consumed, and counted among the kLineEndMax),
    // kLineEndMax characters or the end of the file. Returns true when it ran into the end of the
    // file.
    bool LineEndRead();

    // Reads one line: the text read, then the line-end read unless the text read met an LF.
    // Returns true when either read ran into the end of the file, so that no line follows.
    bool ReadLine(TextBuffer& text);

  private:
    bool Fill();

    ByteSource& m_source;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;  // once the end is met, nothing more is read
};

}  // namespace parlio
