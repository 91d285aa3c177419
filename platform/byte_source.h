#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace parlio {

// A stream of bytes read from its start.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to size bytes and returns how many; 0 at the end or on a read error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // The size in bytes when it is known before reading, so that a file far too large can be
    // refused at once.
    virtual std::optional<std::uint64_t> Size() const { return std::nullopt; }
};

}  // namespace parlio
