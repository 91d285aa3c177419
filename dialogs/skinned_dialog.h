#pragma once

// The base of the skinned, captionless modal dialogs (About and Options).

#include <QDialog>

#include "dialogs/skin.h"

namespace parlio {

class SkinnedDialog : public QDialog {
    Q_OBJECT

  public:
    // A frameless modal dialog of unitsSize dialog units in dialogFont, on the background bitmap
    // backgroundName. parent is the main window: the dialog opens centred over it when it is
    // visible and not minimised, else centred on the screen.
    SkinnedDialog(QWidget* parent, const QString& backgroundName, const QFont& dialogFont,
                  const QSize& unitsSize, const ImageLookup& lookup = ResourceImage);

    const Skin& skin() const { return m_skin; }
    const DialogBaseUnits& BaseUnits() const { return m_baseUnits; }

    // A rectangle given in dialog units of this dialog's font, in pixels.
    QRect UnitsRect(int x, int y, int width, int height) const;

    void setVisible(bool visible) override;

  signals:
    // F1 in the dialog: the main window opens the help.
    void helpRequested();

  protected:
    // The skin fit test; the dialogs run it once after binding their bitmap button.
    void ApplySkinFitTest();

    // What the dialog draws over its background.
    virtual void PaintOver(QPainter& /*painter*/) {}

    // The Enter key, wherever the focus is unless a push button takes it: closes with Accepted.
    virtual void OnEnterKey() { accept(); }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PlaceBeforeFirstShow();

    Skin m_skin;
    BackgroundDrag m_drag;
    DialogBaseUnits m_baseUnits;
    bool m_placed = false;
};

}  // namespace parlio
