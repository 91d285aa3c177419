#pragma once

// The user's own quotation file: where it lives, and how a first start makes it from the sample
// that comes with the program (which an installed program keeps read-only).

#include <string>

#include "app/settings.h"
#include "platform/file_system.h"

namespace parlio {

// $XDG_DATA_HOME/parlio/Parlios.txt, or $HOME/.local/share/parlio/Parlios.txt when
// XDG_DATA_HOME is unset, empty or not an absolute path. Either may be null (unset).
std::string UserQuotationPath(const char* xdgDataHome, const char* home);

// The same, from this process's environment.
std::string UserQuotationPath();

// What MakeUserQuotationCopy did.
enum class UserCopy {
    Kept,     // something was already at the path and stays as it was
    Made,     // the copy was made, whole
    NotMade,  // there is no copy: no sample, or the folder or the file could not be made
};

// Makes the user's file at userPath as a copy of the sample when nothing is there yet: its
// folder is created, and the copy is made complete or not at all. An existing file is never
// written.
UserCopy MakeUserQuotationCopy(FileSystem& files, const std::string& userPath,
                               const std::string& samplePath);

// For a start whose settings name no quotation file, asked only then: the user's own file, made
// from the sample that comes with the program at programPath when it is missing. Its path is
// returned either way.
DefaultQuotationFile UserCopyMaker(std::string programPath);

}  // namespace parlio
