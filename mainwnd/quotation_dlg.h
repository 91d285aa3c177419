#pragma once

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/settings.h"
#include "app/ui_language.h"
#include "dialogs/bitmap_button.h"
#include "dialogs/skin.h"
#include "engine/quotation_engine.h"
#include "fpmmenu/fpm_menu.h"
#include "mainwnd/display_cycle.h"
#include "mainwnd/fullscreen_wait.h"
#include "platform/autostart.h"
#include "platform/desktop_services.h"
#include "platform/profile_store.h"
#include "platform/qt_timers.h"
#include "platform/tick_clock.h"

namespace parlio {

class QtTrayIcon;

// Shows a modal message owned by a window: caption, text, icon, one OK button.
using MessagePresenter = std::function<void(QWidget* owner, const QString& caption,
                                            const QString& text, QMessageBox::Icon icon)>;
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text,
                    QMessageBox::Icon icon);

// Opens a file with the desktop's viewer for it.
void OpenWithDesktop(const QString& path);

// Runs a modal dialog and returns its result.
using DialogRunner = std::function<int(QDialog& dialog)>;
inline int RunModal(QDialog& dialog) {
    return dialog.exec();
}

// What the main window needs from outside, so that tests can hand it fakes.
struct QuotationServices {
    ProfileStore& profile;
    const TickClock& clock;
    Tone& tone;
    ProcessStarter& processes;
    std::string programPath;  // the running program; its data are in ../share/parlio from it
    // The quotation file of a start whose settings name none (the user's own copy, made from
    // the sample on the way); the bare file name when not given.
    DefaultQuotationFile defaultQuotationFile = {};
    QuotationFileOpener openFile;
    MessagePresenter message = ShowMessageBox;
    std::function<void(const QString& path)> openHelp = OpenWithDesktop;
    ImageLookup images = ResourceImage;
    DialogRunner runDialog = RunModal;
    // The entry that starts the program at login, behind the tray's check item; none: no item.
    Autostart* autostart = nullptr;
    // Tells when the active window is full screen; none: never.
    FullscreenWatcher* fullscreen = nullptr;
    // The language of the program's texts ("de", "fr", "es", "ru", or "en"): the help opens in it.
    std::string uiLanguage = std::string(ChooseUiLanguage(LocaleEnvironmentOfProcess()));
};

// The main quotation window: a captionless parchment with one quotation and the menu button in
// its top-right corner. It lives as long as the program and is hidden and shown by the display
// cycle.
class CQuotationDlg : public QWidget, public QuotationWindow, private MenuState {
    Q_OBJECT

  public:
    // Loads the settings.
    explicit CQuotationDlg(QuotationServices services);
    ~CQuotationDlg() override;

    // Everything before the first showing: skin, timers, fonts, the first quotation.
    void OnInitDialog();

    bool DisplayQuotation() override;
    void OnOptions() override;
    void OnThanks() { m_cycle.OnThanks(); }
    void OnAnotherOne() { m_cycle.OnAnotherOne(); }
    void OnRestore() { m_cycle.OnRestore(); }
    void OnExit() { m_cycle.OnExit(); }
    void OnTrayExit() { m_cycle.OnExit(); }
    void OnTimer(int id);
    // Another copy was started: the window comes forward, restored first where no tray holds it.
    void OnSecondStart();
    void OnCopyQuote();
    void OnEditFile();
    void OnHelpContents();
    void OnHelpAbout();
    void OnAboutBox() { OnHelpAbout(); }
    void OnMenuButton() { ShowMainMenu(); }
    void ShowMainMenu();

    // For the owner and for tests.
    QuotationSettings& settings() { return m_settings; }
    QuotationEngine& engine() { return m_engine; }
    const std::string& quotation() const { return m_strQuotation; }
    const Skin& skin() const { return m_skin; }
    QLabel* quoteText() const { return m_quoteText; }
    BitmapButton* menuButton() const { return m_btnMenu; }
    CFpmMenu& menu() { return m_menu; }
    const DisplayCycle& cycle() const { return m_cycle; }
    const QtTimers& timers() const { return m_timers; }
    const FullscreenWait& fullscreenWait() const { return m_fullscreenWait; }
    QMenu* trayMenu() { return &m_trayMenu; }
    QString trayToolTip() const;

    // The tray menu's "Pause for an Hour" or "Resume", and its "Start at Login" check item.
    void OnPauseOrResume();
    void OnStartAtLogin(bool checked);

  signals:
    // The program's run is over.
    void finished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // QuotationWindow
    void ShowRestored(bool foreground) override;
    void Hide() override;
    void EndRun() override;
    // MenuState
    bool IsOpen() const override { return m_menu.state() != 0; }

    void CreateQuotationFonts();
    void Message(const QString& caption, const QString& text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);
    QString ProgramFolder() const;

    QuotationServices m_services;
    QuotationSettings m_settings;
    QuotationEngine m_engine;
    std::string m_strQuotation;  // the shaped text on display
    Skin m_skin;
    BackgroundDrag m_drag;  // moves the window by its parchment and its text
    BitmapButton* m_btnMenu = nullptr;
    QLabel* m_quoteText = nullptr;
    QRect m_rectQuotationText;  // the text area as laid out, taken at the first count
    QFont m_fontLarge;
    QFont m_fontSmall;
    CFpmMenu m_menu;
    QMenu m_trayMenu;
    QAction* m_pauseAction = nullptr;
    QAction* m_startAtLoginAction = nullptr;
    QtTimers m_timers;
    QIcon m_hIcon;  // the program's icon, for the window and the tray
    std::unique_ptr<QtTrayIcon> m_tray;
    DisplayCycle m_cycle;
    NoFullscreenWatcher m_noFullscreen;
    FullscreenWait m_fullscreenWait;
    bool m_ended = false;
    bool m_hideAfterTrayMenu = false;  // a hide fell due while the tray menu was open
};

}  // namespace parlio
