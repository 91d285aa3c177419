/*
 * Finds where the user's quotation file belongs and fills it once from the sample beside the
 * program. UserCopyMaker wraps both into the default-file callback that LoadSettings calls only
 * when no path is stored: it builds the path from the environment, tries the copy and returns the
 * path whatever the copy did.
 */
#include "app/user_quotation_copy.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "app/settings.h"
#include "platform/posix_file.h"
#include "platform/program_data.h"

namespace parlio {

std::string UserQuotationPath(const char* xdgDataHome, const char* home) {
    std::string base;
    // With both XDG_DATA_HOME unusable and HOME null, the base is "/.local/share".
    if (xdgDataHome && *xdgDataHome == '/') {
        base = xdgDataHome;
    } else {
        base = std::string(home ? home : "") + "/.local/share";
    }
    return base + "/parlio/" + std::string(kQuotationFileName);
}

std::string UserQuotationPath() {
    return UserQuotationPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

UserCopy MakeUserQuotationCopy(FileSystem& files, const std::string& userPath,
                               const std::string& samplePath) {
    if (files.Exists(userPath))
        return UserCopy::Kept;
    const std::optional<std::string> sample = files.ReadFile(samplePath);
    if (!sample)
        return UserCopy::NotMade;
    if (!files.MakeFolders(FolderOf(userPath)))
        return UserCopy::NotMade;
    // The file may have appeared meanwhile: the creation never writes over it.
    if (!files.CreateWholeFile(userPath, *sample))
        return files.Exists(userPath) ? UserCopy::Kept : UserCopy::NotMade;
    return UserCopy::Made;
}

DefaultQuotationFile UserCopyMaker(std::string programPath) {
    return [programPath = std::move(programPath)] {
        PosixFileSystem files;
        std::string path = UserQuotationPath();
        // The outcome is ignored: a path left unfilled is still returned.
        MakeUserQuotationCopy(files, path, ShippedSamplePath(programPath));
        return path;
    };
}

}  // namespace parlio
