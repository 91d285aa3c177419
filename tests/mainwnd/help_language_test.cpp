// Help opens the page in the user's language when the program's data hold it, else the English.
#include "window_fixture.h"

namespace parlio {
namespace {

// Builds a fresh window per language and records the paths that Help asks to open, instead of
// opening a viewer.
class HelpLanguageTest : public WindowFixture {
  protected:
    std::vector<std::string> OpenHelpIn(const std::string& language) {
        std::vector<std::string> opened;
        // The window is local, so each call starts from a new window that has only the given
        // uiLanguage.
        CQuotationDlg window(QuotationServices{
            .profile = profile,
            .clock = clock,
            .tone = tone,
            .processes = processes,
            .programPath = folder + "/parlio",
            .openFile = OpenRegularFile,
            .openHelp = [&opened](const QString& path) { opened.push_back(path.toStdString()); },
            .uiLanguage = language});
        // Help is asked for directly, without initialising or showing the window.
        window.OnHelpContents();
        return opened;
    }
};

TEST_F(HelpLanguageTest, ThePageOfTheLanguageElseTheEnglishOne) {
    // Only the English page and the German page exist in the program's folder.
    Write(folder + "/parliohlp.html", "<html lang=\"en\"></html>");
    Write(folder + "/parliohlp.de.html", "<html lang=\"de\"></html>");
    EXPECT_EQ(OpenHelpIn("de"), (std::vector<std::string>{folder + "/parliohlp.de.html"}));
    // No Russian page exists, so the English one is opened.
    EXPECT_EQ(OpenHelpIn("ru"), (std::vector<std::string>{folder + "/parliohlp.html"}));
    // For English the plain file is chosen, with no language part in its name.
    EXPECT_EQ(OpenHelpIn("en"), (std::vector<std::string>{folder + "/parliohlp.html"}));
}

}  // namespace
}  // namespace parlio
