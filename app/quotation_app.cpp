#include "app/quotation_app.h"

#include <QScreen>
#include <cstdlib>

#include "app/single_instance.h"
#include "platform/autostart.h"
#include "app/ui_language.h"
#include "dialogs/skin.h"
#include "engine/quotation_engine.h"
#include "i18n/translations.h"
#include "mainwnd/quotation_dlg.h"
#include "platform/ini_profile_store.h"
#include "platform/posix_file.h"
#include "platform/pulse_tone.h"
#include "platform/qt_process_starter.h"
#include "platform/tick_clock.h"

namespace parlio {

CQuotationApp::CQuotationApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kAppName.data(), kAppName.size()));
    setQuitOnLastWindowClosed(false);
    // The program's texts, and Qt's own buttons and dialogs, in the user's language.
    InstallTranslations(*this, ChooseUiLanguage(LocaleEnvironmentOfProcess()));
}

int CQuotationApp::InitInstance() {
    SingleInstance instance(SingleInstance::DefaultName());
    if (!instance.Acquire())
        return 0;

    InstallFontSubstitutions();
    IniProfileStore profile(DefaultProfilePath());
    MonotonicTickClock clock;
    PulseTone tone;
    QtProcessStarter processes;
    XdgAutostart autostart(AutostartFolder([](const char* name) { return std::getenv(name); }),
                           OwnProgramPath());
    CQuotationDlg window(QuotationServices{.profile = profile,
                                           .clock = clock,
                                           .tone = tone,
                                           .processes = processes,
                                           .programPath = OwnProgramPath(),
                                           .openFile = OpenRegularFile,
                                           .autostart = &autostart});
    // The running copy comes forward only when its window is visible.
    connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        if (window.isVisible()) {
            window.raise();
            window.activateWindow();
        }
    });
    connect(&window, &CQuotationDlg::finished, this, &QApplication::quit, Qt::QueuedConnection);

    window.OnInitDialog();
    // Placed once before the first showing, centred in the work area; hiding keeps the place.
    const QRect area = primaryScreen()->availableGeometry();
    window.move(area.center() - window.rect().center());
    window.show();
    window.activateWindow();
    return exec();
}

}  // namespace parlio
