/*
 * Starts and stops the processes that end-to-end tests run on a private X display. The XSession
 * constructor forks Xvfb with -displayfd, so the server picks its own display number and reports
 * it through a pipe. It then spawns openbox and, when asked, tint2, waiting after each until the
 * display shows it ready. Every child pid goes into m_children in start order, and the destructor
 * stops them in reverse. Sh and ShStatus run shell commands with DISPLAY set to that number under
 * a 30-second timeout. Process starts a program through the same Spawn helper, captures its
 * standard output in a temporary file and tracks its exit by polling waitpid.
 */
#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace parlio::e2e {
namespace {

// Forks a child that leads its own process group and applies env on top of the inherited
// environment. In the child, standard output goes to outPath (or /dev/null when it is empty),
// standard input to /dev/null, and standard error to /dev/null unless PARLIO_E2E_VERBOSE is set;
// argv[0] is then looked up on PATH. If exec fails the child exits with 127.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& outPath) {
    pid_t pid = ::fork();
    // The parent, with a positive pid, and a failed fork, with -1, both return here; only the
    // child, which got 0, goes on.
    if (pid != 0)
        return pid;
    ::setpgid(0, 0);
    // An empty value removes the variable.
    for (const auto& [name, value] : env) {
        if (value.empty())
            ::unsetenv(name.c_str());
        else
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    // O_TRUNC empties the file that Process made beforehand; the 0600 mode matters only when the
    // path did not exist yet.
    int out =
        ::open(outPath.empty() ? "/dev/null" : outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    if (!std::getenv("PARLIO_E2E_VERBOSE"))
        ::dup2(null, 2);
    // execvp takes a null-terminated array of char pointers, hence the const_cast over strings
    // that argv keeps alive until exec replaces the image.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

// Sends SIGTERM to the child's whole process group (the negative pid relies on setpgid in Spawn)
// and to the pid itself. It then polls for up to 100 × 20 ms = 2 s. If the child is still not
// reaped, it sends SIGKILL and blocks in waitpid.
void Stop(pid_t pid) {
    ::kill(-pid, SIGTERM);
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

// Reads the command's output through popen in 4096-byte chunks until fread returns 0. A failed
// popen gives an empty string, which looks the same as a command that printed nothing, and the
// status from pclose is discarded.
std::string Capture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// The condition is tested before the deadline, so it runs at least once even with a timeout of 0,
// and once more after a sleep that crosses the deadline.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Order matters: openbox and tint2 need the number Xvfb reports, and Xvfb is recorded first so the
// destructor stops it last.
XSession::XSession(bool withTray, int width, int height) {
    // A display number nobody uses: Xvfb picks one and writes it to a pipe.
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe");
    // With -displayfd, Xvfb writes the chosen display number and a newline to the given
    // descriptor, which is the pipe's write end inherited across exec.
    pid_t xvfb = ::fork();
    if (xvfb == 0) {
        ::setpgid(0, 0);
        ::close(fds[0]);
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    m_children.push_back(xvfb);
    std::string number;
    char c;
    // The parent closed its own write end first, so if Xvfb dies without writing, read returns 0
    // and number stays empty. For example, Xvfb writing 5 followed by a newline gives the display
    // :5.
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_display = ":" + number;

    std::map<std::string, std::string> env{{"DISPLAY", m_display}};
    m_children.push_back(Spawn({"openbox", "--sm-disable"}, env, ""));
    // The window manager counts as up once this xprop command exits with status 0, polled under
    // WaitUntil's default 20-second limit.
    if (!WaitUntil([&] { return ShStatus("xprop -root _NET_SUPPORTING_WM_CHECK") == 0; })) {
        throw std::runtime_error("no window manager");
    }
    if (withTray) {
        m_children.push_back(Spawn({"tint2"}, env, ""));
        // tint2 may be running before it has claimed the tray, so readiness is judged by the
        // selection owner, not by the process.
        if (!WaitUntil([&] { return TrayReady(); }))
            throw std::runtime_error("no tray host");
    }
}

// Newest first, so the panel and the window manager go before the X server they are connected to.
XSession::~XSession() {
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        Stop(*it);
}

// command is pasted between single quotes, so it must not contain a single quote itself; only
// standard output comes back.
std::string XSession::Sh(const std::string& command) const {
    // A command that leaves a child holding its output would block the reading: give up after a
    // generous limit rather than hang.
    return Capture("DISPLAY=" + m_display + " timeout 30 sh -c '" + command + "' 2>/dev/null");
}

int XSession::ShStatus(const std::string& command) const {
    const std::string full =
        "DISPLAY=" + m_display + " timeout 30 sh -c '" + command + "' >/dev/null 2>&1";
    int status = std::system(full.c_str());
    // A status that is not a normal exit gives -1; timeout's own 124 comes back as an ordinary
    // exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void XSession::Screenshot(const std::string& path) const {
    // The exit status is not checked.
    ShStatus("import -window root " + path);
}

bool XSession::TrayReady() const {
    // Opens and closes a fresh connection on every call, so WaitUntil can poll it; a display that
    // cannot be opened counts as not ready.
    Display* x = XOpenDisplay(m_display.c_str());
    if (!x)
        return false;
    const Atom tray = XInternAtom(x, "_NET_SYSTEM_TRAY_S0", False);
    const bool owned = XGetSelectionOwner(x, tray) != None;
    XCloseDisplay(x);
    return owned;
}

// The lambda runs at once: it copies env, sets DISPLAY to the session's display over any given
// value, and passes the copy to the other constructor.
Process::Process(const XSession& session, const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env)
    : Process(argv, [&] {
          std::map<std::string, std::string> all = env;
          all["DISPLAY"] = session.display();
          return all;
      }()) {}

Process::Process(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env) {
    // mkstemp fills in the XXXXXX and creates the file, so the name is unique before the child
    // opens it; only the name is kept.
    char name[] = "/tmp/parlio-e2e-out-XXXXXX";
    int fd = ::mkstemp(name);
    ::close(fd);
    m_outPath = name;
    m_pid = Spawn(argv, env, m_outPath);
}

// Always removes the capture file, so Output must be read before the Process goes.
Process::~Process() {
    if (!m_done)
        Kill();
    ::unlink(m_outPath.c_str());
}

bool Process::Running() {
    if (m_done)
        return false;
    int status = 0;
    // Reaps without blocking and caches the status, since a pid can be waited on only once. A
    // death by signal maps to 128 plus the signal number, so SIGKILL (9) gives 137.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_done = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !m_done;
}

int Process::Wait(int timeoutMs) {
    // Each poll calls Running, which reaps the child once it has ended; on timeout the child keeps
    // running.
    WaitUntil([&] { return !Running(); }, timeoutMs);
    return m_done ? m_status : -1;
}

// Stop reaps the child itself, so no status is read: m_status stays -1 and a later Wait returns
// -1.
void Process::Kill() {
    if (m_done)
        return;
    Stop(m_pid);
    m_done = true;
}

// Reads the file as it stands, which can still be growing while the child runs.
std::string Process::Output() const {
    std::ifstream in(m_outPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace parlio::e2e
