#pragma once

// A button painted from up to four images named after its caption: caption + "U" (up),
// "D" (pressed), "F" (focused) and "X" (disabled).

#include <QAbstractButton>
#include <QPixmap>

#include "dialogs/skin.h"

namespace parlio {

class BitmapButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit BitmapButton(const QString& caption, QWidget* parent = nullptr);

    // Loads the images by the button's caption as it stands now; any but the up image may be
    // missing. Returns false, keeping the button's size and showing nothing, when the up image is
    // missing; else the button takes the up image's size, keeping its position.
    bool AutoLoad(const ImageLookup& lookup = ResourceImage);

    QSize sizeHint() const override { return size(); }

    // The image that a paint would show now (null when the up image is missing).
    const QPixmap& CurrentImage() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_bitmap;          // up
    QPixmap m_bitmapSel;       // pressed
    QPixmap m_bitmapFocus;     // focused
    QPixmap m_bitmapDisabled;  // disabled
};

}  // namespace parlio
