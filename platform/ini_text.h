#pragma once

#include <optional>
#include <string>
#include <string_view>

// The INI text format: pure text operations, no file access.
namespace parlio::ini {

// The value of key in section, blanks around it removed, or nothing when absent. A value
// enclosed in double quotes comes back without them.
std::optional<std::string> Lookup(std::string_view text, std::string_view section,
                                  std::string_view key);

// text with key in section set to value: the first matching key line is replaced, a missing key
// is added after the section's last entry, a missing section is appended. Every other line stays
// exactly as it was. A value that would not read back as it is (blanks at its ends, or a double
// quote at both ends) is written enclosed in double quotes; every other value as it is.
// A value that holds a line break cannot be kept in one line: see CanHold.
std::string Assign(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value);

// True when the text fits in one line of the file (no line break, no NUL), so that Assign keeps
// it and Lookup gives it back.
bool CanHold(std::string_view text);

}  // namespace parlio::ini
