#pragma once

#include <cstddef>

namespace parlio {

// A stream of bytes read from its start.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to size bytes and returns how many; 0 at the end or on a read error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

}  // namespace parlio
