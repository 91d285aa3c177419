// Opens the main menu at the screen point given on the command line and prints where it opened
// ("open X Y W H", once the window is on the screen) and then what was chosen ("result N").
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/main_menu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s X Y [STRIP]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const QString strip = argc > 3 ? QString::fromLocal8Bit(argv[3]) : ":/IDB_MENU_ICONS";

    parlio::CFpmMenu menu;
    parlio::SetMainMenuColours(menu);
    menu.Init(strip);
    parlio::AddMainMenuItems(menu);

    QTimer announce;
    QObject::connect(&announce, &QTimer::timeout, [&] {
        QWidget* w = menu.window();
        if (w && w->windowHandle() && w->windowHandle()->isExposed()) {
            announce.stop();
            const QRect r = w->geometry();
            std::printf("open %d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
            std::fflush(stdout);
        }
    });
    announce.start(20);

    const int result = menu.Track(x, y);
    std::printf("result %d\n", result);
    std::fflush(stdout);
    return 0;
}
