#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <pulse/simple.h>
#include <vector>

// A private sound server whose only sink writes what it plays into a pipe, so that a test can
// hear exactly what a program played: 16-bit mono samples at 44100 Hz.
class PrivateSoundServer {
  public:
    static constexpr int kRate = 44100;

    PrivateSoundServer() {
        std::string pattern = "/tmp/parlio-sound-XXXXXX";
        m_dir = ::mkdtemp(pattern.data());
        const std::string pipe = m_dir + "/sink.pipe";
        ::mkfifo(pipe.c_str(), 0600);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setenv("HOME", m_dir.c_str(), 1);
            ::setenv("PULSE_RUNTIME_PATH", m_dir.c_str(), 1);
            ::setenv("PULSE_STATE_PATH", m_dir.c_str(), 1);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string native =
                "module-native-protocol-unix socket=" + server() + " auth-anonymous=1";
            const std::string sink = "module-pipe-sink file=" + pipe +
                                     " format=s16le rate=44100 channels=1 sink_name=capture";
            ::execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "--disable-shm=yes", "--use-pid-file=no", "--system=no", "-L", native.c_str(),
                     "-L", sink.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        m_fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        m_reader = std::thread([this] { Read(); });
    }

    ~PrivateSoundServer() {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_stop = true;
        m_reader.join();
        ::close(m_fd);
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    // The server's address, for PULSE_SERVER as "unix:" + server().
    std::string server() const { return m_dir + "/native"; }
    bool Ready() const { return ::access(server().c_str(), F_OK) == 0; }

    // The samples heard so far.
    std::vector<std::int16_t> Samples() {
        std::lock_guard lock(m_mutex);
        return m_samples;
    }

    // One sound heard: how many samples from its first to its last loud one, and its frequency
    // from the zero crossings in between.
    struct Sound {
        int samples = 0;
        double frequency = 0;
    };

    // The sounds heard so far, in order; a sound ends where 100 quiet samples follow.
    std::vector<Sound> Heard() {
        const std::vector<std::int16_t> s = Samples();
        std::vector<Sound> sounds;
        std::size_t i = 0;
        while (i < s.size()) {
            if (std::abs(s[i]) <= kQuiet) {
                ++i;
                continue;
            }
            const std::size_t first = i;
            std::size_t last = i;
            for (; i < s.size() && i - last < 100; ++i) {
                if (std::abs(s[i]) > kQuiet)
                    last = i;
            }
            sounds.push_back(Measure(s, first, last));
        }
        return sounds;
    }

    // Plays a marker through the server: a tenth of a second of silence, then 10 ms at 880 Hz.
    // What the sink writes keeps the order in which it was played, so anything heard before the
    // marker was played before it.
    void PlayMarker() const {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        pa_simple* stream =
            pa_simple_new(server().insert(0, "unix:").c_str(), "test", PA_STREAM_PLAYBACK, nullptr,
                          "marker", &spec, nullptr, nullptr, nullptr);
        if (!stream)
            return;
        std::vector<std::int16_t> samples(kRate / 10 + kRate / 100, 0);
        for (int n = 0; n < kRate / 100; ++n) {
            samples[kRate / 10 + n] =
                static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265358979 * 880 * n / kRate));
        }
        pa_simple_write(stream, samples.data(), samples.size() * 2, nullptr);
        pa_simple_drain(stream, nullptr);
        pa_simple_free(stream);
    }

  private:
    static constexpr int kQuiet = 64;

    static Sound Measure(const std::vector<std::int16_t>& s, std::size_t first, std::size_t last) {
        Sound sound;
        sound.samples = static_cast<int>(last - first + 1);
        int crossings = 0;
        std::size_t firstCrossing = 0, lastCrossing = 0;
        for (std::size_t i = first + 1; i <= last; ++i) {
            if ((s[i - 1] < 0) != (s[i] < 0)) {
                if (crossings++ == 0)
                    firstCrossing = i;
                lastCrossing = i;
            }
        }
        if (crossings > 1) {
            sound.frequency =
                (crossings - 1) / 2.0 / (double(lastCrossing - firstCrossing) / kRate);
        }
        return sound;
    }

    void Read() {
        std::vector<char> buffer(65536);
        std::string carry;
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n <= 0)
                continue;
            carry.append(buffer.data(), static_cast<std::size_t>(n));
            std::lock_guard lock(m_mutex);
            std::size_t whole = carry.size() / 2 * 2;
            for (std::size_t i = 0; i < whole; i += 2) {
                m_samples.push_back(
                    static_cast<std::int16_t>(static_cast<std::uint8_t>(carry[i]) |
                                              (static_cast<std::uint8_t>(carry[i + 1]) << 8)));
            }
            carry.erase(0, whole);
        }
    }

    std::string m_dir;
    pid_t m_pid = -1;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::thread m_reader;
};
