#include "platform/program_data.h"

#include <sys/stat.h>

namespace parlio {
namespace {

constexpr std::string_view kInstalledData = "share/parlio/";
constexpr std::string_view kSampleFileName = "Parlios.txt";

// The folder part of a path with its trailing slash; empty for a bare name.
std::string_view FolderWithSlash(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ProgramDataFolder(std::string_view programPath) {
    const std::string_view own = FolderWithSlash(programPath);
    // The folder above the program's own: /usr for /usr/bin/parlio.
    const std::string_view above =
        own.size() > 1 ? FolderWithSlash(own.substr(0, own.size() - 1)) : std::string_view{};
    if (!above.empty()) {
        std::string installed = std::string(above) + std::string(kInstalledData);
        if (IsFolder(installed))
            return installed;
    }
    return std::string(own);
}

std::string ShippedSamplePath(std::string_view programPath) {
    return ProgramDataFolder(programPath) + std::string(kSampleFileName);
}

}  // namespace parlio
