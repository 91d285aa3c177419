#pragma once

// The About box: the version line and four lines of rights, contact, credits and licence on a
// small skinned panel with a bitmap OK button.

#include "dialogs/bitmap_button.h"
#include "dialogs/skinned_dialog.h"

namespace parlio {

class CAboutDlg : public SkinnedDialog {
    Q_OBJECT

  public:
    // parent is the main window, over which the box opens while it is visible.
    explicit CAboutDlg(QWidget* parent = nullptr, const ImageLookup& lookup = ResourceImage);

    // The bitmap button and Enter close the box with Accepted, Escape with Rejected.
    void OnAboutOk() { accept(); }

  protected:
    void PaintOver(QPainter& painter) override;

  private:
    BitmapButton* m_btnOK;
};

}  // namespace parlio
