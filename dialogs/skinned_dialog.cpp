/*
 * Sets up a frameless modal dialog whose size comes from dialog units of its font, and places it
 * once, just before it is first shown. Painting draws the skin first and the subclass's PaintOver
 * on top. Mouse events go to the background drag first and reach QDialog only when the drag
 * declines them. F1 and Enter without modifiers are handled here.
 */
#include "dialogs/skinned_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace parlio {

namespace {

PixelRect ToPixelRect(const QRect& rect) {
    return PixelRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

SkinnedDialog::SkinnedDialog(QWidget* parent, const QString& backgroundName,
                             const QFont& dialogFont, const QSize& unitsSize,
                             const ImageLookup& lookup)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_skin(backgroundName, lookup),
      m_baseUnits(DialogBaseUnitsOf(dialogFont)) {
    setModal(true);
    setFont(dialogFont);
    setFixedSize(DialogSize(m_baseUnits, unitsSize.width(), unitsSize.height()));
}

QRect SkinnedDialog::UnitsRect(int x, int y, int width, int height) const {
    return DialogRect(m_baseUnits, x, y, width, height);
}

void SkinnedDialog::ApplySkinFitTest() {
    m_skin.ApplyFitTest(this);
}

void SkinnedDialog::setVisible(bool visible) {
    // Placement runs only on the first show, so a dialog the user has dragged keeps its place when
    // shown again.
    if (visible && !m_placed) {
        PlaceBeforeFirstShow();
    }
    QDialog::setVisible(visible);
}

void SkinnedDialog::PlaceBeforeFirstShow() {
    // The flag is set before the screen check, so a placement that finds no screen is not retried.
    m_placed = true;
    // The owner is the parent's top-level window, so a dialog whose parent is a child widget still
    // centres over the whole window.
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const bool ownerUsable = owner != nullptr && owner->isVisible() && !owner->isMinimized();
    // With no owner, the primary screen's work area is used.
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const PixelRect ownerRect = ownerUsable ? ToPixelRect(owner->frameGeometry()) : PixelRect{};
    const PixelPoint place = CentredPosition(width(), height(), ownerUsable, ownerRect,
                                             ToPixelRect(screen->availableGeometry()));
    move(place.x, place.y);
}

void SkinnedDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    m_skin.Paint(painter, size());
    PaintOver(painter);
}

void SkinnedDialog::mousePressEvent(QMouseEvent* event) {
    if (m_drag.Press(event)) {
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent* event) {
    if (m_drag.Move(this, event)) {
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void SkinnedDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (m_drag.Release(event)) {
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void SkinnedDialog::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored so that keypad Enter counts as plain. F1 or Enter with Shift,
    // Ctrl or Alt goes to QDialog.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_F1) {
        emit helpRequested();
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnEnterKey();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace parlio
