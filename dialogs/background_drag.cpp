#include "dialogs/background_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace parlio {

bool BackgroundDrag::StartSystemMove(QWindow* window) {
    return window->startSystemMove();
}

BackgroundDrag::BackgroundDrag(MoveStarter startMove) : m_startMove(std::move(startMove)) {}

bool BackgroundDrag::Press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    m_pressedAt = event->globalPosition();
    return true;
}

bool BackgroundDrag::Move(QWidget* window, const QMouseEvent* event) {
    if (!m_pressedAt) {
        return false;
    }
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        // The release went elsewhere (another window took the pointer): nothing is held.
        m_pressedAt.reset();
        return false;
    }
    const QPointF travelled = event->globalPosition() - *m_pressedAt;
    if (travelled.manhattanLength() < QApplication::startDragDistance()) {
        return true;
    }
    // The window system takes the pointer from here on; the release goes to it.
    m_pressedAt.reset();
    if (QWindow* handle = window->window()->windowHandle()) {
        m_startMove(handle);
    }
    return true;
}

bool BackgroundDrag::Release(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressedAt) {
        return false;
    }
    m_pressedAt.reset();
    return true;
}

}  // namespace parlio
