// Moving the main window, Options and About by their backgrounds with the real pointer under a
// real window manager: a click that does not move leaves each window where it is, a drag moves
// it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

constexpr int kOptionsItemTop = 93;
constexpr int kAboutItemTop = 132;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class DragE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-drag-e2e-failure.png");
    }

    Rect Where(const std::string& id) const {
        const std::vector<int> g = user.Geometry(id);
        return g.size() == 4 ? Rect{g[0], g[1], g[2], g[3]} : Rect{};
    }

    // A visible window of the program of about this size; "" when none came.
    std::string WaitForSize(Process& p, int w, int h) {
        std::string found;
        WaitUntil([&] {
            for (const std::string& id : user.VisibleWindows(p, "")) {
                const Rect r = Where(id);
                if (std::abs(r.w - w) <= 2 && std::abs(r.h - h) <= 2)
                    found = id;
            }
            return !found.empty();
        });
        return found;
    }

    // Opens the drawn menu from the main window and clicks the item whose top is given.
    void ChooseFromMenu(Process& p, const std::string& main, int itemTop) {
        const std::string menu = user.OpenMenu(p, main);
        ASSERT_FALSE(menu.empty()) << "the menu opens";
        user.ChooseInMenu(menu, itemTop);
    }

    // A click at (dx, dy) of the window, press and release back to back as a touchpad tap sends
    // them, then the pointer wanders off: the window must stay where it was. A window glued to
    // the pointer follows it within a few moves; this one is watched for two seconds.
    void ExpectAClickLeavesItInPlace(const std::string& id, int dx, int dy, const char* what) {
        const Rect before = Where(id);
        const int px = before.x + dx, py = before.y + dy;
        x.Sh("xdotool mousemove " + Xy(px, py) + " click 1");
        int step = 0;
        Rect now = before;
        const bool moved = WaitUntil(
            [&] {
                ++step;
                x.Sh("xdotool mousemove " + Xy(px + 40 + 7 * (step % 5), py + 30 + 3 * (step % 3)));
                now = Where(id);
                return now.x != before.x || now.y != before.y;
            },
            2000);
        EXPECT_FALSE(moved) << what << " followed the pointer after a click, from " << before.x
                            << "," << before.y << " to " << now.x << "," << now.y;
        x.Sh("xdotool mousemove " + Xy(px, py));
    }

    // Drags the window by (dx, dy) of its background with the button held: a first step past
    // the drag distance starts the move, and from there the window follows the pointer.
    void ExpectADragMovesIt(const std::string& id, int dx, int dy, const char* what) {
        const Rect before = Where(id);
        const int px = before.x + dx, py = before.y + dy;
        x.Sh("xdotool mousemove " + Xy(px, py) + " mousedown 1 mousemove " + Xy(px + 11, py + 10));
        // The window manager takes over the move once the program asks it to: nudge the pointer
        // until the window starts to follow, then go to the end point.
        int step = 0;
        const bool follows = WaitUntil([&] {
            x.Sh("xdotool mousemove " + Xy(px + 12 + ++step % 2, py + 10));
            const Rect now = Where(id);
            return now.x != before.x || now.y != before.y;
        });
        x.Sh("xdotool mousemove " + Xy(px + 60, py + 40) + " mousemove " + Xy(px + 61, py + 41) +
             " mouseup 1");
        ASSERT_TRUE(follows) << what << " follows a drag by its background";
        // It follows the pointer's way from where the move began, (11, 10) from the press.
        Rect after;
        EXPECT_TRUE(WaitUntil([&] {
            after = Where(id);
            return std::abs(after.x - (before.x + 50)) <= 2 &&
                   std::abs(after.y - (before.y + 31)) <= 2;
        })) << what
            << " moved from " << before.x << "," << before.y << " to " << after.x << "," << after.y;
    }

    XSession x{true};
    ParlioUser user{x};
};

TEST_F(DragE2E, AClickLeavesEachWindowInPlaceAndADragMovesIt) {
    const std::string quotes = user.WriteFile("quotes.txt", "Alpha beta gamma delta\r\n");
    user.WriteIni("[Parlio]\nFilePath2=" + quotes +
                  "\nClockInterval=600000\nRemainMaximizedInterval=300000\nTurnOffBeep=1\n");
    auto parlio = user.Start();
    ASSERT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).size() == 1; }));
    const std::string main = user.VisibleWindows(*parlio).front();

    // The parchment's margin, and the quotation text, which lets presses through to the window.
    ExpectAClickLeavesItInPlace(main, 20, 150, "the main window (parchment)");
    ExpectAClickLeavesItInPlace(main, 60, 110, "the main window (quotation)");
    ExpectADragMovesIt(main, 20, 150, "the main window");

    struct Dialog {
        int itemTop, width, height;
        const char* what;
    };
    for (const Dialog& d :
         {Dialog{kOptionsItemTop, 262, 244, "Options"}, Dialog{kAboutItemTop, 325, 87, "About"}}) {
        ChooseFromMenu(*parlio, main, d.itemTop);
        const std::string dialog = WaitForSize(*parlio, d.width, d.height);
        ASSERT_FALSE(dialog.empty()) << d.what << " opens";
        ExpectAClickLeavesItInPlace(dialog, 5, 5, d.what);
        ExpectADragMovesIt(dialog, 5, 5, d.what);
        x.Sh("xdotool windowactivate --sync " + dialog + " key Escape");
        EXPECT_TRUE(WaitUntil([&] {
            for (const std::string& v : user.VisibleWindows(*parlio, ""))
                if (v == dialog)
                    return false;
            return true;
        })) << "Escape closes "
            << d.what;
    }
}

}  // namespace
}  // namespace parlio::e2e
