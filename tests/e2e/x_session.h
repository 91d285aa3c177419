#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace parlio::e2e {

// Polls condition every 50 ms until it holds or timeoutMs has passed; true when it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// Runs a shell command line and returns what it printed on standard output.
std::string Capture(const std::string& command);

// A private X display: Xvfb with the openbox window manager and, when asked, the tint2 panel as
// the tray host. Everything it started is stopped when it goes.
class XSession {
  public:
    explicit XSession(bool withTray = true, int width = 1024, int height = 768);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& display() const { return m_display; }
    // Runs a shell command on this display and returns what it printed on standard output.
    std::string Sh(const std::string& command) const;
    // The same, returning the exit status.
    int ShStatus(const std::string& command) const;
    // A screenshot of the whole screen, for looking at when a test fails.
    void Screenshot(const std::string& path) const;
    // True while a tray host owns the system tray of screen 0.
    bool TrayReady() const;

  private:
    std::string m_display;
    std::vector<pid_t> m_children;  // Xvfb first, stopped last
};

// A program started on a session's display, its standard output captured in a file.
class Process {
  public:
    Process(const XSession& session, const std::vector<std::string>& argv,
            const std::map<std::string, std::string>& env = {});
    // Without a display of its own: env alone (an empty value unsets a variable).
    Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return m_pid; }
    bool Running();
    // The exit code once it ended within timeoutMs, else -1.
    int Wait(int timeoutMs = 20000);
    void Kill();
    std::string Output() const;

  private:
    pid_t m_pid = -1;
    int m_status = -1;
    bool m_done = false;
    std::string m_outPath;
};

}  // namespace parlio::e2e
