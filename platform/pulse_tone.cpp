/*
 * Plays a sine tone on a worker thread that the constructor starts. Play only counts a request and
 * wakes the thread. Run takes the requests one at a time and plays each outside the lock, so Play
 * never waits for sound. The destructor sets the stop flag and joins the thread, dropping any
 * requests still pending.
 */
#include "platform/pulse_tone.h"

#include <pulse/simple.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace parlio {
namespace {
constexpr int kRate = 44100;
}

// m_thread is the last member, so the other members are ready before Run starts.
PulseTone::PulseTone(int frequencyHz, int durationMs)
    : m_frequency(frequencyHz), m_durationMs(durationMs), m_thread([this] { Run(); }) {}

PulseTone::~PulseTone() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PulseTone::Play() {
    {
        std::lock_guard lock(m_mutex);
        ++m_pending;
    }
    m_wake.notify_one();
}

void PulseTone::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_pending > 0; });
        // Stopping wins over any requests still counted.
        if (m_stopping)
            return;
        --m_pending;
        lock.unlock();
        PlayOnce();
        lock.lock();
    }
}

void PulseTone::PlayOnce() const {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    pa_simple* stream = pa_simple_new(nullptr, "Parlio", PA_STREAM_PLAYBACK, nullptr, "tone", &spec,
                                      nullptr, nullptr, nullptr);
    if (!stream)
        return;
    // At the defaults, 44100 * 5 / 1000 gives 220 samples.
    const int frames = kRate * m_durationMs / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * m_frequency * i / kRate;
        // An amplitude of 12000, of the 32767 a 16-bit sample allows, keeps the tone well below
        // full scale.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(12000 * std::sin(phase));
    }
    pa_simple_write(stream, samples.data(), samples.size() * sizeof samples[0], nullptr);
    pa_simple_drain(stream, nullptr);
    pa_simple_free(stream);
}

}  // namespace parlio
