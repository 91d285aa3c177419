/*
 * Paints a button from images fetched by its caption plus one suffix letter. AutoLoad reads the
 * caption as it stands at the call, looks up the four images, repaints and, when the up image
 * exists, sizes the button to it. CurrentImage passes the button's pressed, focused and disabled
 * state and which optional images exist to ChooseButtonImage and returns the matching pixmap.
 * paintEvent draws that pixmap at the top-left corner, or nothing when it is null.
 */
#include "dialogs/bitmap_button.h"

#include <QPainter>

namespace parlio {

BitmapButton::BitmapButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

bool BitmapButton::AutoLoad(const ImageLookup& lookup) {
    const QString caption = text();
    m_bitmap = lookup(caption + QLatin1Char('U'));
    m_bitmapSel = lookup(caption + QLatin1Char('D'));
    m_bitmapFocus = lookup(caption + QLatin1Char('F'));
    m_bitmapDisabled = lookup(caption + QLatin1Char('X'));
    // The repaint is asked for before the up-image check, so the new images show even when
    // AutoLoad goes on to return false.
    update();
    if (m_bitmap.isNull()) {
        return false;
    }
    // The image's size in device-independent pixels: a 2x image counts at its 1x size.
    resize(m_bitmap.deviceIndependentSize().toSize());
    return true;
}

const QPixmap& BitmapButton::CurrentImage() const {
    const ButtonState state{isDown(), hasFocus(), !isEnabled()};
    // Each flag is true only for an image the lookup found, so the chooser knows which states have
    // an image of their own; the Up case falls through to m_bitmap.
    const ButtonImages images{!m_bitmapSel.isNull(), !m_bitmapFocus.isNull(),
                              !m_bitmapDisabled.isNull()};
    switch (ChooseButtonImage(state, images)) {
        case ButtonImage::Pressed:
            return m_bitmapSel;
        case ButtonImage::Focused:
            return m_bitmapFocus;
        case ButtonImage::Disabled:
            return m_bitmapDisabled;
        case ButtonImage::Up:
            break;
    }
    return m_bitmap;
}

void BitmapButton::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap& image = CurrentImage();
    if (!image.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, image);
    }
}

}  // namespace parlio
