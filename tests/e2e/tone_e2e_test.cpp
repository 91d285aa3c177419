// The tone of an appearance, heard through a private sound server.
#include <gtest/gtest.h>

#include "parlio_session.h"
#include "sound_server.h"

namespace parlio::e2e {
namespace {

class ToneE2E : public ::testing::Test {
  protected:
    // Starts the program with a short cycle: up at once, hidden after 2 s, up again at 3 s.
    std::unique_ptr<Process> Start(int turnOffBeep) {
        EXPECT_TRUE(WaitUntil([&] { return sound.Ready(); }));
        user.WriteIni("[Parlio]\nFilePath2=" + user.WriteFile("q.txt", "One\r\nTwo\r\n") +
                      "\nClockInterval=3000\nRemainMaximizedInterval=1000\nTurnOffBeep=" +
                      std::to_string(turnOffBeep) + "\n");
        return user.Start({{"PULSE_SERVER", "unix:" + sound.server()}});
    }
    bool WaitVisible(Process& p, bool visible) {
        return WaitUntil([&] { return user.VisibleWindows(p).empty() != visible; });
    }
    // Everything heard up to a marker played now, the marker left out.
    std::vector<PrivateSoundServer::Sound> HeardBeforeAMarker() {
        const std::size_t before = sound.Heard().size();
        sound.PlayMarker();
        std::vector<PrivateSoundServer::Sound> heard;
        EXPECT_TRUE(WaitUntil([&] {
            heard = sound.Heard();
            return heard.size() > before && std::abs(heard.back().frequency - 880) < 40;
        }));
        if (!heard.empty())
            heard.pop_back();
        return heard;
    }

    PrivateSoundServer sound;
    XSession x{true};
    ParlioUser user{x};
};

TEST_F(ToneE2E, AnAppearanceSoundsOneShortTone) {
    auto parlio = Start(0);
    ASSERT_TRUE(WaitVisible(*parlio, true));
    ASSERT_TRUE(WaitVisible(*parlio, false));
    EXPECT_TRUE(HeardBeforeAMarker().empty()) << "the first showing at start is silent";
    ASSERT_TRUE(WaitVisible(*parlio, true));
    ASSERT_TRUE(WaitUntil([&] { return sound.Heard().size() == 2; }));
    const std::vector<PrivateSoundServer::Sound> heard = HeardBeforeAMarker();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1].samples, 220, 10) << "5 ms at 44100 Hz";
    EXPECT_NEAR(heard[1].frequency, 440, 25);
}

TEST_F(ToneE2E, TurnOffBeepKeepsItSilent) {
    auto parlio = Start(1);
    ASSERT_TRUE(WaitVisible(*parlio, true));
    ASSERT_TRUE(WaitVisible(*parlio, false));
    ASSERT_TRUE(WaitVisible(*parlio, true));
    EXPECT_TRUE(HeardBeforeAMarker().empty());
}

}  // namespace
}  // namespace parlio::e2e
