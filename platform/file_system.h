#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlio {

// The few file operations that making the user's own files needs, small enough to fake.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // True when anything is at path (a file, a folder, even a link that leads nowhere).
    virtual bool Exists(const std::string& path) const = 0;
    // The whole content of a regular file, or nothing when it cannot be read whole.
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
    // Creates the folder and the folders above it; true when it is there afterwards.
    virtual bool MakeFolders(const std::string& folder) = 0;
    // Writes bytes as a new file at path, complete or not at all, and never over an existing
    // file. False when nothing was made.
    virtual bool CreateWholeFile(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace parlio
