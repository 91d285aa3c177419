// Shows one dialog with the images of a folder, to look at it on a real display:
//   dialogs_preview <folder of PNG images> options|options-message|about
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "dialogs/about_dlg.h"
#include "dialogs/options_dlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exactly two arguments after the program name are required. Anything else prints the usage
    // line and exits with status 2 before any window is built.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <image folder> options|options-message|about\n", argv[0]);
        return 2;
    }
    parlio::InstallFontSubstitutions();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Each image the dialogs ask for by name is read from the folder as that name plus ".png". A
    // file that is not there gives a null pixmap.
    const parlio::ImageLookup lookup = [folder](const QString& name) {
        return QPixmap(folder.filePath(name + ".png"));
    };
    const QString which = QString::fromLocal8Bit(argv[2]);
    // Any second argument other than "about" opens the options dialog, so an unknown word behaves
    // like "options".
    if (which == "about") {
        parlio::CAboutDlg dialog(nullptr, lookup);
        return dialog.exec();
    }
    parlio::QuotationSettings settings;
    settings.ClockInterval = 1200000;
    settings.RemainMaximizedInterval = 45000;
    settings.ReadSequential = 1;
    settings.FilePath = "/usr/lib/parlio/Parlios.txt";
    settings.TextEditor = "xdg-open";
    parlio::COptionsDlg dialog(&settings, nullptr, lookup);
    if (which == "options-message") {
        // Half a second after the dialog's loop starts, the minutes box is set to 0 and OK is run.
        // Zero is outside the 1 to 120 range, so the dialog's refusal message shows on the real
        // display.
        QTimer::singleShot(500, &dialog, [&dialog] {
            dialog.findChild<QLineEdit*>("IDC_EVERY_MINUTES")->setText("0");
            dialog.OnOptionsOk();
        });
    }
    return dialog.exec();
}
