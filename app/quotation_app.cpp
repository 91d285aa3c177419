#include "app/quotation_app.h"

#include <QScreen>
#include <cstdlib>
#include <memory>

#include "app/single_instance.h"
#include "app/ui_language.h"
#include "app/user_quotation_copy.h"
#include "dialogs/skin.h"
#include "engine/quotation_engine.h"
#include "i18n/translations.h"
#include "mainwnd/quotation_dlg.h"
#include "platform/autostart.h"
#include "platform/fullscreen_watcher.h"
#include "platform/ini_profile_store.h"
#include "platform/platform_choice.h"
#include "platform/posix_file.h"
#include "platform/posix_process_starter.h"
#include "platform/pulse_tone.h"
#include "platform/tick_clock.h"
#include "platform/x11_fullscreen_watcher.h"

namespace parlio {
namespace {

bool g_platformChosen = false;

// Picks the window system before Qt starts (see ApplyQtPlatformChoice).
int& WithQtPlatformChosen(int& argc) {
    g_platformChosen = ApplyQtPlatformChoice();
    return argc;
}

}  // namespace

CQuotationApp::CQuotationApp(int& argc, char** argv)
    : QApplication(WithQtPlatformChosen(argc), argv) {
    // The choice was the program's own: the editor and the help viewer it starts make their own.
    if (g_platformChosen)
        qunsetenv("QT_QPA_PLATFORM");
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
    PosixProcessStarter processes;
    // Only X tells which window is full screen; elsewhere an appearance never waits.
    std::unique_ptr<FullscreenWatcher> fullscreen;
    if (platformName() == QLatin1String("xcb"))
        fullscreen = std::make_unique<X11FullscreenWatcher>();
    else
        fullscreen = std::make_unique<NoFullscreenWatcher>();
    const std::string programPath = OwnProgramPath();
    XdgAutostart autostart(AutostartFolder([](const char* name) { return std::getenv(name); }),
                           programPath);
    CQuotationDlg window(QuotationServices{.profile = profile,
                                           .clock = clock,
                                           .tone = tone,
                                           .processes = processes,
                                           .programPath = programPath,
                                           .defaultQuotationFile = UserCopyMaker(programPath),
                                           .openFile = OpenRegularFile,
                                           .autostart = &autostart,
                                           .fullscreen = fullscreen.get()});
    // The running copy comes forward when its window is visible, and where no tray holds it, is
    // restored first.
    connect(&instance, &SingleInstance::activationRequested, &window,
            [&window] { window.OnSecondStart(); });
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
