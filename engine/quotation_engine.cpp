#include "engine/quotation_engine.h"

#include <string>

#include "app/settings.h"
#include "engine/line_reader.h"
#include "engine/quotation_file.h"

namespace parlio {

QuotationEngine::QuotationEngine(const TickClock& clock, ProfileStore& profile,
                                 QuotationFileOpener opener)
    : m_profile(profile), m_open(std::move(opener)), m_chooser(clock) {}

DisplayOutcome QuotationEngine::DisplayQuotation(const std::string& path, bool sequential) {
    DisplayOutcome outcome;
    std::unique_ptr<ByteSource> counted = m_open(path);
    if (!counted)
        return outcome;

    if (m_nQuotationCount == 0) {
        outcome.firstCount = m_bFirstDisplay;
        m_bFirstDisplay = false;
        // A file too large to be a quotation file is refused before it is read, or as soon as
        // it has given more than the limit, so that no display reads for long.
        SizeLimitedSource limited(*counted, kMaxQuotationFileBytes);
        const int count = CountQuotations(limited);
        if (limited.exceeded()) {
            outcome.status = DisplayOutcome::Status::TooLarge;
            return outcome;
        }
        m_nQuotationCount = count;
        if (m_nQuotationCount == 0) {
            outcome.status = DisplayOutcome::Status::Empty;
            return outcome;
        }
    }

    const int position = m_chooser.ChooseQuotationIndex(m_nQuotationCount, sequential);
    // The file can vanish between the two openings; then it is reported as not found.
    std::unique_ptr<ByteSource> fetched = m_open(path);
    if (!fetched)
        return outcome;
    // The file may have grown past the limit since it was counted.
    SizeLimitedSource limited(*fetched, kMaxQuotationFileBytes);
    const std::string fetchedLine = FetchQuotation(limited, position);
    if (limited.exceeded()) {
        outcome.status = DisplayOutcome::Status::TooLarge;
        return outcome;
    }
    if (sequential)
        m_chooser.AdvancePosition();

    // A character that the reader's limit cut in two is not shown at all.
    const std::string_view line = DropCutCharacter(fetchedLine, LineReader::kTextMax);
    const std::size_t length = CharacterLength(line);
    outcome.status = DisplayOutcome::Status::Shown;
    outcome.font = QuotationFontFor(length);
    outcome.offset = QuotationTextOffset(length);
    outcome.text = ShapeQuotationText(line);
    if (sequential) {
        m_profile.WriteString(kSection, key::LastDisplayed, std::to_string(m_chooser.position()));
    }
    return outcome;
}

}  // namespace parlio
