#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace parlio {

// What the command line asks for before any window exists.
struct CommandLineOutcome {
    bool run = true;   // false: the program ends at once with exitCode
    int exitCode = 0;  // 0 after --help or --version, 2 after a word it does not know
    std::string out;   // for standard output
    std::string err;   // for standard error
};

inline constexpr int kExitBadUsage = 2;
inline constexpr int kExitNoDisplay = 1;

// Reads the program's arguments (the program's own name first): --help and --version answer and
// end the program, an option or word it does not know prints the usage and ends it with 2. The
// options of the toolkit itself (-platform, -display, -session, ...) are let through, since a
// session manager restarts the program with -session. Needs no application object and no display.
CommandLineOutcome ParseCommandLine(const QStringList& arguments, const std::string& version);

// One line saying why the program cannot show a window, when there is nothing to show it on:
// neither DISPLAY nor WAYLAND_DISPLAY is set, and QT_QPA_PLATFORM names no platform that does
// without one (offscreen, minimal, vnc, ...). getenv gives a variable's value or null.
std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& getenv);

// Both checks for main(): prints what there is to print and returns the exit code when the
// program ends here, nothing when it goes on to its windows.
std::optional<int> EndBeforeWindows(int argc, char** argv);

}  // namespace parlio
