// The commands of the drawn menu, chosen with the real pointer and keyboard on a private X
// display, and what each one does to the running program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

// The main window and its menu button.
constexpr int kMainWidth = 369;
constexpr int kMainHeight = 302;
constexpr int kButtonBottom = 35;  // the button fills the top right corner, 36 x 35
constexpr int kMenuHeight = 151;

// The tops of the menu's items, in order; each item is 17 rows high.
constexpr int kAnotherOne = 3;
constexpr int kThanks = 20;
constexpr int kEditFile = 37;
constexpr int kExit = 54;
constexpr int kCopyQuote = 76;
constexpr int kOptions = 93;
constexpr int kHelp = 115;
constexpr int kHelpAbout = 132;

constexpr int kOptionsWidth = 262;
constexpr int kOptionsHeight = 244;
constexpr int kAboutWidth = 325;
constexpr int kAboutHeight = 87;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

std::string ProgramFolder() {
    const std::string binary = PARLIO_BINARY;
    return binary.substr(0, binary.rfind('/') + 1);
}

class MenuCommandsE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-menu-e2e-failure.png");
    }

    // Three quotations shown in file order, and a cycle too slow to interfere.
    static std::string Ini(const std::string& quotesPath, const std::string& extra = "") {
        return "[Parlio]\nFilePath2=" + quotesPath +
               "\nClockInterval=600000\nRemainMaximizedInterval=300000\nReadSequential=1\n"
               "TurnOffBeep=1\n" +
               extra;
    }
    static std::string WriteQuotes(const ParlioUser& u, const std::string& name = "quotes.txt") {
        return u.WriteFile(name, "Alpha\t- One\r\nBeta\r\nGamma\r\n");
    }

    // Starts the program and waits for its main window, whose id goes into m_main.
    std::unique_ptr<Process> StartShown(const ParlioUser& u,
                                        std::map<std::string, std::string> env = {}) {
        auto p = u.Start(std::move(env));
        EXPECT_TRUE(WaitUntil([&] { return u.VisibleWindows(*p).size() == 1; }))
            << "the main window appears";
        const auto windows = u.VisibleWindows(*p);
        m_main = windows.empty() ? "" : windows.front();
        return p;
    }

    Rect Where(const ParlioUser& u, const std::string& id) const {
        const std::vector<int> g = u.Geometry(id);
        return g.size() == 4 ? Rect{g[0], g[1], g[2], g[3]} : Rect{};
    }

    // Waits for a visible window of the process that the predicate accepts; "" when none came.
    std::string WaitForWindow(const ParlioUser& u, Process& p,
                              const std::function<bool(const Rect&)>& accept) {
        std::string found;
        WaitUntil([&] {
            for (const std::string& id : u.VisibleWindows(p, "")) {
                if (accept(Where(u, id)))
                    found = id;
            }
            return !found.empty();
        });
        return found;
    }

    std::string WaitForSize(const ParlioUser& u, Process& p, int w, int h) {
        return WaitForWindow(
            u, p, [&](const Rect& r) { return std::abs(r.w - w) <= 2 && std::abs(r.h - h) <= 2; });
    }

    bool WaitGone(const ParlioUser& u, Process& p, const std::string& id) {
        return WaitUntil([&] {
            for (const std::string& v : u.VisibleWindows(p, ""))
                if (v == id)
                    return false;
            return true;
        });
    }

    // Puts a marker on the clipboard, owned by a program other than Parlio.
    void MarkClipboard() {
        x.Sh("printf marker | xclip -selection clipboard >/dev/null 2>&1");
        ASSERT_TRUE(WaitUntil([&] { return Clipboard() == "marker"; }));
    }
    std::string Clipboard() const { return x.Sh("xclip -o -selection clipboard"); }
    // The clipboard's text once something has replaced the marker.
    std::string CopiedText() const {
        std::string copied;
        EXPECT_TRUE(WaitUntil([&] { return (copied = Clipboard()) != "marker"; }));
        return copied;
    }

    void ExpectCentredOverMain(const ParlioUser& u, const Rect& dialog) {
        const Rect main = Where(u, m_main);
        EXPECT_NEAR(dialog.x + dialog.w / 2, main.x + main.w / 2, 2);
        EXPECT_NEAR(dialog.y + dialog.h / 2, main.y + main.h / 2, 2);
    }

    // Drags a window by the point (dx, dy) of its background and checks that it followed.
    void ExpectDraggable(const ParlioUser& u, const std::string& id, int dx, int dy) {
        const Rect before = Where(u, id);
        const int px = before.x + dx, py = before.y + dy;
        x.Sh("xdotool mousemove " + Xy(px, py) + " mousedown 1");
        // The window manager takes over the move once the program asks it to: keep nudging
        // the pointer until the window starts to follow, then go to the end point.
        int step = 0;
        const bool follows = WaitUntil([&] {
            ++step;
            x.Sh("xdotool mousemove " + Xy(px + 10 + step % 2, py + 10));
            const Rect now = Where(u, id);
            return now.x != before.x || now.y != before.y;
        });
        x.Sh("xdotool mousemove " + Xy(px + 60, py + 40) + " mousemove " + Xy(px + 61, py + 41) +
             " mouseup 1");
        ASSERT_TRUE(follows) << "the window follows a drag by its background";
        // The move begins once the pointer has gone the drag distance, at the first nudge
        // (about 11, 10 from the press); from there the window follows the pointer.
        Rect after;
        EXPECT_TRUE(WaitUntil([&] {
            after = Where(u, id);
            return std::abs(after.x - (before.x + 50)) <= 2 &&
                   std::abs(after.y - (before.y + 31)) <= 2;
        })) << "moved from "
            << before.x << "," << before.y << " to " << after.x << "," << after.y;
    }

    XSession x{true};
    ParlioUser user{x};
    std::string m_main;
};

TEST_F(MenuCommandsE2E, OpensBesideTheButtonAndRunsAnotherOneCopyAndThanks) {
    user.WriteIni(Ini(WriteQuotes(user)));
    auto parlio = StartShown(user);
    ASSERT_FALSE(m_main.empty());
    const Rect main = Where(user, m_main);
    ASSERT_EQ(main.w, kMainWidth);
    ASSERT_EQ(main.h, kMainHeight);

    // The menu's corner is 8 px left of the button's right edge and 17 px above its bottom.
    std::string menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty()) << "the menu opens";
    Rect r = Where(user, menu);
    EXPECT_NEAR(r.x, main.x + kMainWidth - 8, 1);
    EXPECT_NEAR(r.y, main.y + kButtonBottom - 17, 1);
    EXPECT_EQ(r.h, kMenuHeight) << "eight items and two separators";
    EXPECT_GT(r.w, 42);
    if (const char* shots = std::getenv("PARLIO_E2E_SHOTS"))
        x.Screenshot(std::string(shots) + "/menu.png");

    // A click on the main window outside the menu closes it and runs nothing.
    x.Sh("xdotool mousemove " + Xy(main.x + 100, main.y + 200) + " click 1");
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_EQ(user.VisibleWindows(*parlio).size(), 1u);

    // Opened again, it is the same menu in the same place.
    menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    const Rect again = Where(user, menu);
    EXPECT_EQ(again.x, r.x);
    EXPECT_EQ(again.y, r.y);
    EXPECT_EQ(again.w, r.w);
    EXPECT_EQ(again.h, kMenuHeight);

    // Copy Quote puts the shaped text on the clipboard: two LF before the author, no CR.
    MarkClipboard();
    user.ChooseInMenu(menu, kCopyQuote);
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_EQ(CopiedText(), "Alpha\n\n- One");

    // Another one shows the next line of the file.
    menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    user.ChooseInMenu(menu, kAnotherOne);
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_EQ(user.CopyFrom(m_main), "Beta");

    // Thanks hides the window to the tray.
    EXPECT_TRUE(user.TrayIconCentre().empty());
    menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    user.ChooseInMenu(menu, kThanks);
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).empty(); }))
        << "the window is hidden";
    EXPECT_TRUE(WaitUntil([&] { return !user.TrayIconCentre().empty(); }))
        << "the icon is in the tray";
    EXPECT_TRUE(parlio->Running());
}

TEST_F(MenuCommandsE2E, AcceleratorsDoNothingWhileTheMenuIsOpenButItsLettersDo) {
    user.WriteIni(Ini(WriteQuotes(user)));
    auto parlio = StartShown(user);
    ASSERT_FALSE(m_main.empty());
    const Rect main = Where(user, m_main);

    // Ctrl+A and Ctrl+C go to the open menu, which ignores them, and so does Escape. The
    // click that closes the menu comes after them, so once it has gone they have been handled.
    MarkClipboard();
    std::string menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    x.Sh("xdotool key ctrl+a key ctrl+c key Escape");
    x.Sh("xdotool mousemove " + Xy(main.x + 100, main.y + 200) + " click 1");
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_EQ(Clipboard(), "marker") << "Ctrl+C copied nothing";
    EXPECT_EQ(user.CopyFrom(m_main), "Alpha\n\n- One") << "Ctrl+A showed no other quotation";

    // After Escape the menu is still open and its letters choose: c copies.
    MarkClipboard();
    menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    x.Sh("xdotool key Escape key c");
    ASSERT_TRUE(WaitGone(user, *parlio, menu));
    EXPECT_EQ(CopiedText(), "Alpha\n\n- One");

    // b opens About, centred over the main window; Escape closes it.
    menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    x.Sh("xdotool key b");
    const std::string about = WaitForSize(user, *parlio, kAboutWidth, kAboutHeight);
    ASSERT_FALSE(about.empty()) << "b opens About";
    ExpectCentredOverMain(user, Where(user, about));
    x.Sh("xdotool windowactivate --sync " + about + " key Escape");
    EXPECT_TRUE(WaitGone(user, *parlio, about));
    EXPECT_TRUE(parlio->Running());
}

TEST_F(MenuCommandsE2E, ExitEndsTheProgramWhetherClickedOrTyped) {
    user.WriteIni(Ini(WriteQuotes(user)));
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "x typed" : "E&xit clicked");
        auto parlio = StartShown(user);
        ASSERT_FALSE(m_main.empty());
        const std::string menu = user.OpenMenu(*parlio, m_main);
        ASSERT_FALSE(menu.empty());
        if (typed)
            x.Sh("xdotool key x");
        else
            user.ChooseInMenu(menu, kExit);
        EXPECT_EQ(parlio->Wait(20000), 0);
    }
}

TEST_F(MenuCommandsE2E, EditFileHandsTheEditorThePathAsOneArgumentAndWaitsForNotepad) {
    // A folder name a shell would take apart or run: blanks, quotes, ; & and command
    // substitutions that would leave a file "pwned" in the home folder.
    const std::string folder = "q \"x\" 'y'; $(cd;touch pwned) `cd;touch pwned` & z";
    ASSERT_EQ(::mkdir((user.home() + "/" + folder).c_str(), 0700), 0);
    const std::string quotes = WriteQuotes(user, folder + "/quotes.txt");

    // The stand-in editor lies in a folder with a blank, quoted in the setting; its name holds
    // "Notepad", so the program waits for it instead of asking.
    const std::string record = user.home() + "/record";
    ASSERT_EQ(::mkdir((user.home() + "/my tools").c_str(), 0700), 0);
    const std::string editor = user.WriteFile(
        "my tools/Notepad-standin",
        "#!/bin/sh\nfor a in \"$@\"; do printf \"%s\\n\" \"$a\"; done > '" + record + "'\n");
    ASSERT_EQ(::chmod(editor.c_str(), 0700), 0);
    // Quoting only up to "Notepad" keeps the value from starting and ending with a quote.
    const std::string setting = "\"" + user.home() + "/my tools/Notepad\"-standin";
    user.WriteIni(Ini(quotes, "TextEditor=" + setting + "\n"));

    auto parlio = StartShown(user);
    ASSERT_FALSE(m_main.empty());
    const std::string menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    user.ChooseInMenu(menu, kEditFile);

    // Once the editor has ended, the next quotation is shown, with no box in between.
    EXPECT_EQ(user.CopyFrom(m_main), "Beta");
    EXPECT_TRUE(user.VisibleWindows(*parlio, "^Edit File$").empty());
    EXPECT_EQ(ParlioUser::Slurp(record), quotes + "\n") << "one argument, the file's path";
    struct stat st;
    EXPECT_NE(::stat((user.home() + "/pwned").c_str(), &st), 0) << "no shell ran the path";
}

TEST_F(MenuCommandsE2E, EditFileAsksWhenTheEditorIsDoneOrCannotStart) {
    struct Case {
        const char* name;
        bool exists;  // a stand-in editor without "Notepad" in its name, or no program at all
    };
    for (const Case& c : {Case{"editor-standin", true}, Case{"no editor", false}}) {
        SCOPED_TRACE(c.name);
        ParlioUser u(x);
        const std::string quotes = WriteQuotes(u);
        const std::string record = u.home() + "/record";
        std::string editor = "/nonexistent/editor";
        if (c.exists) {
            editor = u.WriteFile("editor-standin",
                                 "#!/bin/sh\nprintf \"%s\\n\" \"$@\" > '" + record + "'\n");
            ASSERT_EQ(::chmod(editor.c_str(), 0700), 0);
        }
        u.WriteIni(Ini(quotes, "TextEditor=" + editor + "\n"));

        auto parlio = StartShown(u);
        ASSERT_FALSE(m_main.empty());
        const std::string menu = u.OpenMenu(*parlio, m_main);
        ASSERT_FALSE(menu.empty());
        u.ChooseInMenu(menu, kEditFile);

        std::string box;
        ASSERT_TRUE(WaitUntil([&] {
            const auto boxes = u.VisibleWindows(*parlio, "^Edit File$");
            box = boxes.empty() ? "" : boxes.front();
            return !box.empty();
        })) << "a box captioned \"Edit File\"";
        if (c.exists) {
            EXPECT_TRUE(WaitUntil([&] { return ParlioUser::Slurp(record) == quotes + "\n"; }));
        }
        x.Sh("xdotool windowactivate --sync " + box + " key Return");
        EXPECT_TRUE(WaitGone(u, *parlio, box));
        EXPECT_EQ(u.CopyFrom(m_main), "Beta") << "a quotation is shown afterwards";
    }
}

TEST_F(MenuCommandsE2E, HelpOpensTheHelpFileBesideTheProgram) {
    // A stand-in for the desktop's opener, first on the PATH, records what it is asked to open.
    const std::string record = user.home() + "/opened";
    ASSERT_EQ(::mkdir((user.home() + "/bin").c_str(), 0700), 0);
    const std::string opener =
        user.WriteFile("bin/xdg-open", "#!/bin/sh\nprintf \"%s\\n\" \"$@\" > '" + record + "'\n");
    ASSERT_EQ(::chmod(opener.c_str(), 0700), 0);
    const char* path = std::getenv("PATH");
    user.WriteIni(Ini(WriteQuotes(user)));

    auto parlio = StartShown(user, {{"PATH", user.home() + "/bin:" + (path ? path : "")}});
    ASSERT_FALSE(m_main.empty());
    const std::string menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty());
    user.ChooseInMenu(menu, kHelp);
    EXPECT_TRUE(WaitUntil([&] { return !ParlioUser::Slurp(record).empty(); }));
    EXPECT_EQ(ParlioUser::Slurp(record), "file://" + ProgramFolder() + "parliohlp.html\n");
    EXPECT_EQ(user.CopyFrom(m_main), "Alpha\n\n- One") << "the window stays as it was";
}

TEST_F(MenuCommandsE2E, OptionsAndAboutOpenCentredAndMoveByTheirBackground) {
    user.WriteIni(Ini(WriteQuotes(user)));
    auto parlio = StartShown(user);
    ASSERT_FALSE(m_main.empty());
    const char* shots = std::getenv("PARLIO_E2E_SHOTS");

    struct Dialog {
        int item, width, height;
        const char* name;
    };
    for (const Dialog& d : {Dialog{kOptions, kOptionsWidth, kOptionsHeight, "options"},
                            Dialog{kHelpAbout, kAboutWidth, kAboutHeight, "about"}}) {
        const std::string menu = user.OpenMenu(*parlio, m_main);
        ASSERT_FALSE(menu.empty());
        user.ChooseInMenu(menu, d.item);
        const std::string dialog = WaitForSize(user, *parlio, d.width, d.height);
        ASSERT_FALSE(dialog.empty()) << d.name << " opens";
        ExpectCentredOverMain(user, Where(user, dialog));
        if (shots)
            x.Screenshot(std::string(shots) + "/" + d.name + ".png");
        ExpectDraggable(user, dialog, 6, 6);
        x.Sh("xdotool windowactivate --sync " + dialog + " key Escape");
        EXPECT_TRUE(WaitGone(user, *parlio, dialog)) << "Escape closes " << d.name;
    }
    EXPECT_EQ(user.VisibleWindows(*parlio).size(), 1u) << "the main window stays";
}

}  // namespace
}  // namespace parlio::e2e
