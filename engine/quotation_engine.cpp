#include "engine/quotation_engine.h"

#include <string>

#include "app/settings.h"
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
        m_nQuotationCount = CountQuotations(*counted);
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
    const std::string line = FetchQuotation(*fetched, position);
    if (sequential)
        m_chooser.AdvancePosition();

    outcome.status = DisplayOutcome::Status::Shown;
    outcome.font = QuotationFontFor(line.size());
    outcome.offset = QuotationTextOffset(line.size());
    outcome.text = ShapeQuotationText(line);
    if (sequential) {
        m_profile.WriteString(kSection, key::LastDisplayed, std::to_string(m_chooser.position()));
    }
    return outcome;
}

}  // namespace parlio
