#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "x_session.h"

namespace parlio::e2e {

// A point as xdotool takes it.
inline std::string Xy(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

// A fresh user for the real program: its own home, configuration and runtime folders, and
// helpers to read what the program shows on the X display.
class ParlioUser {
  public:
    explicit ParlioUser(const XSession& x) : m_x(x) {
        std::string pattern = "/tmp/parlio-user-XXXXXX";
        m_home = ::mkdtemp(pattern.data());
        for (const char* sub : {"/config", "/runtime"})
            ::mkdir((m_home + sub).c_str(), 0700);
    }
    ~ParlioUser() { std::system(("rm -rf '" + m_home + "'").c_str()); }

    const std::string& home() const { return m_home; }
    std::string IniPath() const { return m_home + "/config/parlio/parlio.ini"; }

    void WriteIni(const std::string& text) const {
        ::mkdir((m_home + "/config/parlio").c_str(), 0700);
        std::ofstream(IniPath(), std::ios::binary) << text;
    }
    std::string ReadIni() const { return Slurp(IniPath()); }
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = m_home + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::map<std::string, std::string> Env(std::map<std::string, std::string> extra = {}) const {
        // An empty XDG_DATA_HOME stands for ~/.local/share in this home: the user's own
        // quotation file never lands outside it.
        extra.insert({{"HOME", m_home},
                      {"XDG_CONFIG_HOME", m_home + "/config"},
                      {"XDG_DATA_HOME", ""},
                      {"XDG_RUNTIME_DIR", m_home + "/runtime"},
                      {"PULSE_SERVER", "unix:" + m_home + "/no-sound-server"}});
        return extra;
    }

    std::unique_ptr<Process> Start(std::map<std::string, std::string> extra = {}) const {
        return std::make_unique<Process>(m_x, std::vector<std::string>{PARLIO_BINARY},
                                         Env(std::move(extra)));
    }

    // The visible top-level windows of a process whose title matches the pattern.
    std::vector<std::string> VisibleWindows(const Process& p,
                                            const std::string& title = "^Parlio$") const {
        std::istringstream ids(m_x.Sh("xdotool search --all --onlyvisible --pid " +
                                      std::to_string(p.pid()) + " --name \"" + title + "\""));
        std::vector<std::string> out;
        for (std::string id; ids >> id;)
            out.push_back(id);
        return out;
    }

    // "x y width height" of a window.
    std::vector<int> Geometry(const std::string& id) const {
        std::istringstream s(m_x.Sh("xdotool getwindowgeometry --shell " + id +
                                    " | sed -n \"s/^[XYWIDTHEG]*=//p\""));
        std::vector<int> g;
        for (int v; s >> v;)
            g.push_back(v);
        return g;
    }

    // The drawn menu's height on screen.
    static constexpr int kMenuHeight = 151;

    // Clicks the drawn menu's button, which fills the main window's top right corner (36 x 35),
    // and returns the menu's window once it shows; "" when none came.
    std::string OpenMenu(const Process& p, const std::string& main) const {
        const std::vector<int> m = Geometry(main);
        if (m.size() != 4)
            return "";
        const int bx = m[0] + 333 + 18, by = m[1] + 35 / 2;
        m_x.Sh("xdotool mousemove " + Xy(bx, by + 3) + " mousemove " + Xy(bx, by) + " click 1");
        std::string menu;
        WaitUntil([&] {
            for (const std::string& id : VisibleWindows(p, "")) {
                const std::vector<int> g = Geometry(id);
                if (g.size() == 4 && g[3] == kMenuHeight)
                    menu = id;
            }
            return !menu.empty();
        });
        return menu;
    }

    // Moves onto the menu's item whose top is given (two different moves, so that the program
    // sees a motion and highlights it) and clicks it.
    void ChooseInMenu(const std::string& menu, int itemTop) const {
        const std::vector<int> r = Geometry(menu);
        if (r.size() == 4)
            m_x.Sh("xdotool mousemove " + Xy(r[0] + 30, r[1] + itemTop + 7) + " mousemove " +
                   Xy(r[0] + 30, r[1] + itemTop + 9) + " click 1");
    }

    // The clipboard's text after Ctrl+C in the window.
    std::string CopyFrom(const std::string& id) const {
        m_x.Sh("printf x | xclip -selection clipboard >/dev/null 2>&1");
        m_x.Sh("xdotool windowactivate --sync " + id + "; xdotool key --clearmodifiers ctrl+c");
        std::string text;
        WaitUntil([&] {
            text = m_x.Sh("xclip -o -selection clipboard");
            return text != "x";
        });
        return text;
    }

    // The centre of the program's icon in the tray host, as {x, y}, or {} while there is none.
    std::vector<int> TrayIconCentre() const {
        std::istringstream tree(m_x.Sh("xwininfo -root -tree"));
        std::size_t panelDepth = std::string::npos;
        for (std::string line; std::getline(tree, line);) {
            const std::size_t depth = line.find_first_not_of(' ');
            if (line.find("(\"tint2\"") != std::string::npos) {
                panelDepth = depth;
            } else if (panelDepth != std::string::npos && depth <= panelDepth) {
                panelDepth = std::string::npos;
            } else if (panelDepth != std::string::npos &&
                       line.find("(\"parlio\"") != std::string::npos) {
                int w = 0, h = 0, x = 0, y = 0;
                const std::size_t size = line.find(')') + 1;
                std::sscanf(line.c_str() + size, " %dx%d", &w, &h);
                std::sscanf(line.c_str() + line.rfind(" +"), " +%d+%d", &x, &y);
                return {x + w / 2, y + h / 2};
            }
        }
        return {};
    }

    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    const XSession& m_x;
    std::string m_home;
};

}  // namespace parlio::e2e
