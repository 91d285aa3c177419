#pragma once

// The Options dialog: edits the quotation file, the two intervals, the order of reading, the
// beep and the text editor of the settings record in place.

#include <QString>
#include <functional>
#include <optional>

#include "app/settings.h"
#include "dialogs/bitmap_button.h"
#include "dialogs/options_rules.h"
#include "dialogs/skinned_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace parlio {

class COptionsDlg : public SkinnedDialog {
    Q_OBJECT

  public:
    // What a browse button asks the file chooser for.
    struct FileRequest {
        QString initialName;
        QString filter;         // "Text Files (*.txt);;All Files (*)"
        QString defaultSuffix;  // added to a name typed without one; empty for none
    };
    // Runs a file-open dialog; the full path of the chosen file, or nothing when cancelled. The
    // file need not exist.
    using FileChooser =
        std::function<std::optional<QString>(QWidget* parent, const FileRequest& request)>;
    // Shows a warning in a modal message box captioned "Parlio" with an OK button.
    using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

    // settings is the record edited in place; it must outlive the dialog. parent is the main
    // window, over which the dialog opens.
    explicit COptionsDlg(QuotationSettings* settings, QWidget* parent = nullptr,
                         const ImageLookup& lookup = ResourceImage);

    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void SetMessagePresenter(MessagePresenter presenter) { m_showMessage = std::move(presenter); }

    const OptionsData& Data() const { return m_data; }

    // The OK button and the Enter key: reads and checks the fields; when they pass, writes them
    // into the settings record and closes with Accepted.
    void OnOptionsOk();
    void OnBrowseFile();
    void OnBrowseEditor();

  protected:
    void OnEnterKey() override;

  private:
    void CreateControls();
    // From the members to the controls (false) or from the controls to the members with the
    // checks (true); false when a field fails, after the message has been shown.
    bool UpdateData(bool saveAndValidate);
    QLineEdit* EditOf(OptionsField field) const;
    // Runs the chooser; on a choice the member takes the path. The controls are filled again
    // whatever the outcome.
    void Browse(const FileRequest& request, std::string& member);

    OptionsData m_data;
    BitmapButton* m_btnOK = nullptr;
    QuotationSettings* m_pSettings;

    QLineEdit* m_editFilePath = nullptr;
    QPushButton* m_btnBrowseFile = nullptr;
    QLineEdit* m_editEveryMinutes = nullptr;
    QCheckBox* m_checkReadSequential = nullptr;
    QLineEdit* m_editEditorPath = nullptr;
    QPushButton* m_btnBrowseEditor = nullptr;
    QLineEdit* m_editVisibleSeconds = nullptr;
    QCheckBox* m_checkTurnOffBeep = nullptr;

    FileChooser m_chooseFile;
    MessagePresenter m_showMessage;
};

}  // namespace parlio
