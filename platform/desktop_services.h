#pragma once

#include <string>
#include <vector>

// The desktop services the display cycle and the commands use, each small enough to fake.
namespace parlio {

// Window timers by identifier; setting a running timer restarts its period.
class Timers {
  public:
    virtual ~Timers() = default;
    virtual void SetTimer(int id, int periodMs) = 0;
    virtual void KillTimer(int id) = 0;
};

// The short tone of an appearance.
class Tone {
  public:
    virtual ~Tone() = default;
    virtual void Play() = 0;
};

// The program's icon in the notification area.
class TrayIcon {
  public:
    virtual ~TrayIcon() = default;
    // False where the desktop has no notification area.
    virtual bool IsAvailable() const = 0;
    virtual void Add() = 0;
    virtual void Remove() = 0;
};

// Starts other programs, never through a shell.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Starts program with args; when wait is set, returns only once it has ended. On failure
    // returns false with the system's text for the error in error.
    virtual bool Start(const std::string& program, const std::vector<std::string>& args, bool wait,
                       std::string& error) = 0;
};

}  // namespace parlio
