#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/byte_source.h"

namespace parlio::fakes {

// Bytes held in memory, handed out in chunks of at most chunk bytes, so that reads cross the
// reader's buffer boundaries. Its size is unknown before reading unless one is claimed.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string bytes, std::size_t chunk = 7)
        : m_bytes(std::move(bytes)), m_chunk(chunk) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, m_chunk, m_bytes.size() - m_pos});
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    std::optional<std::uint64_t> Size() const override { return claimedSize; }

    std::size_t given() const { return m_pos; }  // bytes handed out so far
    std::optional<std::uint64_t> claimedSize;

  private:
    std::string m_bytes;
    std::size_t m_chunk;
    std::size_t m_pos = 0;
};

}  // namespace parlio::fakes
