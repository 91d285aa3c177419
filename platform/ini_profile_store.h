#pragma once

#include <string>

#include "platform/profile_store.h"

namespace parlio {

// A profile kept in one INI file. Reads see the file as it is on disk; a write replaces the
// file atomically (a temporary file in the same folder, flushed, then renamed over the old one),
// so a crash or a full disk never leaves it damaged.
class IniProfileStore final : public ProfileStore {
  public:
    explicit IniProfileStore(std::string path) : m_path(std::move(path)) {}

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const override;
    bool WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override;

    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

// $XDG_CONFIG_HOME/parlio/parlio.ini, or ~/.config/parlio/parlio.ini.
std::string DefaultProfilePath();

}  // namespace parlio
