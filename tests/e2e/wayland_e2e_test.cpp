// The real program on a Wayland compositor (sway, headless): it runs there when no X display is
// offered, and on X when one is (the compositor's own X display too), unless the user chose the
// platform; its drawn menu is a popup beside its button there, opened and chosen from a keyboard
// or a pointer, and the dialogs it opens are children of its window.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

// A headless sway with one 1280 x 720 output and no input devices, its sockets in a private
// folder, and when asked its own X display (XWayland) for X programs. sway refuses to run as root,
// so under root it runs as nobody.
class SwaySession {
  public:
    explicit SwaySession(bool xwayland = false) {
        std::string pattern = "/tmp/parlio-sway-XXXXXX";
        m_dir = ::mkdtemp(pattern.data());
        const std::string config = m_dir + "/config";
        std::ofstream(config) << (xwayland ? "xwayland enable\n" : "xwayland disable\n")
                              << "default_border none\noutput * bg #203040 solid_color\n";
        std::ofstream(m_dir + "/shown.py")
            << "import json, sys\n"
               "def shown(n):\n"
               "    own = n.get('pid') == int(sys.argv[1]) and n.get('visible')\n"
               "    return int(bool(own)) + sum(shown(c) for c in n.get('nodes', []) +\n"
               "                                n.get('floating_nodes', []))\n"
               "print(shown(json.load(sys.stdin)))\n";
        std::ofstream(m_dir + "/rect.py")
            << "import json, sys\n"
               "def find(n):\n"
               "    if n.get('pid') == int(sys.argv[1]): return n['rect']\n"
               "    for c in n.get('nodes', []) + n.get('floating_nodes', []):\n"
               "        r = find(c)\n"
               "        if r: return r\n"
               "r = find(json.load(sys.stdin))\n"
               "if r: print(r['x'], r['y'], r['width'], r['height'])\n";
        std::ofstream(m_dir + "/shells.py")
            << "import json, sys\n"
               "def walk(n):\n"
               "    if n.get('pid') == int(sys.argv[1]) and n.get('visible'):\n"
               "        print(n.get('shell'))\n"
               "    for c in n.get('nodes', []) + n.get('floating_nodes', []):\n"
               "        walk(c)\n"
               "walk(json.load(sys.stdin))\n";
        std::ofstream(m_dir + "/views.py")
            << "import json, sys\n"
               "def walk(n):\n"
               "    if n.get('pid') == int(sys.argv[1]) and n.get('visible'):\n"
               "        r = n['rect']\n"
               "        print(n['type'], r['x'], r['y'], r['width'], r['height'])\n"
               "    for c in n.get('nodes', []) + n.get('floating_nodes', []):\n"
               "        walk(c)\n"
               "walk(json.load(sys.stdin))\n";
        std::vector<std::string> argv{"sway", "-c", config};
        if (::getuid() == 0) {
            if (::chown(m_dir.c_str(), 65534, 65534) != 0)
                throw std::runtime_error("chown");
            argv.insert(argv.begin(),
                        {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        m_sway = std::make_unique<Process>(
            argv, std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", m_dir},
                                                     {"HOME", m_dir},
                                                     {"DISPLAY", ""},
                                                     {"WAYLAND_DISPLAY", ""},
                                                     {"WLR_BACKENDS", "headless"},
                                                     {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                                     {"WLR_RENDERER", "pixman"},
                                                     {"WLR_HEADLESS_OUTPUTS", "1"}});
        if (!WaitUntil(
                [&] {
                    return !Ipc().empty() && !Socket().empty() &&
                           (!xwayland || !XDisplay().empty());
                },
                10000))
            throw std::runtime_error("sway did not start");
    }
    ~SwaySession() {
        // A compositor stopped the hard way leaves its X display's lock and socket behind.
        const std::string x = XDisplay();
        m_sway.reset();
        if (!x.empty()) {
            std::filesystem::remove("/tmp/.X" + x.substr(1) + "-lock");
            std::filesystem::remove("/tmp/.X11-unix/X" + x.substr(1));
        }
        std::filesystem::remove_all(m_dir);
    }

    // The compositor's Wayland socket, as a full path.
    std::string Socket() const { return Find("wayland-"); }

    // The X display the compositor offers its clients (":N"), empty without one: the display
    // whose lock file names the compositor's process.
    std::string XDisplay() const {
        for (int n = 0; n < 64; ++n) {
            std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
            pid_t owner = 0;
            if (lock >> owner && owner == m_sway->pid())
                return ":" + std::to_string(n);
        }
        return {};
    }

    // A command line run as the compositor's user, as a program of its desktop runs: under root
    // the X display takes no one else.
    std::vector<std::string> AsItsUser(std::vector<std::string> argv) const {
        if (::getuid() == 0)
            argv.insert(argv.begin(),
                        {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        return argv;
    }

    // Hands a folder over to the compositor's user.
    void HandOver(const std::string& path) const {
        if (::getuid() != 0)
            return;
        bool ok = ::chown(path.c_str(), 65534, 65534) == 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            ok = ::chown(entry.path().c_str(), 65534, 65534) == 0 && ok;
        if (!ok)
            throw std::runtime_error("chown");
    }

    // Runs one X client on the compositor's X display as its user; returns what it printed.
    std::string OnX(const std::string& command) const {
        std::string line = "DISPLAY=" + XDisplay();
        for (const std::string& word : AsItsUser({}))
            line += " " + word;
        return Sh(line + " " + command);
    }

    // How the process's shown windows reach the compositor: "xdg_shell" for a Wayland window,
    // "xwayland" for an X one.
    std::vector<std::string> Shells(pid_t pid) const {
        std::istringstream s(Sh("swaymsg -s " + Ipc() + " -t get_tree | python3 " + m_dir +
                                "/shells.py " + std::to_string(pid)));
        std::vector<std::string> shells;
        for (std::string shell; s >> shell;)
            shells.push_back(shell);
        return shells;
    }

    // A fingerprint of a rectangle of the output, as the compositor grabs it.
    std::string Fingerprint(int x, int y, int width, int height) const {
        const std::string shot = m_dir + "/area.png";
        std::filesystem::remove(shot);
        Sh("WAYLAND_DISPLAY=" + Socket() + " grim -g \"" + std::to_string(x) + "," +
           std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height) + "\" " +
           shot);
        return Sh("convert " + shot + " -format %# info:");
    }

    // How many windows of the process the compositor maps and shows.
    int ShownWindows(pid_t pid) const {
        return std::atoi(Sh("swaymsg -s " + Ipc() + " -t get_tree | python3 " + m_dir +
                            "/shown.py " + std::to_string(pid))
                             .c_str());
    }

    // "x y width height" of the process's window on the output, empty while it has none.
    std::vector<int> WindowRect(pid_t pid) const {
        std::istringstream s(Sh("swaymsg -s " + Ipc() + " -t get_tree | python3 " + m_dir +
                                "/rect.py " + std::to_string(pid)));
        std::vector<int> r;
        for (int v; s >> v;)
            r.push_back(v);
        return r;
    }

    // The windows of the process the compositor shows: how each is laid out ("floating_con" for
    // one that floats, "con" for one tiled) and its rectangle on the output.
    struct View {
        std::string layout;
        std::vector<int> rect;
    };
    std::vector<View> Views(pid_t pid) const {
        std::istringstream s(Sh("swaymsg -s " + Ipc() + " -t get_tree | python3 " + m_dir +
                                "/views.py " + std::to_string(pid)));
        std::vector<View> views;
        for (View v; s >> v.layout;) {
            v.rect.resize(4);
            for (int& value : v.rect)
                s >> value;
            views.push_back(v);
        }
        return views;
    }

    // The colour at a point of the output, grabbed by the compositor ("#RRGGBB").
    std::string ColourAt(int x, int y) const { return ColoursAt({{x, y}}).front(); }

    // The colours at several points of one grab ("RRGGBB" each, empty when the grab failed).
    std::vector<std::string> ColoursAt(const std::vector<std::pair<int, int>>& points) const {
        const std::string shot = m_dir + "/shot.png";
        Sh("WAYLAND_DISPLAY=" + Socket() + " grim " + shot);
        std::string format;
        for (const auto& [x, y] : points)
            format += "%[hex:p{" + std::to_string(x) + "," + std::to_string(y) + "}] ";
        std::istringstream s(Sh("convert " + shot + " -format \"" + format + "\" info:"));
        std::vector<std::string> colours;
        for (std::string c; s >> c;)
            colours.push_back(c);
        colours.resize(points.size());
        return colours;
    }

    // A keyboard for the seat, plugged in while the returned process runs. The compositor has
    // no input device of its own; this virtual one gives its focused window the keyboard.
    std::unique_ptr<Process> PlugKeyboard() const {
        return std::make_unique<Process>(
            std::vector<std::string>{"wtype", "-s", "600000"},
            std::map<std::string, std::string>{
                {"XDG_RUNTIME_DIR", m_dir}, {"WAYLAND_DISPLAY", Socket()}, {"DISPLAY", ""}});
    }

    // A pointer for the seat, plugged in while the returned process runs; Click moves it.
    std::unique_ptr<Process> PlugPointer() const {
        auto pointer = std::make_unique<Process>(
            std::vector<std::string>{PARLIO_WAYLAND_POINTER},
            std::map<std::string, std::string>{
                {"XDG_RUNTIME_DIR", m_dir}, {"WAYLAND_DISPLAY", Socket()}, {"DISPLAY", ""}});
        if (!WaitUntil([&] { return pointer->Output() == "ready\n"; }, 10000))
            throw std::runtime_error("no pointer");
        return pointer;
    }

    // A left click at a point of the output.
    void Click(int x, int y) const {
        const std::string seat = "swaymsg -s " + Ipc() + " seat seat0 cursor ";
        Sh(seat + "set " + std::to_string(x) + " " + std::to_string(y) + " && " + seat +
           "press button1 && " + seat + "release button1");
    }

    // Types on the seat's keyboard: wtype's arguments, such as "x" or "-k space".
    void Type(const std::string& keys) const {
        Sh("XDG_RUNTIME_DIR=" + m_dir + " WAYLAND_DISPLAY=" + Socket() + " wtype " + keys);
    }

    // Gives the process's window the keyboard, as a click on it would.
    void Focus(pid_t pid) const {
        Sh("swaymsg -s " + Ipc() + " \"[pid=" + std::to_string(pid) + "] focus\"");
    }

    // Asks the window of the process to close, as the compositor's close command does.
    // Returns the compositor's reply.
    std::string Close(pid_t pid) const {
        return Sh("swaymsg -s " + Ipc() + " \"[pid=" + std::to_string(pid) + "] kill\"");
    }

  private:
    std::string Ipc() const { return Find("sway-ipc."); }
    std::string Find(const std::string& prefix) const {
        for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename();
            if (name.starts_with(prefix) && !name.ends_with(".lock") && entry.is_socket())
                return entry.path();
        }
        return {};
    }
    static std::string Sh(const std::string& command) {
        return Capture("timeout 20 sh -c '" + command + "' 2>/dev/null");
    }

    std::string m_dir;
    std::unique_ptr<Process> m_sway;
};

// A user's own folders and, unless asked otherwise, a short cycle: shown 8 s at start, then every
// 16 s for 4 s, so that the window stays hidden for 8 s, long enough to be seen gone however
// loaded the machine.
class ParlioHome {
  public:
    explicit ParlioHome(int clockMs = 16000, int remainMs = 4000) {
        std::string pattern = "/tmp/parlio-user-XXXXXX";
        m_home = ::mkdtemp(pattern.data());
        for (const char* sub : {"/config", "/config/parlio", "/runtime"})
            ::mkdir((m_home + sub).c_str(), 0700);
        std::ofstream(m_home + "/quotes.txt") << "Alpha\r\nBeta\r\nGamma\r\n";
        std::ofstream(m_home + "/config/parlio/parlio.ini")
            << "[Parlio]\nFilePath2=" << m_home << "/quotes.txt\nClockInterval=" << clockMs
            << "\nRemainMaximizedInterval=" << remainMs << "\nReadSequential=1\nTurnOffBeep=1\n";
    }
    ~ParlioHome() { std::filesystem::remove_all(m_home); }

    std::string Ini() const { return ParlioUser::Slurp(m_home + "/config/parlio/parlio.ini"); }
    std::string Path(const std::string& name) const { return m_home + "/" + name; }

    std::map<std::string, std::string> Env(std::map<std::string, std::string> more) const {
        // An empty XDG_DATA_HOME stands for ~/.local/share in this home, as for the X tests.
        more.insert({{"HOME", m_home},
                     {"XDG_CONFIG_HOME", m_home + "/config"},
                     {"XDG_DATA_HOME", ""},
                     {"XDG_RUNTIME_DIR", m_home + "/runtime"},
                     {"PULSE_SERVER", "unix:" + m_home + "/no-sound-server"}});
        return more;
    }

  private:
    std::string m_home;
};

// How many times the program's requests to the compositor, as the Wayland library logs them,
// made a window the child of its first window, the main one, while that one was alive.
int ChildrenOfTheFirstWindow(const std::string& log) {
    const std::regex made(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
    const std::regex child(R"(-> xdg_toplevel@\d+\.set_parent\(xdg_toplevel@(\d+)\))");
    std::ifstream in(log);
    std::string first;
    int children = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (first.empty() && std::regex_search(line, m, made))
            first = m[1];
        else if (!first.empty() &&
                 line.find("-> xdg_toplevel@" + first + ".destroy()") != std::string::npos)
            break;
        else if (std::regex_search(line, m, child) && m[1] == first)
            ++children;
    }
    return children;
}

constexpr char kBackground[] = "203040";
// The drawn menu's border and background.
constexpr char kMenuBorder[] = "9B1012";
constexpr char kMenuBack[] = "FFE680";
// Where the menu opens in the window: over the lower right part of its button, which fills the
// window's top-right 36 x 35 corner.
constexpr int kMenuLeft = 369 - 8;
constexpr int kMenuTop = 35 - 17;

TEST(WaylandE2E, WithoutXItRunsOnWaylandHidesAndComesBackThenExits) {
    SwaySession sway;
    ParlioHome home;
    Process parlio(
        {PARLIO_BINARY},
        home.Env({{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", sway.Socket()}}));
    // Shown at start, in the middle of the output (the compositor places it).
    ASSERT_TRUE(WaitUntil([&] { return sway.ShownWindows(parlio.pid()) == 1; }));
    EXPECT_TRUE(WaitUntil(
        [&] { return sway.ColourAt(640, 360).find(kBackground) == std::string::npos; }, 2000))
        << "the parchment is on the output";

    // Hidden, not minimised: the compositor no longer has the window at all.
    ASSERT_TRUE(WaitUntil([&] { return sway.ShownWindows(parlio.pid()) == 0; }, 10000));
    EXPECT_TRUE(WaitUntil(
        [&] { return sway.ColourAt(640, 360).find(kBackground) != std::string::npos; }, 4000))
        << "the output shows the background again";

    // The next appearance shows it again.
    ASSERT_TRUE(WaitUntil([&] { return sway.ShownWindows(parlio.pid()) == 1; }, 20000));
    EXPECT_TRUE(WaitUntil(
        [&] { return sway.ColourAt(640, 360).find(kBackground) == std::string::npos; }, 2000));

    // The compositor's close request ends the program as Exit does.
    const std::string reply = sway.Close(parlio.pid());
    EXPECT_EQ(parlio.Wait(10000), 0) << reply;
}

TEST(WaylandE2E, TheMenuIsAPopupBesideItsButtonAndItsDialogsFloatOverTheWindow) {
    SwaySession sway;
    ParlioHome home{600000, 600000};
    const auto keyboard = sway.PlugKeyboard();
    const auto pointer = sway.PlugPointer();
    // The program's requests to the compositor are logged.
    const std::string requests = home.Path("wayland.log");
    Process parlio({"sh", "-c", "exec \"$0\" 2>\"$1\"", PARLIO_BINARY, requests},
                   home.Env({{"DISPLAY", ""},
                             {"QT_QPA_PLATFORM", ""},
                             {"WAYLAND_DISPLAY", sway.Socket()},
                             {"WAYLAND_DEBUG", "1"}}));
    ASSERT_TRUE(WaitUntil([&] { return sway.ShownWindows(parlio.pid()) == 1; }));
    const std::vector<int> window = sway.WindowRect(parlio.pid());
    ASSERT_EQ(window.size(), 4u);
    ASSERT_EQ(window[2], 369);
    ASSERT_TRUE(WaitUntil([&] {
        return sway.ColourAt(window[0] + 180, window[1] + 150).find(kBackground) ==
               std::string::npos;
    }));
    ASSERT_NE(home.Ini().find("LastDisplayed=1"), std::string::npos) << home.Ini();
    sway.Focus(parlio.pid());

    // The menu's top-left corner, a point inside it and one of its points right of the window.
    const int left = window[0] + kMenuLeft;
    const int top = window[1] + kMenuTop;
    const std::vector<std::pair<int, int>> menuPoints{
        {left, top}, {left + 20, top + 40}, {window[0] + window[2] + 20, top + 40}};
    const auto menuShown = [&] {
        return sway.ColoursAt(menuPoints) ==
               std::vector<std::string>{kMenuBorder, kMenuBack, kMenuBack};
    };
    const auto menuGone = [&] {
        return sway.ColourAt(menuPoints[2].first, menuPoints[2].second) == kBackground;
    };
    // The input reaches the program once it has taken the new devices: the key or the click
    // that opens the menu is repeated until the menu shows.
    const auto openMenuBy = [&](const std::function<void()>& press) {
        return WaitUntil(
            [&] {
                press();
                return WaitUntil(menuShown, 3000);
            },
            20000);
    };
    // A popup of the window, drawn beside it, and no window of its own.
    const auto expectPopupBesideTheButton = [&] {
        EXPECT_EQ(sway.ShownWindows(parlio.pid()), 1);
        EXPECT_EQ(sway.WindowRect(parlio.pid()), window);
        EXPECT_NE(sway.ColourAt(left - 1, top - 1), kMenuBorder) << "the border starts there";
    };
    ASSERT_TRUE(menuGone());

    // Space on the menu button, which has the focus, opens the menu; A chooses Another one. The
    // menu closes and the window shows the next quotation.
    ASSERT_TRUE(openMenuBy([&] { sway.Type("-k space"); })) << "Space on the menu button";
    expectPopupBesideTheButton();
    sway.Type("a");
    ASSERT_TRUE(WaitUntil(menuGone, 5000));
    EXPECT_TRUE(
        WaitUntil([&] { return home.Ini().find("LastDisplayed=2") != std::string::npos; }, 3000))
        << home.Ini();
    EXPECT_EQ(sway.ShownWindows(parlio.pid()), 1);

    // Change Options and Help About, chosen by their mnemonics, open dialogs that the program
    // makes children of the window; the compositor floats each over the window rather than tiling
    // it beside it. (This compositor centres a floating window on the output, as it did the
    // window, so the two share their centre while the window stays where it was put.) Escape
    // closes them.
    for (const char* mnemonic : {"o", "b"}) {
        SCOPED_TRACE(mnemonic);
        const int children = ChildrenOfTheFirstWindow(requests);
        ASSERT_TRUE(openMenuBy([&] { sway.Type("-k space"); }));
        sway.Type(mnemonic);
        std::vector<SwaySession::View> views;
        ASSERT_TRUE(WaitUntil(
            [&] {
                views = sway.Views(parlio.pid());
                return views.size() == 2;
            },
            5000));
        const bool mainFirst = views[0].rect == window;
        const SwaySession::View& main = views[mainFirst ? 0 : 1];
        const SwaySession::View& dialog = views[mainFirst ? 1 : 0];
        EXPECT_EQ(main.rect, window);
        EXPECT_EQ(dialog.layout, "floating_con");
        EXPECT_NEAR(dialog.rect[0] + dialog.rect[2] / 2, window[0] + window[2] / 2, 1);
        EXPECT_NEAR(dialog.rect[1] + dialog.rect[3] / 2, window[1] + window[3] / 2, 1);
        EXPECT_GT(ChildrenOfTheFirstWindow(requests), children)
            << "the dialog is the window's child";
        sway.Type("-k Escape");
        ASSERT_TRUE(WaitUntil([&] { return sway.Views(parlio.pid()).size() == 1; }, 5000));
    }

    // A click on the button opens it; a click on Exit, the fourth item, ends the program.
    ASSERT_TRUE(openMenuBy([&] { sway.Click(window[0] + 351, window[1] + 17); }))
        << "a click on the menu button";
    expectPopupBesideTheButton();
    // The items are 17 rows high from row 3 of the menu.
    sway.Click(left + 60, top + 3 + 3 * 17 + 8);
    EXPECT_EQ(parlio.Wait(10000), 0);
}

TEST(WaylandE2E, WhereXIsOfferedItRunsOnXUnlessTheUserChoseWayland) {
    XSession x{false};
    SwaySession sway;
    ParlioHome home;
    ParlioUser viewer{x};
    const auto env = [&](const std::string& platform) {
        return home.Env({{"WAYLAND_DISPLAY", sway.Socket()},
                         {"XDG_SESSION_TYPE", "wayland"},
                         {"QT_QPA_PLATFORM", platform}});
    };
    {
        // A Wayland session with XWayland, no choice made: on X.
        Process parlio(x, {PARLIO_BINARY}, env(""));
        ASSERT_TRUE(WaitUntil([&] { return !viewer.VisibleWindows(parlio).empty(); }));
        EXPECT_EQ(sway.ShownWindows(parlio.pid()), 0);
        parlio.Kill();
    }
    {
        // The user's choice stands.
        Process parlio(x, {PARLIO_BINARY}, env("wayland"));
        ASSERT_TRUE(WaitUntil([&] { return sway.ShownWindows(parlio.pid()) == 1; }));
        EXPECT_TRUE(viewer.VisibleWindows(parlio).empty());
    }
}

// A Wayland desktop that offers X as well, no choice made: the program runs on the compositor's
// own X display. Without a tray it asks to minimise the window when it hides. This compositor
// never takes a window off its output for that: it refuses the request of the window it focuses,
// as here (it focuses each new window), and only marks another one minimised on X, so the output
// is not read for the hide. The next appearance shows the next quotation, and the drawn menu,
// clicked through the X display, ends the program.
TEST(WaylandE2E, WithXWaylandItRunsOnXAsksToMinimiseShowsTheNextQuotationAndExits) {
    SwaySession sway{true};
    // Shown 20 s at start, then every 24 s for 10 s: the menu has the second appearance's 10 s.
    ParlioHome home{24000, 10000};
    sway.HandOver(home.Path(""));
    // Requests to the window manager that reach the root window, as a window manager sees them
    // (Qt sends a minimise request to those who watch the root's structure).
    Process requests(sway.AsItsUser({"stdbuf", "-oL", "xev", "-root", "-event", "structure",
                                     "-event", "substructure"}),
                     {{"DISPLAY", sway.XDisplay()}});
    Process parlio(sway.AsItsUser({PARLIO_BINARY}), home.Env({{"DISPLAY", sway.XDisplay()},
                                                              {"QT_QPA_PLATFORM", ""},
                                                              {"WAYLAND_DISPLAY", sway.Socket()},
                                                              {"XDG_SESSION_TYPE", "wayland"}}));
    const std::string pid = std::to_string(parlio.pid());

    // On X: the compositor shows one window of the program, an X one, and the program's window
    // is on the X display.
    ASSERT_TRUE(WaitUntil([&] {
        return sway.Shells(parlio.pid()) == std::vector<std::string>{"xwayland"};
    })) << sway.Shells(parlio.pid()).size();
    std::string id;
    ASSERT_TRUE(WaitUntil([&] {
        id = sway.OnX("xdotool search --onlyvisible --pid " + pid + " --name ^Parlio$");
        return !id.empty();
    }));
    id.pop_back();
    const std::vector<int> window = sway.WindowRect(parlio.pid());
    ASSERT_EQ(window.size(), 4u);
    EXPECT_EQ(window[2], 369);
    // The text of the quotation, the window's left half below the button.
    const auto text = [&] { return sway.Fingerprint(window[0] + 20, window[1] + 40, 160, 200); };
    ASSERT_TRUE(WaitUntil([&] {
        return sway.ColourAt(window[0] + 180, window[1] + 150).find(kBackground) ==
               std::string::npos;
    }));
    const std::string first = text();
    ASSERT_NE(home.Ini().find("LastDisplayed=1"), std::string::npos) << home.Ini();

    // The hide: with no tray, a request to iconify the window (ICCCM's WM_CHANGE_STATE, sent
    // only for that), from the program's own window.
    ASSERT_TRUE(WaitUntil(
        [&] { return requests.Output().find("(WM_CHANGE_STATE)") != std::string::npos; }, 30000))
        << requests.Output();
    const std::string request = requests.Output();
    const std::size_t at = request.rfind("ClientMessage event", request.find("(WM_CHANGE_STATE)"));
    char hex[32];
    std::snprintf(hex, sizeof hex, "window 0x%lx,", std::stoul(id));
    EXPECT_NE(request.find(hex, at), std::string::npos) << request.substr(at, 200);

    // The next appearance: the window on the X display, not minimised, and on the output with
    // the next quotation.
    ASSERT_TRUE(
        WaitUntil([&] { return home.Ini().find("LastDisplayed=2") != std::string::npos; }, 15000))
        << home.Ini();
    EXPECT_TRUE(WaitUntil([&] { return text() != first && !text().empty(); }, 3000));
    EXPECT_EQ(sway.ShownWindows(parlio.pid()), 1);
    EXPECT_EQ(sway.OnX("xprop -id " + id + " _NET_WM_STATE").find("_NET_WM_STATE_HIDDEN"),
              std::string::npos);
    EXPECT_NE(sway.OnX("xprop -id " + id + " WM_STATE").find("Normal"), std::string::npos);

    // A click on the menu button through the X display opens the drawn menu, an X popup beside
    // the button; a click on Exit, its fourth item, ends the program.
    sway.OnX("xdotool mousemove --window " + id + " 351 17 click 1");
    const int left = window[0] + kMenuLeft;
    const int top = window[1] + kMenuTop;
    ASSERT_TRUE(WaitUntil(
        [&] {
            return sway.ColoursAt({{left, top}, {left + 20, top + 40}}) ==
                   std::vector<std::string>{kMenuBorder, kMenuBack};
        },
        5000));
    EXPECT_EQ(sway.ShownWindows(parlio.pid()), 1) << "the menu is no window of the compositor's";
    sway.OnX("xdotool mousemove " + std::to_string(left + 60) + " " +
             std::to_string(top + 3 + 3 * 17 + 8) + " click 1");
    EXPECT_EQ(parlio.Wait(10000), 0);
}

}  // namespace
}  // namespace parlio::e2e
