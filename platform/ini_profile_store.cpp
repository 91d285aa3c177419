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

std::string ParentOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and the folders above it.
bool MakeFolders(const std::string& folder) {
    if (folder.empty() || folder == "/" || folder == ".")
        return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (!MakeFolders(ParentOf(folder)))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string IniProfileStore::GetString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    std::optional<std::string> text = ReadWholeFile(m_path);
    if (!text)
        return std::string(fallback);
    std::optional<std::string> value = ini::Lookup(*text, section, key);
    if (!value)
        return std::string(fallback);
    if (value->size() > kProfileValueMax)
        value->resize(kProfileValueMax);
    return *value;
}

bool IniProfileStore::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    const std::string folder = ParentOf(m_path);
    if (!MakeFolders(folder))
        return false;
    const std::string updated =
        ini::Assign(ReadWholeFile(m_path).value_or(""), section, key, value);

    std::string temp = m_path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    struct stat old {};
    const mode_t mode = ::stat(m_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, updated) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), m_path.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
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
