// Parlio in German and in Russian as a screen reader reads it: the real program in the user's
// locale on a private X display with the desktop's accessibility bus, its drawn menu and its
// Options dialog opened and read over that bus. Every text must be the one the compiled
// translation gives for its English original.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTranslator>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "fpmmenu/main_menu.h"
#include "i18n/translations.h"
#include "parlio_session.h"

// Texts in the failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace parlio::e2e {
namespace {

// The tops of some of the menu's items; each item is 17 rows high.
constexpr int kAnotherOneTop = 3;
constexpr int kThanksTop = 20;
constexpr int kExitTop = 54;
constexpr int kOptionsTop = 93;

// The system's Python, which has the desktop's introspection bindings; one found earlier on the
// PATH may lack them.
constexpr const char* kPython = "/usr/bin/python3";

// What a screen reader hears of a label: no "&" marks ("&&" is one "&"), and nothing of the
// shortcut that follows a tab or a run of blanks ("&Copy Quote    Ctrl+C" is "Copy Quote").
QString Spoken(const QString& label) {
    qsizetype end = label.indexOf(QLatin1Char('\t'));
    const qsizetype gap = label.indexOf(QLatin1String("  "));
    if (end < 0 || (gap >= 0 && gap < end))
        end = gap;
    const QString shown = end < 0 ? label : label.left(end);
    QString spoken;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == QLatin1Char('&'))
            ++i;
        if (i < shown.size())
            spoken.append(shown.at(i));
    }
    return spoken.trimmed();
}

// The items of the drawn menu as the program builds them, their labels passed through translate.
class MenuItems : public FpmMenuModel {
  public:
    explicit MenuItems(const MenuTextFn& translate = {}) { AddMainMenuItems(*this, translate); }

  protected:
    void DestroyMenuWindow() override {}
};

// A session bus of its own with the desktop's accessibility bus on it, as a desktop that serves
// screen readers runs them. Everything it started ends with it.
class AccessibilityBus {
  public:
    AccessibilityBus(const XSession& x, const std::map<std::string, std::string>& userEnv,
                     const std::string& folder)
        : m_x(x), m_address("unix:path=" + folder + "/session-bus") {
        m_session = std::make_unique<Process>(
            x,
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                     "--address=" + m_address},
            userEnv);
        const std::string socket = folder + "/session-bus";
        struct stat st {};
        m_ready = WaitUntil([&] { return ::stat(socket.c_str(), &st) == 0; });
        if (!m_ready)
            return;
        m_launcher = std::make_unique<Process>(
            x, std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher"}, Env(userEnv));
        // Ready once the launcher owns its name on the session bus.
        m_ready = WaitUntil([&] {
            return x.Sh("DBUS_SESSION_BUS_ADDRESS=" + m_address +
                        " dbus-send --session --print-reply --dest=org.freedesktop.DBus"
                        " /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner"
                        " string:org.a11y.Bus")
                       .find("boolean true") != std::string::npos;
        });
    }
    ~AccessibilityBus() {
        // The launcher first: it and the accessibility bus it started leave the session bus.
        m_launcher.reset();
        m_session.reset();
    }

    bool ready() const { return m_ready; }

    // A program's environment on this bus, with Qt's bridge to it always on.
    std::map<std::string, std::string> Env(std::map<std::string, std::string> env) const {
        env["DBUS_SESSION_BUS_ADDRESS"] = m_address;
        env["AT_SPI_BUS_ADDRESS"] = "";
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        return env;
    }

    // The windows of a program and their descendants as the bus shows them; null while the
    // program is not on the bus.
    QJsonObject Windows(pid_t pid) const {
        Process reader(m_x, {kPython, PARLIO_ACCESSIBLE_TREE, "windows", std::to_string(pid)},
                       Env({}));
        if (reader.Wait(30000) != 0)
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(reader.Output())).object();
    }

    // Starts listening for a popup menu of the program; its Output() ends in the menu once one
    // of its items took the focus.
    std::unique_ptr<Process> ListenForPopup(pid_t pid) const {
        auto listener = std::make_unique<Process>(
            m_x,
            std::vector<std::string>{kPython, PARLIO_ACCESSIBLE_TREE, "popup", std::to_string(pid)},
            Env({}));
        if (!WaitUntil([&] { return listener->Output().rfind("ready\n", 0) == 0; }))
            return nullptr;
        return listener;
    }

  private:
    const XSession& m_x;
    std::string m_address;
    std::unique_ptr<Process> m_session;
    std::unique_ptr<Process> m_launcher;
    bool m_ready = false;
};

// Every node below root, depth first.
void Collect(const QJsonObject& root, std::vector<QJsonObject>& out) {
    for (const QJsonValue& child : root.value("children").toArray()) {
        out.push_back(child.toObject());
        Collect(child.toObject(), out);
    }
}
std::vector<QJsonObject> Descendants(const QJsonObject& root) {
    std::vector<QJsonObject> all;
    Collect(root, all);
    return all;
}

// The first node below root with this role and name; an empty object when there is none.
QJsonObject Find(const QJsonObject& root, const QString& role, const QString& name) {
    for (const QJsonObject& node : Descendants(root)) {
        if (node.value("role").toString() == role && node.value("name").toString() == name)
            return node;
    }
    return {};
}

bool Showing(const QJsonObject& node) {
    return node.value("states").toArray().contains(QStringLiteral("showing"));
}

struct Language {
    const char* code;    // the program's translation
    const char* locale;  // LANG and LC_ALL
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

class LanguageE2E : public ::testing::TestWithParam<Language> {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-language-e2e-" + GetParam().code +
                         "-failure.png");
    }

    // The program's text for an English one, from the compiled translation; empty when the
    // translation lacks it.
    QString Tr(const char* context, const char* english) const {
        return m_translator.translate(context, english);
    }
    // The same, spoken, and checked to be a translation at all.
    QString Expected(const char* context, const char* english) const {
        const QString translated = Spoken(Tr(context, english));
        EXPECT_FALSE(translated.isEmpty()) << context << " has no translation of " << english;
        return translated;
    }

    // Saves a screenshot under PARLIO_E2E_SHOTS, when set, for a person to look at.
    void Shot(const std::string& what) const {
        if (const char* folder = std::getenv("PARLIO_E2E_SHOTS"))
            x.Screenshot(std::string(folder) + "/" + what + "-" + GetParam().code + ".png");
    }

    std::vector<int> Where(const std::string& id) const { return user.Geometry(id); }

    // A visible window of the program other than the main window, "" when none came.
    std::string WaitForOtherWindow(Process& p, const std::function<bool(int height)>& accept) {
        std::string found;
        WaitUntil([&] {
            for (const std::string& id : user.VisibleWindows(p, "")) {
                const std::vector<int> g = Where(id);
                if (id != m_main && g.size() == 4 && accept(g[3]))
                    found = id;
            }
            return !found.empty();
        });
        return found;
    }

    // Moves the pointer onto the menu's item whose top is given, in two steps so that the
    // window sees a motion.
    void Hover(const std::string& menu, int itemTop) {
        const std::vector<int> r = Where(menu);
        if (r.size() == 4)
            x.Sh("xdotool mousemove " + Xy(r[0] + 30, r[1] + itemTop + 7) + " mousemove " +
                 Xy(r[0] + 30, r[1] + itemTop + 9));
    }

    XSession x;
    ParlioUser user{x};
    QTranslator m_translator;
    std::string m_main;
};

TEST_P(LanguageE2E, TheMenuAndOptionsSpeakTheUsersLanguageToAScreenReader) {
    const Language language = GetParam();
    ASSERT_NE(x.Sh("locale -a").find(std::string(language.locale, 5) + ".utf8"), std::string::npos)
        << language.locale << " is not generated (scripts/deps.sh test generates it)";
    ASSERT_TRUE(m_translator.load(TranslationResource(language.code)));

    AccessibilityBus bus(x, user.Env(), user.home() + "/runtime");
    ASSERT_TRUE(bus.ready()) << "the accessibility bus starts";
    user.WriteIni("[Parlio]\nFilePath2=" + user.WriteFile("quotes.txt", "Alpha\r\nBeta\r\n") +
                  "\nClockInterval=600000\nRemainMaximizedInterval=300000\nTurnOffBeep=1\n");
    auto parlio = user.Start(bus.Env({{"LANG", language.locale},
                                      {"LC_ALL", language.locale},
                                      {"LC_MESSAGES", ""},
                                      {"LANGUAGE", ""}}));
    ASSERT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).size() == 1; }));
    m_main = user.VisibleWindows(*parlio).front();

    // The main window is on the bus with its menu button, named in the language.
    const QString menuButton = Expected("MainWindow", "Menu");
    QJsonObject tree;
    ASSERT_TRUE(WaitUntil([&] {
        tree = bus.Windows(parlio->pid());
        return !Find(tree, "push button", menuButton).isEmpty();
    })) << "the menu button named "
        << menuButton.toStdString() << " in " << QJsonDocument(tree).toJson().toStdString();

    // The drawn menu: its items are read from the one the pointer highlights, up to the menu
    // and down to all of them. The pointer goes back and forth between two items until the
    // listener has heard of one.
    auto listener = bus.ListenForPopup(parlio->pid());
    ASSERT_NE(listener, nullptr) << "the listener is ready";
    const std::string menu = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(menu.empty()) << "the menu opens";
    bool second = false;
    EXPECT_TRUE(WaitUntil([&] {
        Hover(menu, (second = !second) ? kThanksTop : kAnotherOneTop);
        return listener->Wait(500) == 0;
    })) << "a focused item of the menu is heard of";
    Shot("menu");
    const std::string heard = listener->Output().substr(std::string("ready\n").size());
    const QJsonObject found = QJsonDocument::fromJson(QByteArray::fromStdString(heard)).object();
    const QJsonObject popup = found.value("menu").toObject();
    ASSERT_FALSE(popup.isEmpty()) << heard;
    EXPECT_EQ(popup.value("role").toString(), "popup menu");
    EXPECT_EQ(popup.value("name").toString(), Expected("Menu", "Menu"));

    const MenuItems english;
    const MenuItems translated(
        [this](const char* context, const char* text) { return Tr(context, text).toStdString(); });
    const QJsonArray items = popup.value("children").toArray();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), english.m_items.size()) << heard;
    for (std::size_t i = 0; i < english.m_items.size(); ++i) {
        const QJsonObject item = items.at(static_cast<qsizetype>(i)).toObject();
        const QString name = item.value("name").toString();
        if (english.m_items[i].IsSeparator()) {
            EXPECT_EQ(item.value("role").toString(), "separator") << i;
            continue;
        }
        const QString englishName = Spoken(QString::fromStdString(english.m_items[i].text));
        SCOPED_TRACE(englishName.toStdString());
        const QString expected = Spoken(QString::fromStdString(translated.m_items[i].text));
        EXPECT_FALSE(expected.isEmpty()) << "not translated";
        EXPECT_EQ(item.value("role").toString(), "menu item");
        EXPECT_EQ(name.toStdString(), expected.toStdString());
        EXPECT_NE(name, englishName);
        EXPECT_TRUE(Showing(item));
    }
    const QString focused = found.value("focused").toString();
    EXPECT_TRUE(focused == Spoken(QString::fromStdString(translated.m_items[0].text)) ||
                focused == Spoken(QString::fromStdString(translated.m_items[1].text)))
        << "the item under the pointer is the focused one: " << focused.toStdString();

    // Options, chosen in the menu, is a dialog of the program's with every control named.
    Hover(menu, kOptionsTop);
    x.Sh("xdotool click 1");
    const QString optionsName = Expected("Options", "Options");
    QJsonObject options;
    ASSERT_TRUE(WaitUntil([&] {
        options = Find(bus.Windows(parlio->pid()), "dialog", optionsName);
        return Showing(options);
    })) << "Options opens as a dialog named "
        << optionsName.toStdString();
    Shot("options");

    struct Control {
        const char* role;
        const char* english;
        const char* description = nullptr;  // its English description, when it has one
    };
    const Control controls[] = {
        {"label", "Path and filename of .txt file"},
        {"label", "How often should the text appear?"},
        {"label", "Every"},
        {"label", "Minutes"},
        {"label", "How long should the text remain visible ?"},
        {"label", "Seconds"},
        {"label", "Choose another text editor ..."},
        {"text", "Path and filename of .txt file"},
        {"text", "Minutes", "How often should the text appear?"},
        {"text", "Seconds", "How long should the text remain visible ?"},
        {"text", "Text editor", "Choose another text editor ..."},
        {"check box", "Read file in sequence"},
        {"check box", "Turn off beep"},
        {"push button", "Browse for the .txt file"},
        {"push button", "Browse for the text editor"},
        {"push button", "OK", "Save the options and close"},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(std::string(control.role) + " " + control.english);
        const QString name = Expected("Options", control.english);
        const QJsonObject node = Find(options, control.role, name);
        if (node.isEmpty()) {
            ADD_FAILURE() << "no " << control.role << " named " << name.toStdString();
            continue;
        }
        EXPECT_TRUE(Showing(node));
        if (control.description != nullptr) {
            EXPECT_EQ(node.value("description").toString().toStdString(),
                      Expected("Options", control.description).toStdString());
        }
        // "OK" is "OK" in German too; every other text reads differently from the English.
        if (name != QLatin1String(control.english)) {
            EXPECT_TRUE(Find(options, control.role, control.english).isEmpty());
        }
    }
    if (HasFailure())
        std::cout << "Options on the bus: " << QJsonDocument(options).toJson().toStdString();
    // Nothing the keyboard reaches is left without a name.
    for (const QJsonObject& node : Descendants(options)) {
        if (node.value("states").toArray().contains(QStringLiteral("focusable"))) {
            EXPECT_FALSE(node.value("name").toString().isEmpty())
                << node.value("role").toString().toStdString();
        }
    }

    // Escape closes Options, which leaves the bus's tree; Exit in the menu ends the program.
    const std::string dialog = WaitForOtherWindow(*parlio, [](int) { return true; });
    ASSERT_FALSE(dialog.empty());
    x.Sh("xdotool windowactivate --sync " + dialog + " key Escape");
    EXPECT_TRUE(WaitUntil([&] {
        return Find(bus.Windows(parlio->pid()), "dialog", optionsName).isEmpty();
    })) << "Options closes";
    const std::string again = user.OpenMenu(*parlio, m_main);
    ASSERT_FALSE(again.empty()) << "the menu opens again";
    Hover(again, kExitTop);
    x.Sh("xdotool click 1");
    EXPECT_EQ(parlio->Wait(20000), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageE2E,
                         ::testing::Values(Language{"de", "de_DE.UTF-8"},
                                           Language{"ru", "ru_RU.UTF-8"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

}  // namespace
}  // namespace parlio::e2e
