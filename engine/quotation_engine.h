#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/selection.h"
#include "engine/shaping.h"
#include "platform/byte_source.h"
#include "platform/profile_store.h"
#include "platform/tick_clock.h"

namespace parlio {

// What one display produced.
struct DisplayOutcome {
    enum class Status { NotFound, Empty, TooLarge, Shown };
    Status status = Status::NotFound;
    // Set when the file was counted for the first time: the window remembers its text area now.
    bool firstCount = false;
    std::string text;  // the shaped text
    QuotationFont font = QuotationFont::Large;
    int offset = 0;  // pixels below the top of the text area
};

// Opens a quotation file for reading; null when it is missing or not a regular file.
using QuotationFileOpener = std::function<std::unique_ptr<ByteSource>(const std::string& path)>;

// From the settings and the quotation file to the finished text of one display.
class QuotationEngine {
  public:
    QuotationEngine(const TickClock& clock, ProfileStore& profile, QuotationFileOpener opener);

    // Counts the file when no count is cached, chooses and fetches a quotation and shapes it. In
    // file order the next position is stored as "LastDisplayed".
    DisplayOutcome DisplayQuotation(const std::string& path, bool sequential);

    // After a change of file or an edit: the next display counts again and starts at the first
    // quotation. The ring of recent random choices is kept.
    void ForgetCount() {
        m_nQuotationCount = 0;
        m_chooser.setPosition(0);
    }

    int quotationCount() const { return m_nQuotationCount; }
    QuotationChooser& chooser() { return m_chooser; }
    const QuotationChooser& chooser() const { return m_chooser; }

  private:
    ProfileStore& m_profile;
    QuotationFileOpener m_open;
    QuotationChooser m_chooser;
    int m_nQuotationCount = 0;  // 0: not counted yet
    bool m_bFirstDisplay = true;
};

}  // namespace parlio
