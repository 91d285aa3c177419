#include "platform/posix_file.h"

#include <fcntl.h>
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

    std::size_t Read(char* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(m_fd, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                return 0;
        }
    }

    std::optional<std::uint64_t> Size() const override {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || st.st_size < 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }

  private:
    int m_fd;
};

int OpenRegularFd(const std::string& path) {
    // Non-blocking, so that opening a pipe never waits for a writer; it is refused just below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::unique_ptr<ByteSource> OpenRegularFile(const std::string& path) {
    int fd = OpenRegularFd(path);
    if (fd < 0)
        return nullptr;
    return std::make_unique<FdSource>(fd);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::unique_ptr<ByteSource> source = OpenRegularFile(path);
    if (!source)
        return std::nullopt;
    std::string text;
    char buffer[16384];
    while (std::size_t n = source->Read(buffer, sizeof buffer))
        text.append(buffer, n);
    return text;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string OwnProgramPath() {
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0)
        return {};
    path.resize(static_cast<std::size_t>(n));
    return path;
}

}  // namespace parlio
