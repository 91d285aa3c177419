#pragma once

#include <string>

#include "platform/profile_store.h"

namespace parlio {

// A profile kept in one INI file. Reads see the file as it is on disk; a write replaces the
// file atomically (a temporary file in the same folder, flushed, then renamed over the old one),
// so a crash or a full disk never leaves it damaged.
//
// A file that is there but cannot be read whole, or that its owner may not write (no write
// permission), is never replaced: reads give the fallbacks and writes fail. A file that is a
// symbolic link is written through to its target, and the link stays.
class IniProfileStore final : public ProfileStore {
  public:
    explicit IniProfileStore(std::string path) : m_path(std::move(path)) {}

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const override;
    // A key or value that holds a line break or a NUL cannot be stored and fails.
    bool WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    // All the values in one replacement of the file: all of them are written, or none.
    bool WriteStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& values) override;

    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

// $XDG_CONFIG_HOME/parlio/parlio.ini, or ~/.config/parlio/parlio.ini.
std::string DefaultProfilePath();

}  // namespace parlio
