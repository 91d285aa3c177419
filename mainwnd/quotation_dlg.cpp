#include "mainwnd/quotation_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

#include "dialogs/about_dlg.h"
#include "dialogs/options_dlg.h"
#include "engine/quotation_file.h"
#include "fpmmenu/show_main_menu.h"
#include "i18n/translations.h"
#include "mainwnd/identifiers.h"
#include "mainwnd/pause.h"
#include "mainwnd/quotation_face.h"
#include "platform/command_words.h"
#include "platform/platform_choice.h"
#include "platform/posix_file.h"
#include "platform/program_data.h"
#include "platform/qt_tray_icon.h"

namespace parlio {
namespace {

QString Local(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

QIcon ProgramIcon() {
    QIcon icon;
    // The larger sizes serve screens of a higher device pixel ratio.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/parlio-%1").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text,
                    QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void OpenWithDesktop(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

CQuotationDlg::CQuotationDlg(QuotationServices services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_services(std::move(services)),
      m_engine(m_services.clock, m_services.profile, m_services.openFile),
      m_skin(QStringLiteral("IDB_MAIN_BACKGROUND"), m_services.images),
      m_timers([this](int id) { OnTimer(id); }),
      m_hIcon(ProgramIcon()),
      m_tray(std::make_unique<QtTrayIcon>(m_hIcon, Text(kTrayTip), &m_trayMenu,
                                          [this] {
                                              // Restore once the notification has returned.
                                              QMetaObject::invokeMethod(
                                                  this, [this] { OnRestore(); },
                                                  Qt::QueuedConnection);
                                          })),
      m_cycle(m_settings, m_timers, m_services.tone, *m_tray, *this, *this),
      m_fullscreenWait(m_services.fullscreen ? *m_services.fullscreen : m_noFullscreen, [this] {
          // The held appearance comes once the watcher has finished reporting.
          QMetaObject::invokeMethod(
              this, [this] { m_cycle.OnTimer(IDT_CLOCK); }, Qt::QueuedConnection);
      }) {
    int position = 0;
    LoadSettings(m_services.profile, m_services.defaultQuotationFile, m_settings, position);
    m_engine.chooser().setPosition(position);

    // The window's size and its controls come from dialog units of its font.
    const DialogBaseUnits base = DialogBaseUnitsOf(QFont(Text(kMainFontFace), kMainFontPoints));
    setFixedSize(DialogSize(base, kMainWidthDu, kMainHeightDu));
    m_quoteText = CreateTransparentStatic(QString(), this);
    m_quoteText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_quoteText->setGeometry(
        DialogRect(base, kQuoteTextDu.x, kQuoteTextDu.y, kQuoteTextDu.width, kQuoteTextDu.height));
    m_btnMenu = new BitmapButton(Text(kMenuButtonCaption), this);
    m_btnMenu->setGeometry(DialogRect(base, kMenuButtonDu.x, kMenuButtonDu.y, kMenuButtonDu.width,
                                      kMenuButtonDu.height));
    m_btnMenu->setFocusPolicy(Qt::StrongFocus);
    connect(m_btnMenu, &QAbstractButton::clicked, this, [this] { OnMenuButton(); });
    m_menu.SetOwner(this);

    // The accelerators act only while this window has the keyboard, not while a dialog, a
    // message box or the drawn menu has it.
    auto accelerator = [this](QKeySequence keys, void (CQuotationDlg::*handler)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    accelerator(QKeySequence(Qt::CTRL | Qt::Key_A), &CQuotationDlg::OnAnotherOne);
    accelerator(QKeySequence(Qt::CTRL | Qt::Key_C), &CQuotationDlg::OnCopyQuote);
    accelerator(QKeySequence(Qt::Key_F1), &CQuotationDlg::OnHelpContents);

    m_trayMenu.addAction(Translated("TrayMenu", kTrayRestore), this, [this] { OnRestore(); });
    // Restore, Pause for an Hour (Resume while paused), Start at Login, Exit, then About.
    m_pauseAction = m_trayMenu.addAction(Translated("TrayMenu", kTrayPause), this,
                                         [this] { OnPauseOrResume(); });
    if (m_services.autostart != nullptr) {
        m_startAtLoginAction = m_trayMenu.addAction(Translated("TrayMenu", kTrayStartAtLogin));
        m_startAtLoginAction->setCheckable(true);
        connect(m_startAtLoginAction, &QAction::triggered, this, &CQuotationDlg::OnStartAtLogin);
    }
    m_trayMenu.addAction(Translated("TrayMenu", kTrayExit), this, [this] { OnTrayExit(); });
    m_trayMenu.addSeparator();
    m_trayMenu.addAction(Translated("TrayMenu", kTrayAbout), this, [this] { OnAboutBox(); });
    // The check mark shows the autostart entry as it is now, whoever changed it.
    connect(&m_trayMenu, &QMenu::aboutToShow, this, [this] {
        if (m_startAtLoginAction != nullptr)
            m_startAtLoginAction->setChecked(m_services.autostart->IsEnabled());
    });
    // The tray icon's tip tells when the next quotation comes, or until when it is paused.
    m_cycle.SetNextListener([this](const NextEvent& next) {
        const QTime at = QDateTime::currentDateTime().addMSecs(next.inMs).time();
        const QString time = QLocale().toString(at, QLocale::ShortFormat);
        m_tray->SetToolTip(Translated("TrayMenu", TrayTipPattern(next.kind)).arg(time));
    });
}

void CQuotationDlg::OnPauseOrResume() {
    if (m_cycle.paused())
        m_cycle.OnResume();
    else
        m_cycle.OnPause();
    m_pauseAction->setText(Translated("TrayMenu", m_cycle.paused() ? kTrayResume : kTrayPause));
}

void CQuotationDlg::OnStartAtLogin(bool checked) {
    std::string error;
    if (!m_services.autostart->SetEnabled(checked, error))
        Message(
            Text(kAppName),
            Translated("MainWindow", kStartAtLoginFailed) + QStringLiteral("\n\n") + Local(error),
            QMessageBox::Warning);
    m_startAtLoginAction->setChecked(m_services.autostart->IsEnabled());
}

QString CQuotationDlg::trayToolTip() const {
    return m_tray->toolTip();
}

CQuotationDlg::~CQuotationDlg() = default;

void CQuotationDlg::OnInitDialog() {
    // A hide that waited for the tray menu happens once the chosen item has run, unless that
    // item showed the window again or opened a dialog (which restarts the timers when it ends).
    connect(&m_trayMenu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::exchange(m_hideAfterTrayMenu, false) && !m_ended &&
                    QApplication::activeModalWidget() == nullptr)
                    Hide();
            },
            Qt::QueuedConnection);
    });
    setWindowTitle(Text(kAppName));
    if (m_skin.ApplyFitTest(this))
        m_btnMenu->setText(Text(kPlainMenuButtonCaption));
    setWindowIcon(m_hIcon);
    m_cycle.StartClock();
    if (!IsRegularFile(m_settings.FilePath)) {
        Message(Text(kAppName), Translated("MainWindow", kNoFileMessage));
        OnOptions();
    }
    CreateQuotationFonts();
    DisplayQuotation();
    m_btnMenu->AutoLoad(m_services.images);
    m_btnMenu->setToolTip(Translated("MainWindow", kMenuButtonTip));
    // A screen reader says what the button does, not the caption that names its images.
    m_btnMenu->setAccessibleName(QCoreApplication::translate("MainWindow", "Menu"));
    m_btnMenu->setAccessibleDescription(Translated("MainWindow", kMenuButtonTip));
    m_cycle.StartFirstRemain();
}

void CQuotationDlg::CreateQuotationFonts() {
    // The sizes are the font rule's; the face is one that has every letter of the text.
    m_fontLarge = QuotationFace(kLargeQuotationFont.cellHeight);
    m_fontSmall = QuotationFace(kSmallQuotationFont.cellHeight);
    m_quoteText->setFont(m_fontLarge);
}

bool CQuotationDlg::DisplayQuotation() {
    const DisplayOutcome outcome =
        m_engine.DisplayQuotation(m_settings.FilePath, m_settings.ReadSequential != 0);
    if (outcome.firstCount)
        m_rectQuotationText = m_quoteText->geometry();
    switch (outcome.status) {
        case DisplayOutcome::Status::NotFound:
            Message(Text(kAppName), Translated("MainWindow", kNoFileMessage));
            return false;
        case DisplayOutcome::Status::Empty:
            Message(Text(kAppName), Translated("MainWindow", kEmptyFileMessage));
            return false;
        case DisplayOutcome::Status::TooLarge:
            Message(Text(kAppName), Translated("MainWindow", kTooLargeFileMessage));
            return false;
        case DisplayOutcome::Status::Shown:
            break;
    }
    // Only the top edge moves down; the bottom stays where the layout put it.
    const QRect& r = m_rectQuotationText;
    const QRect area(r.left(), r.top() + outcome.offset, r.width(), r.height() - outcome.offset);
    m_strQuotation = outcome.text;
    const QString text = Local(m_strQuotation);
    // A text too long for the area in the font its length chose is shown smaller, never cut.
    m_quoteText->setFont(
        QuotationFaceThatFits(outcome.font == QuotationFont::Large ? m_fontLarge : m_fontSmall,
                              DescribeFont(outcome.font).cellHeight, text, area.size()));
    m_quoteText->setGeometry(area);
    m_quoteText->raise();
    m_quoteText->show();
    m_quoteText->setText(text);
    update();
    return true;
}

void CQuotationDlg::OnCopyQuote() {
    QGuiApplication::clipboard()->setText(Local(m_strQuotation));
}

void CQuotationDlg::OnEditFile() {
    m_cycle.KillBoth();
    // The editor setting is split into words by the usual quoting rules; the file path is one
    // more argument, whatever it holds. Nothing goes through a shell.
    // An empty setting gives an empty program name, which the starter reports as not found.
    // Both reach the editor with the bytes they have in the settings.
    std::vector<std::string> args = SplitCommandWords(m_settings.TextEditor);
    const std::string program = args.empty() ? std::string() : args.front();
    if (!args.empty())
        args.erase(args.begin());
    args.push_back(m_settings.FilePath);
    const bool wait = m_settings.TextEditor.find("Notepad") != std::string::npos;
    std::string error;
    const bool started = m_services.processes.Start(program, args, wait, error);
    if (!started) {
        Message(Translated("MainWindow", kEditFileCaption), Local(error), QMessageBox::Information);
    } else if (!wait) {
        Message(Translated("MainWindow", kEditFileCaption),
                Translated("MainWindow", kEditDoneMessage));
    }
    m_cycle.StartBoth();
    DisplayQuotation();
    m_engine.ForgetCount();
}

void CQuotationDlg::OnHelpContents() {
    m_cycle.KillBoth();
    // The help lies with the program's other data: share/parlio, or beside it in a build folder;
    // the page in the user's language when there is one, else the English page.
    const QString path = Local(HelpPathFor(ProgramDataFolder(m_services.programPath),
                                           m_services.uiLanguage, IsRegularFile));
    m_services.openHelp(path);
    m_cycle.StartBoth();
}

void CQuotationDlg::OnOptions() {
    m_cycle.KillRemain();
    const std::string oldPath = m_settings.FilePath;
    COptionsDlg dialog(&m_settings, this);
    connect(&dialog, &SkinnedDialog::helpRequested, this, &CQuotationDlg::OnHelpContents);
    const int result = m_services.runDialog(dialog);
    if (result == QDialog::Accepted) {
        SaveOptions(m_services.profile, m_settings);
        m_timers.KillTimer(IDT_CLOCK);
        if (m_settings.FilePath != oldPath) {
            // The display right now still works with the old file's count and position.
            if (m_engine.quotationCount() != 0)
                DisplayQuotation();
            m_engine.ForgetCount();
        }
        m_cycle.StartBoth();
    } else {
        m_cycle.StartRemain();
    }
}

void CQuotationDlg::OnHelpAbout() {
    m_cycle.KillBoth();
    CAboutDlg dialog(this);
    connect(&dialog, &SkinnedDialog::helpRequested, this, &CQuotationDlg::OnHelpContents);
    m_services.runDialog(dialog);
    m_cycle.StartBoth();
}

void CQuotationDlg::ShowMainMenu() {
    const QRect button(m_btnMenu->mapToGlobal(QPoint(0, 0)), m_btnMenu->size());
    switch (static_cast<MainMenuResult>(parlio::ShowMainMenu(m_menu, button))) {
        case MainMenuResult::AnotherOne:
            OnAnotherOne();
            // Chosen by the user in the window: it takes the keyboard, so Enter and Escape act.
            activateWindow();
            return;
        case MainMenuResult::Thanks:
            return OnThanks();
        case MainMenuResult::EditFile:
            return OnEditFile();
        case MainMenuResult::Exit:
            return OnExit();
        case MainMenuResult::CopyQuote:
            return OnCopyQuote();
        case MainMenuResult::Options:
            return OnOptions();
        case MainMenuResult::HelpContents:
            return OnHelpContents();
        case MainMenuResult::HelpAbout:
            return OnHelpAbout();
        case MainMenuResult::None:
            return;
    }
}

void CQuotationDlg::OnTimer(int id) {
    // An appearance waits while the user's window is full screen; it comes when that ends.
    if (id == IDT_CLOCK && m_fullscreenWait.Hold())
        return;
    m_cycle.OnTimer(id);
}

void CQuotationDlg::OnSecondStart() {
    if (!isVisible() || isMinimized()) {
        // With a tray the icon brings the window back; without one a second start is the way.
        if (m_tray->IsAvailable())
            return;
        OnRestore();
    }
    ShowRestored(true);
}

void CQuotationDlg::ShowRestored(bool foreground) {
    m_hideAfterTrayMenu = false;
    // A timed appearance comes above the other windows but leaves the keyboard where the user
    // types; one the user asked for takes it.
    setAttribute(Qt::WA_ShowWithoutActivating, !foreground);
    // The attribute reaches an already made native window only through this property.
    if (QWindow* handle = windowHandle())
        handle->setProperty("_q_showWithoutActivating", !foreground);
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    if (foreground)
        activateWindow();
}

void CQuotationDlg::Hide() {
    // Hiding the active window deactivates the program, and Qt then closes the open tray menu
    // under the user's pointer: a hide that falls due while that menu is open waits until it
    // has closed.
    if (m_trayMenu.isVisible()) {
        m_hideAfterTrayMenu = true;
        return;
    }
    // Without a notification area the window is minimised, so that it can still be reached; on
    // Wayland the program could never bring a minimised window back, so it hides there too.
    if (m_tray->IsAvailable() || !CanUnminimise(QGuiApplication::platformName().toStdString())) {
        hide();
    } else {
        showMinimized();
    }
}

void CQuotationDlg::EndRun() {
    m_ended = true;
    hide();
    emit finished();
}

void CQuotationDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_skin.Paint(painter, size());
}

void CQuotationDlg::mousePressEvent(QMouseEvent* event) {
    if (!m_drag.Press(event))
        QWidget::mousePressEvent(event);
}

void CQuotationDlg::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.Move(this, event))
        QWidget::mouseMoveEvent(event);
}

void CQuotationDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_drag.Release(event))
        QWidget::mouseReleaseEvent(event);
}

void CQuotationDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            return;  // never closes the window
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                return OnThanks();
            }
            break;
    }
    QWidget::keyPressEvent(event);
}

void CQuotationDlg::closeEvent(QCloseEvent* event) {
    // A close request from the window system ends the program as Exit does.
    if (!m_ended)
        OnExit();
    event->accept();
}

void CQuotationDlg::Message(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    m_services.message(this, caption, text, icon);
}

QString CQuotationDlg::ProgramFolder() const {
    const std::string& path = m_services.programPath;
    return Local(path.substr(0, path.rfind('/') + 1));
}

}  // namespace parlio
