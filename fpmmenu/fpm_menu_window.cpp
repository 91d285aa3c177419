#include "fpmmenu/fpm_menu_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/fpm_menu_accessible.h"

namespace parlio {

FpmMenuWindow::FpmMenuWindow(CFpmMenu& menu)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_menu(menu) {
    setMouseTracking(true);
    // Every pixel is painted, border included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A press outside closes the menu and goes no further, so it does not reach the window below.
    setAttribute(Qt::WA_NoMouseReplay);
    setFocusPolicy(Qt::StrongFocus);
    InstallMenuAccessibility();
}

void FpmMenuWindow::CloseFromMenu() {
    m_bClosingFromMenu = true;
    close();
}

bool FpmMenuWindow::event(QEvent* event) {
    // Typed keys belong to the menu while it is open: the program's shortcuts do not act.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void FpmMenuWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_menu.Paint(painter);
}

void FpmMenuWindow::RedrawItem(int index) {
    if (index == kFpmNoItem) {
        return;
    }
    const Rect r = m_menu.ItemRect(index);
    update(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void FpmMenuWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const HighlightChange change = m_menu.OnMouseMove(at.x(), at.y());
    RedrawItem(change.lost);
    RedrawItem(change.gained);
    NotifyMenuHighlight(this, change.gained);
}

void FpmMenuWindow::mousePressEvent(QMouseEvent* event) {
    // Qt's own handling would close the popup on a press outside its rectangle; the menu decides.
    event->accept();
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QPoint at = event->position().toPoint();
        m_menu.OnButtonDown(at.x(), at.y());
    }
}

void FpmMenuWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click was already reported as a press.
    event->accept();
}

void FpmMenuWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_menu.OnLButtonUp(at.x(), at.y());
    } else if (event->button() == Qt::RightButton) {
        m_menu.OnRButtonUp(at.x(), at.y());
    }
}

void FpmMenuWindow::keyPressEvent(QKeyEvent* event) {
    // Only a plain typed character can choose; Escape, Enter and the arrows leave the menu open.
    // With Alt, Ctrl or the logo key held the key is a command to someone else, not a character
    // (the text Qt reports for Alt+X is still "x"), so it chooses nothing either.
    event->accept();
    constexpr Qt::KeyboardModifiers kNotTyping =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    if (event->modifiers() & kNotTyping) {
        return;
    }
    // One character, which may lie beyond ASCII (a Cyrillic mnemonic).
    const QList<uint> typed = event->text().toUcs4();
    if (typed.size() == 1) {
        m_menu.OnChar(static_cast<char32_t>(typed.front()));
    }
}

void FpmMenuWindow::closeEvent(QCloseEvent* event) {
    if (!m_bClosingFromMenu) {
        m_menu.OnWindowClosedFromOutside();
    }
    event->accept();
}

void FpmMenuWindow::hideEvent(QHideEvent* event) {
    NotifyMenuClosing(this);
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_menu.m_nState == kFpmStateOpen) {
        m_menu.OnWindowGone();
    }
}

}  // namespace parlio
