/*
 * Checks that the quotation engine refuses files larger than kMaxQuotationFileBytes by their size
 * alone and still reads a file of exactly that size. Each test gets its own temporary folder.
 * Sparse files of many gigabytes are made there with ftruncate, so they cost no disk space. The
 * engine opens them through CountingOpener, which wraps the real file and adds every byte handed
 * out to the fixture's given counter. A count of zero then shows a file was refused before any
 * read.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/quotation_engine.h"
#include "engine/quotation_file.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_profile_store.h"
#include "platform/posix_file.h"

namespace parlio {
namespace {

// Passes a real file on and counts the bytes it gives.
class CountingSource final : public ByteSource {
  public:
    // given is a reference, so the counter lives in the fixture, which must outlive every source
    // made from it.
    CountingSource(std::unique_ptr<ByteSource> inner, std::uint64_t& given)
        : m_inner(std::move(inner)), m_given(given) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = m_inner->Read(buffer, size);
        m_given += n;
        return n;
    }
    // The size passes through unchanged, so a refusal can still rest on the reported size.
    std::optional<std::uint64_t> Size() const override { return m_inner->Size(); }

  private:
    std::unique_ptr<ByteSource> m_inner;
    std::uint64_t& m_given;
};

class HugeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/parlio-huge-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A sparse file of size bytes: it takes no room on the disk and reads as NUL bytes.
    std::string SparseFile(const std::string& name, off_t size, const std::string& head = {}) {
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
        // Extending past the written head leaves a hole that reads as NUL bytes. EXPECT is used,
        // not ASSERT, because ASSERT needs a function returning void.
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    }

    QuotationFileOpener CountingOpener() {
        return [this](const std::string& path) -> std::unique_ptr<ByteSource> {
            // A file that cannot be opened yields nullptr, passed on unwrapped.
            std::unique_ptr<ByteSource> file = OpenRegularFile(path);
            if (!file)
                return nullptr;
            return std::make_unique<CountingSource>(std::move(file), given);
        };
    }

    std::string folder;
    std::uint64_t given = 0;
    fakes::FakeTickClock clock{1, 1};
    fakes::FakeProfileStore profile;
};

TEST_F(HugeFileTest, ADiskImageIsRefusedWithoutBeingRead) {
    // off_t{16} << 30 is 16 GiB, and the off_t keeps the shift from overflowing int. The text head
    // would look like a quotation if it were ever read.
    const std::string image = SparseFile("disk.img", off_t{16} << 30, "Looks like text\r\n");
    QuotationEngine engine(clock, profile, CountingOpener());
    // Two displays show that a repeated request is refused again without reading a byte.
    for (int display = 0; display < 2; ++display) {
        const DisplayOutcome outcome = engine.DisplayQuotation(image, false);
        EXPECT_EQ(outcome.status, DisplayOutcome::Status::TooLarge);
    }
    EXPECT_EQ(given, 0u) << "its size alone refuses it";
    EXPECT_EQ(engine.quotationCount(), 0);
}

TEST_F(HugeFileTest, AFileOfExactlyTheLimitIsRead) {
    const off_t limit = static_cast<off_t>(kMaxQuotationFileBytes);
    // Both files start with First and a newline; overLimit is one byte longer than the limit.
    const std::string atLimit = SparseFile("at-limit.txt", limit, "First\n");
    const std::string overLimit = SparseFile("over-limit.txt", limit + 1, "First\n");
    QuotationEngine engine(clock, profile, CountingOpener());
    const DisplayOutcome shown = engine.DisplayQuotation(atLimit, true);
    EXPECT_EQ(shown.status, DisplayOutcome::Status::Shown);
    EXPECT_EQ(shown.text, "First");
    EXPECT_EQ(engine.quotationCount(), 1) << "the rest is NUL bytes, lines that count as empty";
    // Drops the cached count so the next display counts overLimit itself.
    engine.ForgetCount();
    EXPECT_EQ(engine.DisplayQuotation(overLimit, true).status, DisplayOutcome::Status::TooLarge);
}

}  // namespace
}  // namespace parlio
