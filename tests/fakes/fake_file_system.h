#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace parlio::fakes {

// Files and folders held in memory; a test can make folders or file creation fail.
class FakeFileSystem final : public FileSystem {
  public:
    bool Exists(const std::string& path) const override {
        return files.count(path) != 0 || folders.count(path) != 0;
    }
    std::optional<std::string> ReadFile(const std::string& path) const override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool MakeFolders(const std::string& folder) override {
        if (failFolders)
            return false;
        folders.insert(folder);
        return true;
    }
    bool CreateWholeFile(const std::string& path, std::string_view bytes) override {
        ++creations;
        if (failCreation || Exists(path))
            return false;
        files[path] = std::string(bytes);
        return true;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    int creations = 0;
    bool failFolders = false;
    bool failCreation = false;  // a full disk: nothing is made
};

}  // namespace parlio::fakes
