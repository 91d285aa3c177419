/*
 * Edits the quotation settings on a skinned dialog. The constructor copies the settings into
 * m_data, builds the controls and fills them from m_data with UpdateData(false). On OK,
 * UpdateData(true) reads the controls as locale bytes into an OptionsScreen, and ReadOptionsScreen
 * checks it against m_data; a failure shows a translated message and selects the failing box,
 * while success writes m_data back to the settings and accepts. The browse buttons change m_data
 * directly and then refill every control. File choosing and warnings go through the m_chooseFile
 * and m_showMessage members, which default to ChooseFileWithDialog and ShowWarning.
 */
#include "dialogs/options_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "i18n/translations.h"

namespace parlio {

namespace {

// A check box that the user toggles between checked and unchecked only. It shows the third
// state when it is given one, and leaves it on the first click.
class AutoCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    // The state is read before tristate is dropped: PartiallyChecked and Unchecked both become
    // Checked, and Checked becomes Unchecked. Once tristate is off, later clicks never reach the
    // third state again.
    void nextCheckState() override {
        const bool wasChecked = checkState() == Qt::Checked;
        setTristate(false);
        setCheckState(wasChecked ? Qt::Unchecked : Qt::Checked);
    }

    // The whole rectangle the layout gives the box toggles it, also right of its text, so that
    // no part of it is a dead spot that drags the dialog instead.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Runs a modal open dialog in AnyFile mode, so a name that does not exist yet can be chosen.
// Returns nullopt on cancel or an empty selection, else the first selected path.
std::optional<QString> ChooseFileWithDialog(QWidget* parent,
                                            const COptionsDlg::FileRequest& request) {
    QFileDialog dialog(parent, QString(), QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty()) {
        dialog.selectFile(request.initialName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// The title is built from kAppName with its explicit size, since a string_view need not end in a
// zero byte.
void ShowWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppName.data(), kAppName.size()), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

// These two convert between QString and bytes in the locale's 8-bit encoding; FromLocal passes the
// size, so embedded zero bytes are kept.
std::string ToLocal(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

QString FromLocal(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// The message of a failed field in the user's language; the bounds of a range message come
// from the field that failed.
QString FailureMessage(const OptionsFailure& failure) {
    // Only a message equal to RangeMessage(low, high) for the failing field's own bounds is
    // replaced. For an EveryMinutes failure, the message must match RangeMessage(kMinEveryMinutes,
    // kMaxEveryMinutes) to come out as the translated "between %1 and %2" text with those numbers.
    const auto range = [&failure](std::int32_t low, std::int32_t high) -> std::optional<QString> {
        if (failure.message != RangeMessage(low, high)) {
            return std::nullopt;
        }
        return QCoreApplication::translate("Options", "Please enter an integer between %1 and %2.")
            .arg(low)
            .arg(high);
    };
    // The two fixed messages are matched by value before the field is looked at, so they are
    // translated whichever field failed.
    if (failure.message == kNotAnIntegerMessage) {
        return Translated("Options", kNotAnIntegerMessage);
    }
    if (failure.message == kPathTooLongMessage) {
        return Translated("Options", kPathTooLongMessage);
    }
    std::optional<QString> text;
    if (failure.field == OptionsField::EveryMinutes) {
        text = range(kMinEveryMinutes, kMaxEveryMinutes);
    } else if (failure.field == OptionsField::VisibleSeconds) {
        text = range(kMinVisibleSeconds, kMaxVisibleSeconds);
    }
    // A message that matches none of the cases is shown as it stands, read as UTF-8.
    return text ? *text : QString::fromStdString(failure.message);
}

// The bytes of a path box: the stored bytes while the box still shows them unchanged (a name
// that is not valid text in the locale shows with replacement marks, and must not come back
// as them), else what the user typed, in the locale's encoding.
std::string PathBytes(const QLineEdit* box, const std::string& stored) {
    const QString text = box->text();
    // For example, stored bytes that are not valid in the locale come back from FromLocal with
    // replacement marks. While the box still shows exactly that text, the original bytes are
    // returned untouched rather than re-encoding the marks.
    return text == FromLocal(stored) ? stored : ToLocal(text);
}

// Unchecked breaks out of the switch and takes the final return.
CheckValue CheckValueOf(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return CheckValue::Checked;
        case Qt::PartiallyChecked:
            return CheckValue::Indeterminate;
        case Qt::Unchecked:
            break;
    }
    return CheckValue::Unchecked;
}

// Checked and Unchecked clear tristate first, so a box that once showed the third state again
// toggles between two states only.
void SetCheckValue(QCheckBox* box, CheckValue value) {
    switch (value) {
        case CheckValue::Checked:
            box->setTristate(false);
            box->setCheckState(Qt::Checked);
            break;
        case CheckValue::Indeterminate:
            box->setCheckState(Qt::PartiallyChecked);
            break;
        case CheckValue::Unchecked:
            box->setTristate(false);
            box->setCheckState(Qt::Unchecked);
            break;
    }
}

}  // namespace

// The OK button is created in CreateControls, so AutoLoad can only run after it and then resizes
// the button to its image. The controls are filled from m_data before the skin is applied, and the
// focus starts in the file path box.
COptionsDlg::COptionsDlg(QuotationSettings* settings, QWidget* parent, const ImageLookup& lookup)
    : SkinnedDialog(parent, QStringLiteral("IDB_OPTIONS_BACKGROUND"),
                    QFont(QStringLiteral("Verdana"), 8), QSize(150, 150), lookup),
      m_data(OptionsFromSettings(*settings)),
      m_pSettings(settings),
      m_chooseFile(ChooseFileWithDialog),
      m_showMessage(ShowWarning) {
    CreateControls();
    UpdateData(false);
    m_btnOK->AutoLoad(lookup);
    ApplySkinFitTest();
    m_editFilePath->setFocus();
}

void COptionsDlg::CreateControls() {
    // In the order of the tab stops; the labels sit among them where the layout put them.
    auto edit = [this](const char* name, QRect rect) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(rect);
        return box;
    };
    auto browse = [this](const char* name, QRect rect) {
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QLatin1String(name));
        // With auto-default off, focusing a "..." button does not make it the dialog's default
        // button; Enter is routed through OnEnterKey instead.
        button->setAutoDefault(false);
        button->setGeometry(rect);
        return button;
    };
    auto check = [this](const char* name, const QString& text, QRect rect) {
        // AutoCheckBox means a user's click never produces PartiallyChecked; only SetCheckValue
        // can show that state.
        auto* box = new AutoCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(rect);
        return box;
    };
    auto label = [this](const QString& text, QRect rect) {
        CreateTransparentStatic(text, this)->setGeometry(rect);
    };

    m_editFilePath = edit("IDC_FILE_PATH", UnitsRect(9, 18, 94, 13));
    m_btnBrowseFile = browse("IDC_BROWSE_FILE", UnitsRect(105, 18, 14, 13));
    m_editEveryMinutes = edit("IDC_EVERY_MINUTES", UnitsRect(33, 47, 19, 12));
    m_checkReadSequential = check("IDC_READ_SEQUENTIAL",
                                  QCoreApplication::translate("Options", "Read file in sequence"),
                                  UnitsRect(9, 91, 84, 12));
    label(QCoreApplication::translate("Options", "How long should the text remain visible ?"),
          UnitsRect(9, 65, 135, 10));
    label(QCoreApplication::translate("Options", "Every"), UnitsRect(9, 49, 19, 8));
    label(QCoreApplication::translate("Options", "Minutes"), UnitsRect(57, 49, 39, 8));
    label(QCoreApplication::translate("Options", "Path and filename of .txt file"),
          UnitsRect(9, 7, 110, 8));
    m_editEditorPath = edit("IDC_EDITOR_PATH", UnitsRect(9, 131, 94, 13));
    m_btnBrowseEditor = browse("IDC_BROWSE_EDITOR", UnitsRect(106, 131, 14, 13));
    label(QCoreApplication::translate("Options", "Choose another text editor ..."),
          UnitsRect(9, 119, 110, 8));
    label(QCoreApplication::translate("Options", "How often should the text appear?"),
          UnitsRect(9, 36, 114, 10));
    m_editVisibleSeconds = edit("IDC_VISIBLE_SECONDS", UnitsRect(9, 75, 19, 12));
    label(QCoreApplication::translate("Options", "Seconds"), UnitsRect(37, 78, 39, 8));
    m_checkTurnOffBeep =
        check("IDC_TURN_OFF_BEEP", QCoreApplication::translate("Options", "Turn off beep"),
              UnitsRect(9, 105, 59, 12));
    // The caption OPTOK is the stem that AutoLoad extends with U, D, F and X. The size set below
    // is replaced by the up image's size when that image is found.
    m_btnOK = new BitmapButton(QStringLiteral("OPTOK"), this);
    m_btnOK->setObjectName(QStringLiteral("IDC_OPTIONS_OK"));
    m_btnOK->setGeometry(UnitsRect(137, 3, 13, 14));

    // What a screen reader says of each control: the fields by their labels, the buttons by
    // what they do (the OK button's caption only names its images).
    setAccessibleName(QCoreApplication::translate("Options", "Options"));
    m_editFilePath->setAccessibleName(
        QCoreApplication::translate("Options", "Path and filename of .txt file"));
    m_btnBrowseFile->setAccessibleName(
        QCoreApplication::translate("Options", "Browse for the .txt file"));
    m_editEveryMinutes->setAccessibleName(QCoreApplication::translate("Options", "Minutes"));
    m_editEveryMinutes->setAccessibleDescription(
        QCoreApplication::translate("Options", "How often should the text appear?"));
    m_editVisibleSeconds->setAccessibleName(QCoreApplication::translate("Options", "Seconds"));
    m_editVisibleSeconds->setAccessibleDescription(
        QCoreApplication::translate("Options", "How long should the text remain visible ?"));
    m_editEditorPath->setAccessibleName(QCoreApplication::translate("Options", "Text editor"));
    m_editEditorPath->setAccessibleDescription(
        QCoreApplication::translate("Options", "Choose another text editor ..."));
    m_btnBrowseEditor->setAccessibleName(
        QCoreApplication::translate("Options", "Browse for the text editor"));
    m_btnOK->setAccessibleName(QCoreApplication::translate("Options", "OK"));
    m_btnOK->setAccessibleDescription(
        QCoreApplication::translate("Options", "Save the options and close"));

    connect(m_btnBrowseFile, &QPushButton::clicked, this, &COptionsDlg::OnBrowseFile);
    connect(m_btnBrowseEditor, &QPushButton::clicked, this, &COptionsDlg::OnBrowseEditor);
    connect(m_btnOK, &BitmapButton::clicked, this, &COptionsDlg::OnOptionsOk);
}

// Maps a failed field to the box that gets the focus. The two check box fields give nullptr, so
// their failures move no focus.
QLineEdit* COptionsDlg::EditOf(OptionsField field) const {
    switch (field) {
        case OptionsField::FilePath:
            return m_editFilePath;
        case OptionsField::EveryMinutes:
            return m_editEveryMinutes;
        case OptionsField::EditorPath:
            return m_editEditorPath;
        case OptionsField::VisibleSeconds:
            return m_editVisibleSeconds;
        case OptionsField::ReadSequential:
        case OptionsField::TurnOffBeep:
            break;
    }
    return nullptr;
}

// With false, the controls are written from m_data and the call always returns true. With true,
// the controls are read and checked, and false is returned on the first reported failure.
bool COptionsDlg::UpdateData(bool saveAndValidate) {
    if (!saveAndValidate) {
        m_editFilePath->setText(FromLocal(m_data.m_strFilePath));
        m_editEveryMinutes->setText(QString::number(m_data.m_nEveryMinutes));
        SetCheckValue(m_checkReadSequential, FlagToCheckBox(m_data.m_bReadSequential));
        m_editEditorPath->setText(FromLocal(m_data.m_strEditorPath));
        m_editVisibleSeconds->setText(QString::number(m_data.m_nVisibleSeconds));
        SetCheckValue(m_checkTurnOffBeep, FlagToCheckBox(m_data.m_bTurnOffBeep));
        return true;
    }
    const OptionsScreen screen{PathBytes(m_editFilePath, m_data.m_strFilePath),
                               ToLocal(m_editEveryMinutes->text()),
                               CheckValueOf(m_checkReadSequential),
                               PathBytes(m_editEditorPath, m_data.m_strEditorPath),
                               ToLocal(m_editVisibleSeconds->text()),
                               CheckValueOf(m_checkTurnOffBeep)};
    // The result is either a failure naming a field and a message, or nothing when the screen was
    // accepted.
    const std::optional<OptionsFailure> failure = ReadOptionsScreen(screen, m_data);
    if (!failure) {
        return true;
    }
    // The message is shown first; the failing box is then focused with its text selected, so the
    // next keystrokes replace the bad value.
    m_showMessage(this, FailureMessage(*failure));
    if (QLineEdit* box = EditOf(failure->field)) {
        box->setFocus();
        box->selectAll();
    }
    return false;
}

// The settings are written only after validation succeeds; on failure the dialog stays open with
// the failing box selected.
void COptionsDlg::OnOptionsOk() {
    if (!UpdateData(true)) {
        return;
    }
    CopyOptionsToSettings(m_data, *m_pSettings);
    accept();
}

// A chosen name is stored in the filesystem's encoding; a cancel leaves the member as it was.
// Either way, UpdateData(false) rewrites every control from m_data, so text typed in the other
// boxes that has not been confirmed is replaced by m_data's values.
void COptionsDlg::Browse(const FileRequest& request, std::string& member) {
    if (const std::optional<QString> chosen = m_chooseFile(this, request)) {
        member = QFile::encodeName(*chosen).toStdString();
    }
    UpdateData(false);
}

// The file dialog opens with no preselected name, lists text files before all files, and adds
// "txt" to a name typed without a suffix.
void COptionsDlg::OnBrowseFile() {
    Browse(FileRequest{QString(),
                       QCoreApplication::translate("Options", "Text Files (*.txt)") +
                           QStringLiteral(";;") +
                           QCoreApplication::translate("Options", "All Files (*)"),
                       QStringLiteral("txt")},
           m_data.m_strFilePath);
}

// The editor dialog preselects the current editor path, lists all files and adds no suffix.
void COptionsDlg::OnBrowseEditor() {
    Browse(FileRequest{FromLocal(m_data.m_strEditorPath),
                       QCoreApplication::translate("Options", "All Files (*)"), QString()},
           m_data.m_strEditorPath);
}

void COptionsDlg::OnEnterKey() {
    // Enter presses a focused push button ("..."); anywhere else it confirms the dialog.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        // qobject_cast yields null for line edits, check boxes and the BitmapButton, which is not
        // a QPushButton, so Enter in any of these confirms the dialog.
        button->click();
        return;
    }
    OnOptionsOk();
}

}  // namespace parlio
