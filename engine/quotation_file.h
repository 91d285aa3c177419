#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/translatable.h"
#include "platform/byte_source.h"

namespace parlio {

inline constexpr std::string_view kNoFileMessage =
    PARLIO_TRANSLATABLE("MainWindow", "No text file found. Please reset options.");
inline constexpr std::string_view kEmptyFileMessage =
    PARLIO_TRANSLATABLE("MainWindow", "Text file is empty. Please reset options.");
inline constexpr std::string_view kTooLargeFileMessage =
    PARLIO_TRANSLATABLE("MainWindow", "Text file is larger than 16 MB. Please reset options.");

// The largest quotation file read: 16 MiB hold over 21,000 quotations of the longest kind (767
// bytes and a line end) and some 100,000 of the usual length. The slowest file of that size to
// count (nothing but line ends, each byte a line) takes about 0.2 s of processor time, so no
// display keeps the window from answering for long. A larger file (a disk image picked by
// mistake) is refused by its size before it is read.
inline constexpr std::uint64_t kMaxQuotationFileBytes = std::uint64_t{16} << 20;

// Passes the bytes of another source on until more than limit bytes have come; from then on it
// reports the end of the file and exceeded() is true, so that no pass reads on for ever.
class SizeLimitedSource final : public ByteSource {
  public:
    SizeLimitedSource(ByteSource& source, std::uint64_t limit) : m_source(source), m_limit(limit) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    std::optional<std::uint64_t> Size() const override { return m_source.Size(); }
    // True once the source has given more than limit bytes, or says at the outset that it holds
    // more.
    bool exceeded() const { return m_exceeded; }

  private:
    ByteSource& m_source;
    std::uint64_t m_limit;
    std::uint64_t m_taken = 0;
    bool m_exceeded = false;
};

// The number of non-empty lines from the start of source; 0 when it holds no quotation.
// A line that begins with a NUL byte counts as empty.
int CountQuotations(ByteSource& source);

// The text of the quotation at a 0-based position among the non-empty lines, up to its first NUL
// byte. A position beyond the last quotation gives what the last read before the end of the file
// took: the last line when the file has no final line end, else an empty text.
std::string FetchQuotation(ByteSource& source, int position);

}  // namespace parlio
