#pragma once

// Moving a captionless window by its background, as a caption bar would move it.

#include <QPointF>
#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;
class QWindow;

namespace parlio {

// A press of the left button on the background only arms the move; the window system's move
// starts once the pointer has gone the platform's drag distance with the button still held. A
// click that does not move (a touchpad tap sends press and release within a few milliseconds)
// so leaves the window where it is: a move started by the press itself would begin after the
// release had already gone by, and the window would follow the pointer until the next click.
//
// The window calls Press, Move and Release from its own mouse events; each returns true when it
// took the event.
class BackgroundDrag {
  public:
    // Starts the window system's move of a window; true when it has started.
    using MoveStarter = std::function<bool(QWindow* window)>;
    static bool StartSystemMove(QWindow* window);

    explicit BackgroundDrag(MoveStarter startMove = StartSystemMove);

    bool Press(const QMouseEvent* event);
    bool Move(QWidget* window, const QMouseEvent* event);
    bool Release(const QMouseEvent* event);

    // True between a press of the left button and the start of the move or the release.
    bool IsArmed() const { return m_pressedAt.has_value(); }

  private:
    MoveStarter m_startMove;
    std::optional<QPointF> m_pressedAt;  // screen position of the press
};

}  // namespace parlio
