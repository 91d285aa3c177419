#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/desktop_services.h"

namespace parlio {

// A short sine tone played through the desktop's sound server on a thread of its own, so the
// windows never wait for it. With no sound server there is simply no tone.
class PulseTone final : public Tone {
  public:
    explicit PulseTone(int frequencyHz = 440, int durationMs = 5);
    ~PulseTone() override;
    PulseTone(const PulseTone&) = delete;
    PulseTone& operator=(const PulseTone&) = delete;

    void Play() override;

  private:
    void Run();
    void PlayOnce() const;

    const int m_frequency;
    const int m_durationMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_pending = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace parlio
