// The line reader's count and fetch against a plain byte-by-byte model of the two bounded reads.
//
// Input: one byte that picks the size of the chunks the source hands out, one that picks a
// position to fetch, then the file's bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quotation_file.h"
#include "platform/byte_source.h"

namespace {

// Bytes handed out in chunks of a fixed size, so that reads cross buffer boundaries.
class ChunkSource final : public parlio::ByteSource {
  public:
    ChunkSource(std::string_view bytes, std::size_t chunk) : m_bytes(bytes), m_chunk(chunk) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, m_chunk, m_bytes.size() - m_pos});
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        return n;
    }

  private:
    std::string_view m_bytes;
    std::size_t m_chunk;
    std::size_t m_pos = 0;
};

// What a file holds by the rules of the two reads, worked out one byte at a time.
struct Model {
    std::vector<std::string> quotations;  // non-empty lines, each up to its first NUL
    std::string lastRead;                 // the text of the last text read before the end
};

Model ReadByModel(std::string_view bytes) {
    constexpr std::size_t kTextMax = 767;
    constexpr std::size_t kLineEndMax = 4;
    Model model;
    std::size_t i = 0;
    for (;;) {
        // The text read: up to a CR or an LF (consumed, not stored), kTextMax bytes, or the end.
        std::string text;
        bool end = false;
        bool lf = false;
        for (;;) {
            if (text.size() == kTextMax)
                break;
            if (i == bytes.size()) {
                end = true;
                break;
            }
            const char c = bytes[i++];
            if (c == '\r')
                break;
            if (c == '\n') {
                lf = true;
                break;
            }
            text += c;
        }
        text = text.substr(0, text.find('\0'));
        model.lastRead = text;
        if (!text.empty())
            model.quotations.push_back(text);
        if (end)
            return model;
        if (lf)
            continue;  // the line is complete; no line-end read
        // The line-end read: up to an LF (consumed), kLineEndMax bytes, or the end.
        for (std::size_t taken = 0;; ++taken) {
            if (taken == kLineEndMax)
                break;
            if (i == bytes.size())
                return model;
            if (bytes[i++] == '\n')
                break;
        }
    }
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "model and reader disagree: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64 * (data[0] >= 128 ? 97 : 1);
    const int probe = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    const Model model = ReadByModel(bytes);
    ChunkSource counted(bytes, chunk);
    const int count = parlio::CountQuotations(counted);
    if (count != static_cast<int>(model.quotations.size()))
        Fail("count");

    // The first, the last, one chosen by the input, and one beyond the end.
    for (int position : {0, count - 1, probe % (count + 1), count, count + probe}) {
        if (position < 0)
            continue;
        ChunkSource source(bytes, chunk);
        const std::string fetched = parlio::FetchQuotation(source, position);
        const std::string& expected = position < count
                                          ? model.quotations[static_cast<std::size_t>(position)]
                                          : model.lastRead;
        if (fetched != expected)
            Fail("fetch");
    }
    return 0;
}
