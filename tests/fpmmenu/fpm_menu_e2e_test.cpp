// The main menu on a real X display, driven by xdotool as a user would.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "x_session.h"

namespace parlio {
namespace {

using e2e::Process;
using e2e::WaitUntil;
using e2e::XSession;

// The main menu's border and background colours, as QRgb so they compare directly with screenshot
// pixels.
constexpr QRgb kBorder = qRgb(155, 16, 18);
constexpr QRgb kBack = qRgb(255, 230, 128);

class MenuOnXTest : public ::testing::Test {
  protected:
    // The X session is started once and shared by every test of the suite.
    static void SetUpTestSuite() { session = std::make_unique<XSession>(/*withTray=*/false); }
    static void TearDownTestSuite() { session.reset(); }

    // Kills a demo that is still running when a test fails before its menu closes, so the next
    // test starts without it.
    void TearDown() override {
        if (menu && menu->Running()) {
            menu->Kill();
        }
    }

    // Starts the demo at a point and waits until its menu is on the screen; returns where.
    QRect OpenAt(int x, int y) {
        // The pointer starts away from where the menu opens.
        session->Sh("xdotool mousemove 5 760");
        menu = std::make_unique<Process>(
            *session,
            std::vector<std::string>{FPM_MENU_DEMO, std::to_string(x), std::to_string(y)});
        QRect at;
        // Polls the output until the open line holds all four numbers; on a timeout, at stays an
        // empty rectangle.
        EXPECT_TRUE(WaitUntil([&] {
            int l, t, w, h;
            if (std::sscanf(menu->Output().c_str(), "open %d %d %d %d", &l, &t, &w, &h) != 4) {
                return false;
            }
            at = QRect(l, t, w, h);
            return true;
        })) << menu->Output();
        return at;
    }

    // Waits for the demo to end and gives the result it printed, -1 when none.
    int Result() {
        EXPECT_EQ(menu->Wait(), 0);
        const std::string out = menu->Output();
        const auto pos = out.find("result ");
        // pos + 7 skips the seven characters of "result ", so stoi reads the number that follows
        // them.
        return pos == std::string::npos ? -1 : std::stoi(out.substr(pos + 7));
    }

    void Move(QPoint p) {
        session->Sh("xdotool mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()));
    }

    QImage Screen(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        session->Screenshot(path);
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }

    static std::unique_ptr<XSession> session;
    std::unique_ptr<Process> menu;
};

std::unique_ptr<XSession> MenuOnXTest::session;

TEST_F(MenuOnXTest, ClickOnAnItemChoosesIt) {
    const QRect at = OpenAt(300, 200);
    ASSERT_EQ(at.topLeft(), QPoint(300, 200));
    EXPECT_EQ(at.height(), 151);
    // "Change &Options" at rows 93 to 109.
    Move(at.topLeft() + QPoint(60, 100));
    // Six columns in from the right, on the item's row, lies on the highlight bar but clear of the
    // label, so this pixel leaves the background colour only when the item is highlighted.
    const QPoint bar = at.topLeft() + QPoint(at.width() - 6, 100);
    QImage shot;
    // Screenshots are retaken because the menu may redraw a little after the pointer has moved.
    EXPECT_TRUE(WaitUntil([&] {
        shot = Screen("fpm_menu_highlight.png");
        return shot.pixel(bar) != kBack;
    })) << "the item under the pointer is highlighted";
    EXPECT_EQ(shot.pixel(at.topLeft()), kBorder);
    EXPECT_EQ(shot.pixel(at.topLeft() + QPoint(2, 2)), kBack);
    // Row 73 is two rows into the separator that starts at row 71, where its line is drawn.
    EXPECT_EQ(shot.pixel(at.topLeft() + QPoint(10, 73)), kBorder);  // the first separator
    EXPECT_EQ(shot.pixel(at.topLeft() + QPoint(at.width() - 6, 83)), kBack) << "plain item";
    EXPECT_TRUE(menu->Running());
    session->Sh("xdotool click 1");
    // The click lands on the item at rows 93 to 109, whose result is 6.
    EXPECT_EQ(Result(), 6);
}

TEST_F(MenuOnXTest, MnemonicKeyChoosesAndEscapeDoesNothing) {
    OpenAt(300, 200);
    // Escape, Return and Down are no mnemonics, so the menu stays open until x chooses result 4.
    session->Sh("xdotool key Escape Return Down");
    session->Sh("xdotool key x");
    EXPECT_EQ(Result(), 4);
}

TEST_F(MenuOnXTest, ClickOutsideClosesWithNothingChosen) {
    const QRect at = OpenAt(300, 200);
    // The highlight comes first, to show that an outside click still chooses nothing.
    Move(at.topLeft() + QPoint(60, 28));  // over "&Thanks" first
    Move(QPoint(100, 600));
    session->Sh("xdotool click 1");
    EXPECT_EQ(Result(), 0);
}

TEST_F(MenuOnXTest, MovedOntoTheScreenNearItsCorner) {
    const QRect at = OpenAt(1000, 700);
    // right() and bottom() name the last pixel, so adding one gives the edge the menu was moved
    // back to.
    EXPECT_EQ(at.right() + 1, 1024);
    EXPECT_EQ(at.bottom() + 1, 768);
    QImage shot;
    EXPECT_TRUE(WaitUntil([&] {
        shot = Screen("fpm_menu_corner.png");
        return shot.pixel(1023, 767) == kBorder;
    })) << "the menu's corner lies on the screen's";
    EXPECT_EQ(shot.pixel(at.topLeft()), kBorder);
    // b is the mnemonic of the entry whose result is 8.
    session->Sh("xdotool key b");
    EXPECT_EQ(Result(), 8);
}

}  // namespace
}  // namespace parlio
