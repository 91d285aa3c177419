/*
 * Reads and writes whole files through POSIX calls. OpenRegularFd is the one way in for reading:
 * it opens without blocking and refuses anything but a regular file, and both the FdSource stream
 * and ReadFileContent start from it. Writing goes through WriteTemporaryBeside, which fills a
 * temporary file that CreateWholeFile then moves onto the path only when nothing is there yet.
 * PosixFileSystem forwards each call to these free functions.
 */
#include "platform/posix_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace parlio {
namespace {

class FdSource final : public ByteSource {
  public:
    explicit FdSource(int fd) : m_fd(fd) {}
    ~FdSource() override { ::close(m_fd); }
    FdSource(const FdSource&) = delete;
    FdSource& operator=(const FdSource&) = delete;

    // Retries a read cut short by a signal; any other error returns 0, as the end of the file
    // does.
    std::size_t Read(char* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(m_fd, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                return 0;
        }
    }

    // The size comes from fstat on the open descriptor, so it is the size of the file that was
    // opened, whatever the path names now; nothing when fstat fails.
    std::optional<std::uint64_t> Size() const override {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || st.st_size < 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }

  private:
    int m_fd;
};

// The open file, or -1 with errno set; a file that is not regular gives EINVAL.
int OpenRegularFd(const std::string& path) {
    // Non-blocking, so that opening a pipe never waits for a writer; it is refused just below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    // The test runs on the descriptor already open, so the file tested is the file that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// write may take only part of data: the loop drops what was written, retries after an interruption
// and fails on any other error.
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

std::unique_ptr<ByteSource> OpenRegularFile(const std::string& path) {
    int fd = OpenRegularFd(path);
    if (fd < 0)
        return nullptr;
    return std::make_unique<FdSource>(fd);
}

FileContent ReadAllWith(const std::function<ssize_t(char* buffer, std::size_t size)>& read) {
    // The status starts as Read, so an empty file (the first read gives 0) comes back as Read with
    // empty text, not as Missing.
    FileContent content{FileContent::Status::Read, {}};
    // Reads in 16384-byte pieces, appending each to the text until read gives 0.
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(buffer, sizeof buffer);
        if (n == 0)
            return content;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileContent{FileContent::Status::Failed, {}};
        }
        content.text.append(buffer, static_cast<std::size_t>(n));
    }
}

FileContent ReadFileContent(const std::string& path) {
    const int fd = OpenRegularFd(path);
    if (fd < 0) {
        // Only a path that leads to nothing is missing; a file that is there but refuses to be
        // read is not, so that nobody takes it for an empty one and writes over it.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return FileContent{missing ? FileContent::Status::Missing : FileContent::Status::Failed,
                           {}};
    }
    // The descriptor is closed here whatever ReadAllWith returns; the lambda only borrows it.
    FileContent content =
        ReadAllWith([fd](char* buffer, std::size_t size) { return ::read(fd, buffer, size); });
    ::close(fd);
    return content;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileContent content = ReadFileContent(path);
    // Missing and Failed both give nothing; a caller that must tell them apart uses
    // ReadFileContent.
    if (content.status != FileContent::Status::Read)
        return std::nullopt;
    return std::move(content.text);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string OwnProgramPath() {
    std::string path(4096, '\0');
    // readlink adds no terminating NUL, so the length it returns trims the buffer; a failure gives
    // an empty path.
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0)
        return {};
    path.resize(static_cast<std::size_t>(n));
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For example, "/a/b" gives "/a", "/a" gives "/", "a" gives "." and "a/" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Recursive: walks up with FolderOf to the first entry that exists, then creates each missing
// folder on the way back down.
bool MakeFolders(const std::string& folder) {
    if (folder.empty() || folder == "/" || folder == ".")
        return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (!MakeFolders(FolderOf(folder)))
        return false;
    // EEXIST counts as success, for a folder made by someone else between the stat and the mkdir.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::optional<std::string> WriteTemporaryBeside(const std::string& path, std::string_view data,
                                                mode_t mode) {
    // mkstemp puts a unique suffix in place of the six X's and creates the file exclusively, so
    // temp holds the name to return.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::nullopt;
    // Mode, full write, then fsync; each step runs only when the one before it succeeded.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    // close runs even after a failure, so the descriptor is always released, and an error from
    // close is a failure too.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        return temp;
    ::unlink(temp.c_str());
    return std::nullopt;
}

bool PosixFileSystem::Exists(const std::string& path) const {
    struct stat st {};
    // lstat, so a symbolic link that points nowhere still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> PosixFileSystem::ReadFile(const std::string& path) const {
    return ReadWholeFile(path);
}

bool PosixFileSystem::MakeFolders(const std::string& folder) {
    return parlio::MakeFolders(folder);
}

bool PosixFileSystem::CreateWholeFile(const std::string& path, std::string_view bytes) {
    // 0600: the new file is readable and writable by this user alone.
    const std::optional<std::string> temp = WriteTemporaryBeside(path, bytes, 0600);
    if (!temp)
        return false;
    // The rename refuses to replace a file that appeared meanwhile; where the file system
    // cannot rename that way, a hard link does the same.
    if (::renameat2(AT_FDCWD, temp->c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // The link is tried only when renameat2 says it cannot do the call or the flag; link itself
    // fails when path exists. The temporary name is removed either way: after a link the data
    // stays under path.
    const bool linked =
        (errno == EINVAL || errno == ENOSYS) && ::link(temp->c_str(), path.c_str()) == 0;
    ::unlink(temp->c_str());
    return linked;
}

}  // namespace parlio
