#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/fake_autostart.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_profile_store.h"
#include "mainwnd/quotation_dlg.h"
#include "platform/posix_file.h"
#include "platform/posix_process_starter.h"

namespace parlio {

// A main window over a small quotation file in file order, with fakes for the profile, the
// clock, the tone, the message boxes, the help viewer and the modal dialogs (rejected unless a
// test says otherwise). Its timers are long enough never to fire during a test.
class WindowFixture : public ::testing::Test {
  protected:
    struct Message {
        std::string caption, text;
        QMessageBox::Icon icon;
        bool ownerVisible = false;  // the main window, when the box came up
    };
    struct CountingTone : Tone {
        void Play() override { ++played; }
        int played = 0;
    };

    void SetUp() override {
        folder = ::testing::TempDir() + "parlio-window-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        file = folder + "/quotes.txt";
        Write(file, "First\t- One\r\nSecond & more\r\nThird\r\n");
        profile.Set("FilePath2", file);
        profile.Set("ReadSequential", "1");
        profile.Set("ClockInterval", "600000");
        profile.Set("RemainMaximizedInterval", "300000");
    }
    void TearDown() override {
        window.reset();
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    CQuotationDlg& Make(ImageLookup images = ResourceImage) {
        window.reset();
        window = std::make_unique<CQuotationDlg>(QuotationServices{
            .profile = profile,
            .clock = clock,
            .tone = tone,
            .processes = processes,
            .programPath = folder + "/parlio",
            .openFile = OpenRegularFile,
            .message =
                [this](QWidget* owner, const QString& caption, const QString& text,
                       QMessageBox::Icon icon) {
                    messages.push_back({caption.toStdString(), text.toStdString(), icon,
                                        owner != nullptr && owner->isVisible()});
                    events.push_back("message");
                },
            .openHelp =
                [this](const QString& path) {
                    helpOpened.push_back(path.toStdString());
                    if (whileRunning)
                        whileRunning();
                },
            .images = std::move(images),
            .runDialog =
                [this](QDialog& dialog) {
                    dialogsRun.push_back(dialog.metaObject()->className());
                    events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                    dialogOwnerVisible.push_back(dialog.parentWidget() != nullptr &&
                                                 dialog.parentWidget()->isVisible());
                    if (whileRunning)
                        whileRunning();
                    return dialogResult ? dialogResult() : int(QDialog::Rejected);
                },
            .autostart = &autostart});
        window->OnInitDialog();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // True when the timer runs with about this period left: it was (re)started just now.
    bool StartedWith(int id, int period) const {
        const int left = window->timers().RemainingTime(id);
        return std::abs(left - period) <= period / 20 + 100;  // coarse timers may slip by 5%
    }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string folder, file;
    fakes::FakeProfileStore profile;
    fakes::FakeTickClock clock{1, 1};
    fakes::FakeAutostart autostart;
    CountingTone tone;
    PosixProcessStarter processes;
    std::vector<Message> messages;
    std::vector<std::string> helpOpened;
    std::vector<std::string> dialogsRun;
    std::function<int()> dialogResult;
    // Runs while the help viewer is asked to open and while a modal dialog runs.
    std::function<void()> whileRunning;
    // Message boxes and dialogs in the order they came up.
    std::vector<std::string> events;
    std::vector<bool> dialogOwnerVisible;
    std::unique_ptr<CQuotationDlg> window;
};

}  // namespace parlio
