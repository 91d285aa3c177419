#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_source.h"
#include "platform/file_system.h"

namespace parlio {

// What reading a whole file found.
struct FileContent {
    enum class Status {
        Read,     // text holds the whole file
        Missing,  // nothing is at the path
        Failed,   // something is there but could not be read whole (no permission, not a
                  // regular file, a read error on the way)
    };
    Status status = Status::Missing;
    std::string text;
};

// Reads a regular file whole. A read error part way through is a failure, never an end.
FileContent ReadFileContent(const std::string& path);

// Reads with read until it reports the end (0) and returns what came, or Failed when it reports
// an error (a negative count with errno set) other than an interruption.
FileContent ReadAllWith(const std::function<ssize_t(char* buffer, std::size_t size)>& read);

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True when path names a regular file (a folder, a device or a pipe is not one).
bool IsRegularFile(const std::string& path);

// Opens a regular file for reading; a folder, a device, a pipe or a missing file gives null.
// The test and the opening are one step, so nothing can swap the file in between.
std::unique_ptr<ByteSource> OpenRegularFile(const std::string& path);

// The full path of the running program.
std::string OwnProgramPath();

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOf(const std::string& path);

// Creates the folder and the folders above it, each new one for this user alone.
bool MakeFolders(const std::string& folder);

// Writes data to a new temporary file beside path (in the same folder, so that it can be renamed
// onto path), flushed to disk and with the given mode, and returns its name; nothing when it
// could not be written whole, and then nothing is left behind.
std::optional<std::string> WriteTemporaryBeside(const std::string& path, std::string_view data,
                                                mode_t mode);

// The files of this machine.
class PosixFileSystem final : public FileSystem {
  public:
    bool Exists(const std::string& path) const override;
    std::optional<std::string> ReadFile(const std::string& path) const override;
    bool MakeFolders(const std::string& folder) override;
    bool CreateWholeFile(const std::string& path, std::string_view bytes) override;
};

}  // namespace parlio
