/*
 * Tests the free functions that count the quotations in a byte stream and fetch one by position,
 * together with SizeLimitedSource, all read through MemorySource. A quotation is a non-empty line
 * ended by CR LF, LF or the end of the data, and a line is read at most 767 bytes at a time. The
 * cases pin down how lines cut by that limit, bare CR and NUL bytes split or end quotations.
 * AllQuotations ties the two reads together: it counts once, then fetches every position from a
 * fresh source, so a count that disagrees with the fetches shows as a mismatch.
 */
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
    // A new source per fetch, because reading consumes it and each fetch scans from the start.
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
    // In the 800 case, the 767 a's form one quotation, bcde after the cut is skipped, and the 29
    // z's form a second. A NUL ends the text of its line, so a line that starts with NUL counts as
    // empty.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> quotations;
    } cases[] = {
        {"CR LF lines", "One\r\nTwo\r\n", {"One", "Two"}},
        {"no final line end", "One\r\nTwo", {"One", "Two"}},
        {"empty file", "", {}},
        {"only line ends", "\r\n\r\n", {}},
        {"only LF line ends", "\n\n\n", {}},
        {"empty line between", "One\r\n\r\nTwo\r\n", {"One", "Two"}},
        {"LF lines", "One\nTwo\n", {"One", "Two"}},
        {"LF lines, no final line end", "One\nTwo", {"One", "Two"}},
        {"mixed line ends", "One\r\nTwo\nThree\r\n\nFour", {"One", "Two", "Three", "Four"}},
        {"CR-only line ends", "One\rTwo\rThree\r", {"One", "Three"}},
        {"CR, then an LF within four", "One\rTwo\nThree", {"One", "Three"}},
        {"767 characters", Chars(767) + "\r\n", {Chars(767)}},
        {"768 characters", Chars(767) + "b\r\n", {Chars(767)}},
        {"770 characters then Next", Chars(767) + "bcd\r\nNext\r\n", {Chars(767), "Next"}},
        {"770 characters alone", Chars(767) + "bcd\r\n", {Chars(767)}},
        {"771 characters", Chars(767) + "bcde\r\n", {Chars(767)}},
        {"800 characters",
         Chars(767) + "bcde" + Chars(29, 'z') + "\r\n",
         {Chars(767), Chars(29, 'z')}},
        {"768 characters, LF", Chars(767) + "b\nNext\n", {Chars(767), "Next"}},
        {"771 characters, LF", Chars(767) + "bcde\nNext\n", {Chars(767), "Next"}},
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
    // A position past the end gives whatever the last read held: empty after a final line end, the
    // last line when the data ends without one.
    EXPECT_EQ(FetchQuotation(withEnd, 5), "");
    MemorySource withoutEnd("One\r\nTwo");
    EXPECT_EQ(FetchQuotation(withoutEnd, 5), "Two");
    MemorySource withLf("One\nTwo\n");
    EXPECT_EQ(FetchQuotation(withLf, 5), "");
}

TEST(QuotationFile, LargeBuffersAndTinyChunksAgree) {
    // Every third line (i % 3 == 0) ends in LF alone, the rest in CR LF.
    std::string bytes;
    for (int i = 0; i < 500; ++i)
        bytes += "Line " + std::to_string(i) + (i % 3 ? "\t- A\r\n" : "\t- A\n");
    // Chunks from one byte to 1 MiB must agree, so a read may split a CR LF pair or a line
    // anywhere.
    for (std::size_t chunk : {1u, 3u, 4096u, 1u << 20}) {
        MemorySource counter(bytes, chunk);
        EXPECT_EQ(CountQuotations(counter), 500);
        MemorySource source(bytes, chunk);
        EXPECT_EQ(FetchQuotation(source, 437), "Line 437\t- A") << chunk;
    }
}

TEST(SizeLimitedSource, RefusesWhatIsLargerThanTheLimit) {
    const std::string bytes = "One\r\nTwo\r\nThree\r\n";  // 17 bytes
    {
        MemorySource source(bytes, 4);
        SizeLimitedSource limited(source, bytes.size());
        EXPECT_EQ(CountQuotations(limited), 3);
        EXPECT_FALSE(limited.exceeded()) << "a file of exactly the limit is read whole";
    }
    {
        MemorySource source(bytes, 4);
        // With 4-byte chunks, 4 + 4 + 4 = 12 bytes pass the 10-byte limit on the third read.
        SizeLimitedSource limited(source, 10);
        CountQuotations(limited);
        EXPECT_TRUE(limited.exceeded());
        EXPECT_LE(source.given(), 10u + 4u) << "reading stops with the chunk that passes the limit";
    }
    {
        // A size known before reading refuses the file without a single read.
        MemorySource source(bytes, 4);
        // The reported size is one byte over the limit, so the count is 0 and no byte is drawn.
        source.claimedSize = kMaxQuotationFileBytes + 1;
        SizeLimitedSource limited(source, kMaxQuotationFileBytes);
        EXPECT_EQ(CountQuotations(limited), 0);
        EXPECT_TRUE(limited.exceeded());
        EXPECT_EQ(source.given(), 0u);
    }
}

}  // namespace
}  // namespace parlio
