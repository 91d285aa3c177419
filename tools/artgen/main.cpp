// Draws every picture of Parlio's skin into a folder (normally res/), each at 1x and at 2x
// (NAME.png and NAME@2x.png, which Qt picks by the screen's device pixel ratio): the parchment of
// the main window, the corner button in its three states, the plain-mode button, the OK buttons,
// the About and Options panels and the drawn menu's icon strip; then the program icon in seven
// sizes and as an SVG file.
//
// Everything is drawn from code with fixed random seeds, so running it twice gives the same
// files. Each picture lives in its own file; this one is the list of what is written where.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <functional>

#include "backgrounds.h"
#include "buttons.h"
#include "menu_icons.h"
#include "program_icon.h"

namespace {

using namespace artgen;

struct Picture {
    const char* name;
    std::function<QImage(int scale)> draw;
};

const Picture kSkin[] = {
    {"IDB_MAIN_BACKGROUND", [](int s) { return mainBackground(Gem::Up, s); }},
    {"ABOUTU", [](int s) { return menuButtonFace(Gem::Up, s); }},
    {"ABOUTD", [](int s) { return menuButtonFace(Gem::Down, s); }},
    {"ABOUTF", [](int s) { return menuButtonFace(Gem::Focus, s); }},
    {"ABOUT95U", plainMenuButton},
    {"OKU", [](int s) { return okButton(OkMark::Cross, s); }},
    {"OPTOKU", [](int s) { return okButton(OkMark::Tick, s); }},
    {"IDB_ABOUT_BACKGROUND", aboutBackground},
    {"IDB_OPTIONS_BACKGROUND", optionsBackground},
    {"IDB_MENU_ICONS", menuIcons},
};

// The program icon's sizes, each its own file: the desktop picks the size it needs.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

bool save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res");
    QDir().mkpath(dir);

    bool ok = true;
    for (const Picture& picture : kSkin) {
        const QString name = QString::fromLatin1(picture.name);
        ok &= save(picture.draw(1), dir + "/" + name + ".png");
        ok &= save(picture.draw(2), dir + "/" + name + "@2x.png");
    }
    for (int size : kIconSizes)
        ok &= save(programIcon(size), dir + QStringLiteral("/parlio-%1.png").arg(size));
    if (!writeProgramIconSvg(dir + "/parlio.svg")) {
        QTextStream(stderr) << "cannot write " << dir << "/parlio.svg\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
