/*
 * Tests QuotationEngine::DisplayQuotation against files held in memory, a fake clock and a fake
 * profile store. Files hands the engine an opener that looks names up in a map and counts every
 * opening. It can also fail from a given opening on, which makes a file seem to vanish between the
 * count and the fetch. The tests pin down each outcome's status, text, font and offset, and the
 * one-based LastDisplayed value stored for file order. They also cover the cached quotation count
 * and ForgetCount, which clears it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/quotation_engine.h"
#include "engine/quotation_file.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_profile_store.h"
#include "fakes/memory_source.h"

namespace parlio {
namespace {

using Status = DisplayOutcome::Status;

// Files held in memory; a name that is not there cannot be opened.
struct Files {
    std::map<std::string, std::string> bytes;
    int opens = 0;
    int failFromOpen = -1;  // the opening from which on every opening fails
    QuotationFileOpener Opener() {
        return [this](const std::string& path) -> std::unique_ptr<ByteSource> {
            ++opens;
            auto it = bytes.find(path);
            // A missing name and a forced failure both give nullptr, which the engine reports as
            // NotFound.
            if (it == bytes.end() || (failFromOpen >= 0 && opens >= failFromOpen))
                return nullptr;
            // The 4096 passed here bounds the bytes each read hands out.
            return std::make_unique<fakes::MemorySource>(it->second, 4096);
        };
    }
};

class QuotationEngineTest : public ::testing::Test {
  protected:
    fakes::FakeTickClock clock{1, 1};
    fakes::FakeProfileStore profile;
    Files files;
    // Declared after files, because members are built in declaration order and Opener needs files
    // to exist.
    QuotationEngine engine{clock, profile, files.Opener()};
};

TEST_F(QuotationEngineTest, SequentialShowsInOrderAndStoresThePosition) {
    files.bytes["q"] = "One\t- A\r\nTwo\r\nThree\r\n";
    // Position 2 is the third line, so the first display shows Three and stores the one-based 3;
    // the next display wraps to the first line.
    engine.chooser().setPosition(2);
    DisplayOutcome first = engine.DisplayQuotation("q", true);
    EXPECT_EQ(first.status, Status::Shown);
    EXPECT_TRUE(first.firstCount);
    EXPECT_EQ(first.text, "Three");
    EXPECT_EQ(profile.Get("LastDisplayed"), "3");

    DisplayOutcome second = engine.DisplayQuotation("q", true);
    EXPECT_FALSE(second.firstCount);
    // The tab before the dash becomes a blank line. At 7 characters the text gets offset 75 and
    // the Large font.
    EXPECT_EQ(second.text, "One\n\n- A");
    EXPECT_EQ(second.offset, 75);
    EXPECT_EQ(second.font, QuotationFont::Large);
    EXPECT_EQ(profile.Get("LastDisplayed"), "1");
}

TEST_F(QuotationEngineTest, RandomWritesNothing) {
    files.bytes["q"] = "One\r\nTwo\r\nThree\r\n";
    DisplayOutcome shown = engine.DisplayQuotation("q", false);
    ASSERT_EQ(shown.status, Status::Shown);
    const std::string expected[] = {"One", "Two", "Three"};
    // A random choice may land anywhere, so the expected text is looked up by the position the
    // chooser took.
    EXPECT_EQ(shown.text, expected[engine.chooser().position()]);
    EXPECT_TRUE(profile.writes.empty());
}

TEST_F(QuotationEngineTest, MissingAndEmptyFilesAreReported) {
    files.bytes["empty"] = "\r\n\r\n";
    // A file of only line ends counts zero quotations and is reported as Empty, not NotFound;
    // neither result leaves a count cached.
    EXPECT_EQ(engine.DisplayQuotation("none", false).status, Status::NotFound);
    EXPECT_EQ(engine.DisplayQuotation("empty", false).status, Status::Empty);
    EXPECT_EQ(engine.quotationCount(), 0);
    // An empty file is counted again at every display until it holds a quotation.
    files.bytes["empty"] = "Now\r\n";
    DisplayOutcome shown = engine.DisplayQuotation("empty", false);
    EXPECT_EQ(shown.status, Status::Shown);
    EXPECT_FALSE(shown.firstCount) << "the text area is remembered only at the very first count";
    EXPECT_EQ(shown.text, "Now");
}

TEST_F(QuotationEngineTest, TheCountIsCachedUntilForgotten) {
    files.bytes["q"] = "One\r\nTwo\r\n";
    engine.DisplayQuotation("q", true);
    EXPECT_EQ(engine.quotationCount(), 2);
    // A missing file leaves the cached count alone.
    EXPECT_EQ(engine.DisplayQuotation("gone", true).status, Status::NotFound);
    EXPECT_EQ(engine.quotationCount(), 2);

    // Same name, new contents: the cached count of 2 stays, so the choice is still among two
    // positions.
    files.bytes["q"] = "A\r\nB\r\nC\r\n";
    engine.DisplayQuotation("q", true);
    EXPECT_EQ(engine.quotationCount(), 2) << "a file changed on disk keeps its old count";
    // After ForgetCount the file is counted afresh as three, and its first line is shown and
    // stored as 1.
    engine.ForgetCount();
    EXPECT_EQ(engine.DisplayQuotation("q", true).text, "A");
    EXPECT_EQ(engine.quotationCount(), 3);
    EXPECT_EQ(profile.Get("LastDisplayed"), "1");
}

TEST_F(QuotationEngineTest, AFileThatVanishesBeforeTheFetchIsNotFound) {
    files.bytes["q"] = "One\r\n";
    // Opening 1 is the count and opening 2 the fetch, which fails as if the file had been deleted
    // in between.
    files.failFromOpen = 2;
    EXPECT_EQ(engine.DisplayQuotation("q", true).status, Status::NotFound);
}

TEST_F(QuotationEngineTest, LongLinesTakeTheSmallFont) {
    // 401 characters is past the range of the Large font; the Small font then takes offset 20.
    files.bytes["q"] = std::string(401, 'x') + "\r\n";
    DisplayOutcome shown = engine.DisplayQuotation("q", true);
    EXPECT_EQ(shown.font, QuotationFont::Small);
    EXPECT_EQ(shown.offset, 20);
}

TEST_F(QuotationEngineTest, FortyThousandQuotationsAreAllWithinReach) {
    // 40000 lines, Q0 to Q39999, run past 32767; sixty random displays must each show the line at
    // the chosen position, and at least one must land above 32767.
    std::string bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += "Q" + std::to_string(i) + "\r\n";
    files.bytes["big"] = bytes;
    int above = 0;
    for (int i = 0; i < 60; ++i) {
        DisplayOutcome shown = engine.DisplayQuotation("big", false);
        ASSERT_EQ(shown.status, Status::Shown);
        EXPECT_EQ(shown.text, "Q" + std::to_string(engine.chooser().position()));
        above += engine.chooser().position() > 32767;
    }
    EXPECT_GT(above, 0);
}

TEST_F(QuotationEngineTest, LengthsAreCountedInCharacters) {
    std::string russian, english;
    for (int i = 0; i < 300; ++i) {
        russian += "Я";  // two bytes each
        english += "e";
    }
    files.bytes["ru"] = russian + "\n";
    files.bytes["en"] = english + "\n";
    // The same 300 characters at twice the bytes give offset 30 and the Large font either way, so
    // the length is counted in characters.
    const DisplayOutcome ru = engine.DisplayQuotation("ru", true);
    // ForgetCount makes the second file get a count of its own.
    engine.ForgetCount();
    const DisplayOutcome en = engine.DisplayQuotation("en", true);
    EXPECT_EQ(ru.font, QuotationFont::Large);
    EXPECT_EQ(ru.offset, 30);
    EXPECT_EQ(ru.font, en.font);
    EXPECT_EQ(ru.offset, en.offset);
    EXPECT_EQ(ru.text, russian);
}

TEST_F(QuotationEngineTest, ACharacterCutByTheReadersLimitIsDropped) {
    // 400 letters of two bytes: the reader takes 767 bytes, 383 letters and the first byte of
    // the 384th.
    std::string line;
    for (int i = 0; i < 400; ++i)
        line += "Я";
    files.bytes["q"] = line + "\r\nNext\r\n";
    const DisplayOutcome shown = engine.DisplayQuotation("q", true);
    // 766 bytes is 383 whole letters, which falls in the range of offset 20 with the Large font.
    EXPECT_EQ(shown.text, line.substr(0, 766));
    EXPECT_EQ(shown.font, QuotationFont::Large) << "383 characters";
    EXPECT_EQ(shown.offset, 20);
    // The count still goes by bytes: as for 800 bytes of plain letters, the reader's limit splits
    // the line in two quotations (767 bytes, then bytes 772 to 800) and the next line is a third.
    EXPECT_EQ(engine.quotationCount(), 3);
}

TEST_F(QuotationEngineTest, AFileThatGrowsPastTheLimitIsRefusedAtTheFetch) {
    files.bytes["q"] = "One\r\nTwo\r\n";
    // Shows the first line, stores 1 and caches a count of 2.
    engine.DisplayQuotation("q", true);
    // Now only empty lines: the fetch of the second quotation would read to the end of the file.
    std::string empty;
    // n runs from 0 up to and including the limit in steps of 2, so the file ends up at least one
    // byte over kMaxQuotationFileBytes.
    for (std::uint64_t n = 0; n <= kMaxQuotationFileBytes; n += 2)
        empty += "\r\n";
    files.bytes["q"] = empty;
    // The size limit holds for the fetch as well as the count, giving TooLarge instead of an empty
    // text.
    EXPECT_EQ(engine.DisplayQuotation("q", true).status, Status::TooLarge);
    EXPECT_EQ(engine.quotationCount(), 2) << "the cached count is kept, as for a missing file";
    EXPECT_EQ(profile.Get("LastDisplayed"), "1") << "nothing shown, nothing stored";
}

}  // namespace
}  // namespace parlio
