// The user's own quotation file and byte-exact paths, in the real program on a private X
// display: a first start copies the sample into the user's data folder and Edit File opens
// that copy; paths that are not valid UTF-8 survive Options and reach the editor unchanged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

constexpr int kMainWidth = 369;
constexpr int kOptionsWidth = 262;

// An editor path with a blank, quoted as one word ("/a b/ed"), as the settings file stores it:
// a value that starts and ends with a double quote is enclosed in one more pair.
std::string StoredQuoted(const std::string& path) {
    return "\"\"" + path + "\"\"";
}

std::string SampleBesideTheProgram() {
    const std::string binary = PARLIO_BINARY;
    return ParlioUser::Slurp(binary.substr(0, binary.rfind('/') + 1) + "Parlios.txt");
}

class UserCopyE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-user-copy-e2e-failure.png");
    }

    // A visible window of the process with the given width, or "" when none came.
    std::string WaitForWidth(Process& p, int width) {
        std::string found;
        WaitUntil([&] {
            for (const std::string& id : user.VisibleWindows(p, "")) {
                const std::vector<int> g = user.Geometry(id);
                if (g.size() == 4 && std::abs(g[2] - width) <= 2)
                    found = id;
            }
            return !found.empty();
        });
        return found;
    }

    // Opens the drawn menu from the main window's button and chooses an item by its key.
    void ChooseFromMenu(Process& p, const std::string& main, const std::string& key) {
        ASSERT_FALSE(user.OpenMenu(p, main).empty()) << "the menu opens";
        x.Sh("xdotool key " + key);
    }

    // Waits for the "Edit File" box, then confirms it.
    void ConfirmEditDone(Process& p) {
        std::string box;
        ASSERT_TRUE(WaitUntil([&] {
            const auto boxes = user.VisibleWindows(p, "^Edit File$");
            if (!boxes.empty())
                box = boxes.front();
            return !box.empty();
        })) << "the box that waits for the end of the edit";
        x.Sh("xdotool windowactivate --sync " + box + " key Return");
    }

    // A stand-in editor that records its arguments and adds a quotation to the file it got.
    std::string WriteEditor(const std::string& name) {
        const std::string editor =
            user.WriteFile(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + user.home() +
                                     "/record'\nprintf 'Added by the editor\\r\\n' >> \"$1\"\n");
        EXPECT_EQ(::chmod(editor.c_str(), 0700), 0);
        return editor;
    }

    XSession x{true};
    ParlioUser user{x};
};

TEST_F(UserCopyE2E, AFirstStartMakesTheUsersOwnCopyAndEditFileOpensIt) {
    const std::string sample = SampleBesideTheProgram();
    ASSERT_FALSE(sample.empty()) << "the sample lies beside the program in the build tree";
    // Nothing but the choice of editor: no quotation file named, no data folder yet.
    const std::string editor = WriteEditor("editor-standin");
    user.WriteIni("[Parlio]\nTextEditor=" + editor + "\n");
    const std::string copy = user.home() + "/.local/share/parlio/Parlios.txt";

    auto parlio = user.Start();
    const std::string main = WaitForWidth(*parlio, kMainWidth);
    ASSERT_FALSE(main.empty()) << "the main window appears";
    EXPECT_EQ(ParlioUser::Slurp(copy), sample) << "a whole copy of the sample";
    EXPECT_NE(user.ReadIni().find("\nFilePath2=" + copy + "\n"), std::string::npos)
        << user.ReadIni();
    EXPECT_FALSE(user.CopyFrom(main).empty()) << "a quotation of the copy is shown";

    ChooseFromMenu(*parlio, main, "e");
    ConfirmEditDone(*parlio);
    EXPECT_EQ(ParlioUser::Slurp(user.home() + "/record"), copy + "\n")
        << "the editor gets the user's copy";
    EXPECT_EQ(ParlioUser::Slurp(copy), sample + "Added by the editor\r\n") << "and can change it";
}

TEST_F(UserCopyE2E, AnExistingCopyIsKeptAndUsed) {
    const std::string folder = user.home() + "/.local/share/parlio";
    ::mkdir((user.home() + "/.local").c_str(), 0700);
    ::mkdir((user.home() + "/.local/share").c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    const std::string mine = user.WriteFile(".local/share/parlio/Parlios.txt", "Only mine\r\n");

    auto parlio = user.Start();
    const std::string main = WaitForWidth(*parlio, kMainWidth);
    ASSERT_FALSE(main.empty());
    EXPECT_EQ(user.CopyFrom(main), "Only mine");
    EXPECT_EQ(ParlioUser::Slurp(mine), "Only mine\r\n");
    EXPECT_NE(user.ReadIni().find("\nFilePath2=" + mine + "\n"), std::string::npos);
}

TEST_F(UserCopyE2E, PathsThatAreNotUtf8SurviveOptionsAndReachTheEditor) {
    // Names from an old system: an e-acute in Latin-1, and a folder with bytes FF FE.
    const std::string quotes = user.WriteFile("caf\xe9.txt", "Alpha\r\nBeta\r\n");
    ::mkdir((user.home() + "/\xff\xfe tools").c_str(), 0700);
    const std::string editor = WriteEditor("\xff\xfe tools/editor-standin");
    const std::string ini = "[Parlio]\nFilePath2=" + quotes + "\nClockInterval=600000\n" +
                            "RemainMaximizedInterval=300000\nReadSequential=1\nTurnOffBeep=1\n" +
                            "LastDisplayed=0\nTextEditor=" + StoredQuoted(editor) + "\n";
    user.WriteIni(ini);

    auto parlio = user.Start();
    const std::string main = WaitForWidth(*parlio, kMainWidth);
    ASSERT_FALSE(main.empty());
    EXPECT_EQ(user.CopyFrom(main), "Alpha") << "the file is opened by its own name";

    // Options, confirmed with only the minutes changed, writes the names back as they were.
    ChooseFromMenu(*parlio, main, "o");
    const std::string options = WaitForWidth(*parlio, kOptionsWidth);
    ASSERT_FALSE(options.empty()) << "the Options dialog opens";
    x.Sh("xdotool windowactivate --sync " + options +
         " key Tab Tab ctrl+a type 7; xdotool key Return");
    ASSERT_TRUE(WaitUntil([&] {
        return user.ReadIni().find("ClockInterval=420000\n") != std::string::npos;
    })) << user.ReadIni();
    EXPECT_EQ(user.ReadIni(), "[Parlio]\nFilePath2=" + quotes +
                                  "\nClockInterval=420000\nRemainMaximizedInterval=300000\n"
                                  "ReadSequential=1\nTurnOffBeep=1\nLastDisplayed=1\n"
                                  "TextEditor=" +
                                  StoredQuoted(editor) + "\n");

    ChooseFromMenu(*parlio, main, "e");
    ConfirmEditDone(*parlio);
    EXPECT_EQ(ParlioUser::Slurp(user.home() + "/record"), quotes + "\n");
    EXPECT_EQ(ParlioUser::Slurp(quotes), "Alpha\r\nBeta\r\nAdded by the editor\r\n");
}

}  // namespace
}  // namespace parlio::e2e
