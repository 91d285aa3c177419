#pragma once

#include <QWidget>

namespace parlio {

class CFpmMenu;

// The menu's window: a frameless popup that turns pointer and keyboard input into the menu's
// tracking events and paints the menu.
class FpmMenuWindow : public QWidget {
  public:
    explicit FpmMenuWindow(CFpmMenu& menu);

    // Closes the window on the menu's own decision (a choice, or a click outside).
    void CloseFromMenu();

    // The menu this window shows, for its accessible description.
    CFpmMenu& menu() const { return m_menu; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void RedrawItem(int index);

    CFpmMenu& m_menu;
    bool m_bClosingFromMenu = false;
};

}  // namespace parlio
