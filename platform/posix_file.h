#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_source.h"

namespace parlio {

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True when path names a regular file (a folder, a device or a pipe is not one).
bool IsRegularFile(const std::string& path);

// Opens a regular file for reading; a folder, a device, a pipe or a missing file gives null.
// The test and the opening are one step, so nothing can swap the file in between.
std::unique_ptr<ByteSource> OpenRegularFile(const std::string& path);

// The full path of the running program.
std::string OwnProgramPath();

}  // namespace parlio
