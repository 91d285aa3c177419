// The main window's commands: Options, Edit File, Copy, Help and About, with their timer rules.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mainwnd/identifiers.h"
#include "window_fixture.h"

namespace parlio {
namespace {

using CommandsTest = WindowFixture;

TEST_F(CommandsTest, OptionsConfirmedWritesSixKeysAndRestartsBothTimers) {
    CQuotationDlg& w = Make();
    // Writes made while the window was built are dropped, so only those of Options remain.
    profile.writes.clear();
    // Stands in for the dialog: it changes two settings as a user would and confirms.
    dialogResult = [&] {
        w.settings().ClockInterval = 120000;
        w.settings().TurnOffBeep = 1;
        return int(QDialog::Accepted);
    };
    w.OnOptions();
    EXPECT_EQ(dialogsRun, (std::vector<std::string>{"parlio::COptionsDlg"}));
    std::vector<std::string> keys;
    // Keys are listed in the order they were written; the unchanged values are written as well,
    // six keys in all.
    for (const auto& [key, value] : profile.writes)
        keys.push_back(key + "=" + value);
    EXPECT_EQ(keys, (std::vector<std::string>{"FilePath2=" + file, "ClockInterval=120000",
                                              "RemainMaximizedInterval=300000", "ReadSequential=1",
                                              "TurnOffBeep=1", "TextEditor=xdg-open"}));
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 120000));
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 300000)) << "the first, doubled, hide was replaced";
    EXPECT_EQ(w.quotation(), "First\n\n- One") << "the same file shows nothing new";
}

TEST_F(CommandsTest, OptionsCancelledRestartsOnlyTheHideTimer) {
    CQuotationDlg& w = Make();
    const QuotationSettings before = w.settings();
    // Periods that no timer runs with yet: a timer started from here on shows them. (Timers
    // read the settings each time they start.)
    w.settings().ClockInterval = 120000;
    w.settings().RemainMaximizedInterval = 200000;
    // Each flag starts at the opposite of its expected value, so a whileRunning that never ran
    // fails both checks.
    bool clockWhileOpen = false, remainWhileOpen = true;
    whileRunning = [&] {
        clockWhileOpen = w.timers().IsActive(IDT_CLOCK);
        remainWhileOpen = w.timers().IsActive(IDT_REMAIN);
    };
    profile.writes.clear();
    w.OnOptions();
    EXPECT_TRUE(clockWhileOpen) << "an appearance can happen behind Options";
    EXPECT_FALSE(remainWhileOpen) << "the window does not hide while Options is open";
    // Cancel writes nothing to the profile.
    EXPECT_TRUE(profile.writes.empty());
    EXPECT_EQ(w.settings().FilePath, before.FilePath);
    // 600000 is the period the clock ran with before; a restart would have used the 120000 set
    // above.
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 600000)) << "the clock runs on, not restarted";
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 200000)) << "the hide timer starts again";
}

TEST_F(CommandsTest, ANewFileIsShownOnceWithTheOldCountThenCountedAfresh) {
    // Only the letter case differs, and that is another file.
    const std::string other = folder + "/Quotes.txt";
    // Four lines, so four quotations once the file is counted.
    Write(other, "Uno\r\nDos\r\nTres\r\nCuatro\r\n");
    CQuotationDlg& w = Make();
    dialogResult = [&] {
        w.settings().FilePath = other;
        return int(QDialog::Accepted);
    };
    w.OnOptions();
    // The first display after the change keeps the old position and shows the second line, before
    // any count.
    EXPECT_EQ(w.quotation(), "Dos") << "the old position, in the new file";
    EXPECT_EQ(w.engine().quotationCount(), 0);
    w.OnAnotherOne();
    EXPECT_EQ(w.quotation(), "Uno");
    // After the next one the count is four and LastDisplayed holds 1, the position of Uno.
    EXPECT_EQ(w.engine().quotationCount(), 4);
    EXPECT_EQ(profile.Get("LastDisplayed"), "1");
}

TEST_F(CommandsTest, EditFilePassesThePathAsOneArgumentAndCountsAgainAfterwards) {
    // A quotation path that a shell would split or run.
    ::unlink("ran");
    // Spaces, ';', quotes, $( ) and backticks: any shell that read the path would split it or run
    // touch.
    const std::string odd = folder + "/my quotes; 'x' \"y\" $(touch ran) `touch ran`.txt";
    Write(odd, "Old one\r\nOld two\r\nOld three\r\n");
    profile.Set("FilePath2", odd);
    // The stand-in editor records its arguments and rewrites the file; its name makes Parlio
    // wait for it.
    const std::string editor = folder + "/Notepad-standin";
    // The script writes each argument on its own line to args, then overwrites its first argument
    // with two quotations.
    Write(editor, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + folder +
                      "/args\"\nprintf 'New one\\r\\nNew two\\r\\n' > \"$1\"\n");
    ::chmod(editor.c_str(), 0755);
    profile.Set("TextEditor", "\"" + editor + "\"");

    CQuotationDlg& w = Make();
    EXPECT_EQ(w.quotation(), "Old one");
    w.OnEditFile();
    // One line holding the whole path: it arrived as a single argument.
    EXPECT_EQ(Read(folder + "/args"), odd + "\n");
    EXPECT_FALSE(IsRegularFile("ran")) << "nothing but the editor ran";
    EXPECT_TRUE(messages.empty()) << "an editor named Notepad is waited for, no box";
    EXPECT_EQ(w.quotation(), "New two") << "the display right after goes on at the old position";
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 600000));
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 300000));

    w.OnAnotherOne();
    EXPECT_EQ(w.quotation(), "New one") << "then the edited file is counted again from its start";
    // The rewritten file holds two quotations.
    EXPECT_EQ(w.engine().quotationCount(), 2);
}

TEST_F(CommandsTest, EditFileReportsAnEditorThatCannotStartAndStillShowsAQuotation) {
    // A path to nothing: starting it fails with ENOENT, whose text becomes the message.
    profile.Set("TextEditor", folder + "/no-such-editor");
    CQuotationDlg& w = Make();
    w.OnEditFile();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Edit File");
    EXPECT_EQ(messages[0].text, std::strerror(ENOENT));
    EXPECT_EQ(messages[0].icon, QMessageBox::Information);
    // A quotation is still shown after the failure.
    EXPECT_EQ(w.quotation(), "Second & more");
}

TEST_F(CommandsTest, EditFileAsksWhenItCannotWaitForTheEditor) {
    // 'true' is not named Notepad, so Parlio asks the user instead of waiting for it.
    profile.Set("TextEditor", "true");
    CQuotationDlg& w = Make();
    w.OnEditFile();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Edit File");
    EXPECT_EQ(messages[0].text, "Click OK when you have finished editing the file");
    EXPECT_EQ(messages[0].icon, QMessageBox::NoIcon);
}

TEST_F(CommandsTest, CopyPutsTheShapedTextOnTheClipboard) {
    // No file, so no quotation exists before the first copy.
    profile.Set("FilePath2", folder + "/missing.txt");
    CQuotationDlg& w = Make();
    QGuiApplication::clipboard()->setText("marker");
    w.OnCopyQuote();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "")
        << "before any quotation the clipboard gets an empty text";

    // With the real file back, Another one shows a quotation to copy.
    w.settings().FilePath = file;
    w.OnAnotherOne();
    w.OnCopyQuote();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "First\n\n- One");
}

TEST_F(CommandsTest, HelpAndAboutPauseTheCycle) {
    CQuotationDlg& w = Make();
    int timersRunningWhileOpen = 0;
    // Booleans add as 0 or 1, so any timer active while a command runs makes the sum non-zero.
    whileRunning = [&] {
        timersRunningWhileOpen += w.timers().IsActive(IDT_CLOCK) + w.timers().IsActive(IDT_REMAIN);
    };
    // Each command starts both timers afresh when it ends: with periods that no timer runs with
    // before it, so that only a restart shows them.
    w.settings().ClockInterval = 120000;
    w.settings().RemainMaximizedInterval = 200000;
    w.OnHelpContents();
    // Help opens the html file in the fixture's folder.
    EXPECT_EQ(helpOpened, (std::vector<std::string>{folder + "/parliohlp.html"}));
    EXPECT_EQ(timersRunningWhileOpen, 0) << "neither timer runs while the help opens";
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 120000));
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 200000));

    // New distinct periods, so these restarts cannot be mistaken for those after Help.
    w.settings().ClockInterval = 130000;
    w.settings().RemainMaximizedInterval = 210000;
    w.OnAboutBox();
    EXPECT_EQ(dialogsRun, (std::vector<std::string>{"parlio::CAboutDlg"}));
    EXPECT_EQ(timersRunningWhileOpen, 0) << "neither timer runs while About is open";
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 130000));
    EXPECT_TRUE(StartedWith(IDT_REMAIN, 210000));
}

}  // namespace
}  // namespace parlio
