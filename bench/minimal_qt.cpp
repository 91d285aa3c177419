// The smallest program with the same kind of window as Parlio: one frameless dialog with a
// bitmap background and a text, and a tray icon. Nothing else runs, so its start-up time and
// peak memory are what Qt itself costs on this desktop.

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

// The program's background when it is built in; else one drawn at the same size.
QPixmap Background() {
    QPixmap pixmap(QStringLiteral(":/IDB_MAIN_BACKGROUND"));
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(369, 302);
    pixmap.fill(QColor(0xF0, 0xE8, 0xD0));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x60, 0x40));
    painter.drawRect(pixmap.rect().adjusted(4, 4, -5, -5));
    return pixmap;
}

QIcon TrayIcon() {
    QPixmap pixmap(QStringLiteral(":/parlio-32"));
    if (pixmap.isNull()) {
        pixmap = QPixmap(32, 32);
        pixmap.fill(QColor(0x40, 0x60, 0x80));
    }
    return QIcon(pixmap);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QDialog dialog(nullptr, Qt::FramelessWindowHint);
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    const QPixmap background = Background();
    dialog.setFixedSize(background.size());
    QPalette palette = dialog.palette();
    palette.setBrush(QPalette::Window, background);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);

    QLabel label(QStringLiteral("A quotation of about the usual length.\t- Author"), &dialog);
    label.setWordWrap(true);
    label.setGeometry(20, 40, background.width() - 40, 120);

    QSystemTrayIcon tray(TrayIcon());
    tray.setToolTip(QStringLiteral("Minimal"));
    tray.show();

    dialog.show();
    return app.exec();
}
