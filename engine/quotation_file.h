#pragma once

#include <string>
#include <string_view>

#include "platform/byte_source.h"

namespace parlio {

inline constexpr std::string_view kNoFileMessage = "No text file found. Please reset options.";
inline constexpr std::string_view kEmptyFileMessage = "Text file is empty. Please reset options.";

// The number of non-empty lines from the start of source; 0 when it holds no quotation.
// A line that begins with a NUL byte counts as empty.
int CountQuotations(ByteSource& source);

// The text of the quotation at a 0-based position among the non-empty lines, up to its first NUL
// byte. A position beyond the last quotation gives what the last read before the end of the file
// took: the last line when the file has no final line end, else an empty text.
std::string FetchQuotation(ByteSource& source, int position);

}  // namespace parlio
