#pragma once

#include <optional>
#include <string>
#include <string_view>

// The INI text format: pure text operations, no file access.
namespace parlio::ini {

// The value of key in section, blanks around it removed, or nothing when absent.
std::optional<std::string> Lookup(std::string_view text, std::string_view section,
                                  std::string_view key);

// text with key in section set to value: the first matching key line is replaced, a missing key
// is added after the section's last entry, a missing section is appended. Every other line stays
// exactly as it was.
std::string Assign(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value);

}  // namespace parlio::ini
