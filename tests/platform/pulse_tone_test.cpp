/*
 * Tests that PulseTone plays a 440 Hz tone of five milliseconds. The tone is sent to a private
 * sound server chosen through PULSE_SERVER, and a marker sound played afterwards confirms the
 * whole tone was received first.
 */
#include "platform/pulse_tone.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sound_server.h"
#include "x_session.h"

namespace parlio {
namespace {

TEST(PulseTone, PlaysFiveMillisecondsAt440Hz) {
    PrivateSoundServer sound;
    ASSERT_TRUE(parlio::e2e::WaitUntil([&] { return sound.Ready(); }));
    ::setenv("PULSE_SERVER", ("unix:" + sound.server()).c_str(), 1);
    {
        PulseTone tone;
        tone.Play();
        ASSERT_TRUE(parlio::e2e::WaitUntil([&] { return !sound.Heard().empty(); }));
    }
    ::unsetenv("PULSE_SERVER");
    // The marker comes after the whole tone.
    sound.PlayMarker();
    std::vector<PrivateSoundServer::Sound> heard;
    ASSERT_TRUE(parlio::e2e::WaitUntil([&] { return (heard = sound.Heard()).size() == 2; }));
    // 5 ms at 44100 Hz is about 220.5 samples, so 10 samples of tolerance are allowed.
    EXPECT_NEAR(heard[0].samples, 220, 10) << "5 ms at 44100 Hz";
    EXPECT_NEAR(heard[0].frequency, 440, 25);
}

}  // namespace
}  // namespace parlio
