#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quotation_file.h"
#include "fakes/memory_source.h"

namespace parlio {
namespace {

using fakes::MemorySource;

// Every quotation of a file, fetched one position after the other.
std::vector<std::string> AllQuotations(const std::string& bytes) {
    MemorySource counter(bytes);
    const int count = CountQuotations(counter);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        MemorySource source(bytes);
        lines.push_back(FetchQuotation(source, i));
    }
    return lines;
}

std::string Chars(std::size_t n, char c = 'a') {
    return std::string(n, c);
}

TEST(QuotationFile, CountsAndFetchesByTheTwoBoundedReads) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> quotations;
    } cases[] = {
        {"CR LF lines", "One\r\nTwo\r\n", {"One", "Two"}},
        {"no final line end", "One\r\nTwo", {"One", "Two"}},
        {"empty file", "", {}},
        {"only line ends", "\r\n\r\n", {}},
        {"empty line between", "One\r\n\r\nTwo\r\n", {"One", "Two"}},
        {"LF-only line ends", "One\nTwo\n", {"One\nTwo\n"}},
        {"CR-only line ends", "One\rTwo\rThree\r", {"One", "Three"}},
        {"767 characters", Chars(767) + "\r\n", {Chars(767)}},
        {"768 characters", Chars(767) + "b\r\n", {Chars(767)}},
        {"770 characters then Next", Chars(767) + "bcd\r\nNext\r\n", {Chars(767), "\nNext"}},
        {"770 characters alone", Chars(767) + "bcd\r\n", {Chars(767), "\n"}},
        {"771 characters", Chars(767) + "bcde\r\n", {Chars(767)}},
        {"800 characters",
         Chars(767) + "bcde" + Chars(29, 'z') + "\r\n",
         {Chars(767), Chars(29, 'z')}},
        {"Ctrl+Z inside", "One\x1aMore\r\nTwo\r\n", {"One\x1aMore", "Two"}},
        {"NUL at the start is empty", std::string("\0x\r\nTwo\r\n", 8), {"Two"}},
        {"NUL inside ends the text", std::string("On\0e\r\n", 6), {"On"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllQuotations(c.bytes), c.quotations) << c.name;
    }
}

TEST(QuotationFile, FetchBeyondTheEndGivesTheLastRead) {
    // The file has become shorter than the cached count.
    MemorySource withEnd("One\r\nTwo\r\n");
    EXPECT_EQ(FetchQuotation(withEnd, 5), "");
    MemorySource withoutEnd("One\r\nTwo");
    EXPECT_EQ(FetchQuotation(withoutEnd, 5), "Two");
}

TEST(QuotationFile, LargeBuffersAndTinyChunksAgree) {
    std::string bytes;
    for (int i = 0; i < 500; ++i)
        bytes += "Line " + std::to_string(i) + "\t- A\r\n";
    for (std::size_t chunk : {1u, 3u, 4096u, 1u << 20}) {
        MemorySource counter(bytes, chunk);
        EXPECT_EQ(CountQuotations(counter), 500);
        MemorySource source(bytes, chunk);
        EXPECT_EQ(FetchQuotation(source, 437), "Line 437\t- A") << chunk;
    }
}

}  // namespace
}  // namespace parlio
