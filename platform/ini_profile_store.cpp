#include "platform/ini_profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/ini_text.h"
#include "platform/posix_file.h"

namespace parlio {
namespace {

// Links followed before a chain of symbolic links counts as a loop, as the system counts.
constexpr int kMaxLinkHops = 40;

// The file a write must replace: path itself, or the end of the chain of symbolic links that
// starts there (which need not exist yet). Nothing for a loop or an unreadable link.
std::optional<std::string> WriteTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0)
            return errno == ENOENT ? std::optional(current) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return current;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        // A relative link is read from the folder of the link itself.
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return std::nullopt;
}

// True when the user may write the file: the system allows it and the file has kept at least
// one write permission (a file whose write permissions were all taken away stays as it is, even
// for a user whom the system would let write it).
bool MayWrite(const std::string& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string IniProfileStore::GetString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    const FileContent content = ReadFileContent(m_path);
    if (content.status != FileContent::Status::Read)
        return std::string(fallback);
    std::optional<std::string> value = ini::Lookup(content.text, section, key);
    if (!value)
        return std::string(fallback);
    if (value->size() > kProfileValueMax)
        value->resize(kProfileValueMax);
    return *value;
}

bool IniProfileStore::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    return WriteStrings(section, {{std::string(key), std::string(value)}});
}

bool IniProfileStore::WriteStrings(std::string_view section,
                                   const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        if (!ini::CanHold(key) || !ini::CanHold(value))
            return false;
    }
    if (!MakeFolders(FolderOf(m_path)))
        return false;
    const std::optional<std::string> target = WriteTarget(m_path);
    if (!target)
        return false;

    FileContent current = ReadFileContent(*target);
    mode_t mode = 0600;
    if (current.status == FileContent::Status::Failed)
        return false;
    if (current.status == FileContent::Status::Read) {
        struct stat st {};
        if (::stat(target->c_str(), &st) != 0 || !MayWrite(*target, st))
            return false;
        mode = st.st_mode & 07777;
    }

    std::string updated = std::move(current.text);
    for (const auto& [key, value] : values)
        updated = ini::Assign(updated, section, key, value);

    const std::optional<std::string> temp = WriteTemporaryBeside(*target, updated, mode);
    if (!temp)
        return false;
    if (::rename(temp->c_str(), target->c_str()) == 0)
        return true;
    ::unlink(temp->c_str());
    return false;
}

std::string DefaultProfilePath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/parlio/parlio.ini";
}

}  // namespace parlio
