#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <fstream>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_profile_store.h"
#include "mainwnd/identifiers.h"
#include "mainwnd/quotation_dlg.h"
#include "platform/posix_file.h"

namespace parlio {
namespace {

struct CountingTone : Tone {
    void Play() override { ++played; }
    int played = 0;
};

struct RecordingStarter : ProcessStarter {
    bool Start(const std::string& program, const std::vector<std::string>& args, bool wait,
               std::string& error) override {
        calls.push_back({program, args, wait});
        if (!succeed)
            error = "No such file or directory";
        return succeed;
    }
    struct Call {
        std::string program;
        std::vector<std::string> args;
        bool wait;
    };
    std::vector<Call> calls;
    bool succeed = true;
};

struct Messages {
    std::vector<std::pair<QString, QString>> shown;  // caption, text
    MessagePresenter Presenter() {
        return [this](QWidget*, const QString& caption, const QString& text, QMessageBox::Icon) {
            shown.emplace_back(caption, text);
        };
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = ::testing::TempDir() + "parlio-main-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        file = folder + "/quotes.txt";
        std::ofstream(file, std::ios::binary) << "First\t- One\r\nSecond & more\r\nThird\r\n";
        profile.Set("FilePath2", file);
        profile.Set("ReadSequential", "1");
        profile.Set("ClockInterval", "4000");
        profile.Set("RemainMaximizedInterval", "1500");
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    std::unique_ptr<CQuotationDlg> Make(ImageLookup images = ResourceImage) {
        auto window = std::make_unique<CQuotationDlg>(QuotationServices{
            profile, clock, tone, starter, folder + "/parlio", OpenRegularFile,
            messages.Presenter(), [this](const QString& path) { helpOpened.push_back(path); },
            std::move(images),
            [this](QDialog& dialog) {
                dialogsRun.push_back(dialog.metaObject()->className());
                return dialogResult ? dialogResult(dialog) : int(QDialog::Rejected);
            }});
        window->OnInitDialog();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    std::string folder, file;
    fakes::FakeProfileStore profile;
    fakes::FakeTickClock clock{1, 1};
    CountingTone tone;
    RecordingStarter starter;
    Messages messages;
    std::vector<QString> helpOpened;
    std::vector<std::string> dialogsRun;
    std::function<int(QDialog&)> dialogResult;  // rejects when unset
};

TEST_F(MainWindowTest, ShowsTheFirstQuotationInItsPlace) {
    auto window = Make();
    EXPECT_EQ(window->quotation(), "First\n\n- One");
    EXPECT_EQ(window->quoteText()->text().toStdString(), "First\n\n- One");
    EXPECT_EQ(window->windowTitle().toStdString(), "Parlio");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(profile.Get("LastDisplayed"), "1");
    EXPECT_TRUE(window->timers().IsActive(IDT_CLOCK));
    EXPECT_TRUE(window->timers().IsActive(IDT_REMAIN));
}

TEST_F(MainWindowTest, KeysEscapeIgnoredEnterHidesCtrlAShowsAnother) {
    auto window = Make();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());

    QTest::keyClick(window->menuButton(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->quotation(), "Second & more");
    EXPECT_EQ(window->quoteText()->text().toStdString(), "Second & more")
        << "an ampersand shows as itself";
    EXPECT_EQ(tone.played, 0) << "Another one is silent";

    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->cycle().phase(), DisplayCycle::Phase::Hidden);
    EXPECT_FALSE(window->isVisible() && !window->isMinimized());
}

TEST_F(MainWindowTest, MenuButtonHasItsTipAndTheQuotationNone) {
    auto window = Make();
    EXPECT_EQ(window->menuButton()->toolTip().toStdString(), "Click for menu");
    EXPECT_TRUE(window->quoteText()->toolTip().isEmpty());
    EXPECT_TRUE(window->quoteText()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MainWindowTest, SkinFitsWithinTwoPixelsElsePlainMode) {
    const int width = Make()->width();
    for (int difference : {-3, -2, 2, 3}) {
        auto window = Make([&](const QString& name) {
            QPixmap image(name == "IDB_MAIN_BACKGROUND" ? QSize(width + difference, 302)
                                                        : QSize(36, 35));
            image.fill(Qt::darkYellow);
            return image;
        });
        const bool plain = std::abs(difference) > 2;
        EXPECT_EQ(window->skin().IsPlain(), plain) << difference;
        EXPECT_EQ(window->menuButton()->text().toStdString(), plain ? "ABOUT95" : "ABOUT")
            << difference;
    }
}

TEST_F(MainWindowTest, MissingFileIsReportedBeforeTheWindowShows) {
    profile.Set("FilePath2", folder + "/none.txt");
    auto window = Make();
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].first.toStdString(), "Parlio");
    EXPECT_EQ(messages.shown[0].second.toStdString(), "No text file found. Please reset options.");
    EXPECT_EQ(dialogsRun, (std::vector<std::string>{"parlio::COptionsDlg"}));
    EXPECT_TRUE(window->quotation().empty());
}

TEST_F(MainWindowTest, LongQuotationTakesTheSmallFontAndAHigherPlace) {
    std::ofstream(file, std::ios::binary) << std::string(450, 'w') << "\r\nShort\r\n";
    auto window = Make();
    const QRect longPlace = window->quoteText()->geometry();
    const int smallHeight = window->quoteText()->font().pixelSize();
    QTest::keyClick(window->menuButton(), Qt::Key_A, Qt::ControlModifier);
    const QRect shortPlace = window->quoteText()->geometry();
    EXPECT_EQ(shortPlace.top() - longPlace.top(), 75 - 20);
    EXPECT_EQ(shortPlace.bottom(), longPlace.bottom()) << "the bottom edge stays put";
    EXPECT_LT(smallHeight, window->quoteText()->font().pixelSize());
}

}  // namespace
}  // namespace parlio
