#pragma once

// The About box: the version line and four lines of rights, contact, credits and licence on a
// small skinned panel with a bitmap OK button.

#include <QFont>
#include <QStringList>

#include "dialogs/bitmap_button.h"
#include "dialogs/skinned_dialog.h"

namespace parlio {

// The face the box's lines are drawn in: Garamond at weight 600, the box's own look, when that
// face holds every letter of the lines. On this system it is EB Garamond's bold, which holds
// ASCII and little more, so a line with an accented or a Cyrillic letter would show those
// letters in another family in mid-word. Such lines are all drawn in EB Garamond's regular face
// thickened by the font engine, the quotation's look, which holds them all: one face per box.
QFont AboutFace(const QStringList& lines);

// The box's five lines in the user's language.
QStringList AboutLines();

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
    // The lines in the user's language and the face that holds all their letters, taken once.
    QStringList m_lines;
    QFont m_face;
};

}  // namespace parlio
