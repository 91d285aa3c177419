#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parlio {

// The longest value the profile hands back; longer values are cut to this many bytes.
inline constexpr std::size_t kProfileValueMax = 254;

// Named text values grouped in sections, in the manner of an INI file.
class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // The value of key in section, or fallback when the key, the section or the store is missing.
    // Section and key names match without regard to case.
    virtual std::string GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const = 0;
    // Creates or replaces the key. Returns false when the store could not be written.
    virtual bool WriteString(std::string_view section, std::string_view key,
                             std::string_view value) = 0;
    // Creates or replaces several keys of one section, in their order, in one update of the
    // store. Returns false when the store could not be written.
    virtual bool WriteStrings(std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

}  // namespace parlio
