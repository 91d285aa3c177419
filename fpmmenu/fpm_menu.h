#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>

#include "fpmmenu/fpm_menu_model.h"

class QEventLoop;
class QPainter;
class QWidget;

namespace parlio {

class FpmMenuWindow;

// The program's own drawn popup menu. Fill it with Init and AddItem, then Track it: the menu
// opens at a screen point, takes all pointer and keyboard input, and returns the chosen item's
// resultId, or 0 when the user clicked elsewhere.
class CFpmMenu : public FpmMenuModel {
  public:
    // Reads the desktop's colours once; the owner may overwrite any colour before Init.
    CFpmMenu();
    ~CFpmMenu() override;

    // Empties the menu and makes its font, colours and icon strip for the next opening. The strip
    // is an image file or resource name (":/IDB_MENU_ICONS"); an empty name or a missing image
    // gives a menu without icons.
    bool Init(const QString& stripName = QString());
    bool Init(const QImage& strip);

    // Lays the menu out in its font; returns the window height.
    int Layout();

    // Shows the menu at screen point (x, y), moved to fit the work area, and returns once it has
    // closed: the chosen resultId, or 0.
    int Track(int x, int y);

    // The first half of Track: shows the menu without waiting for it to close. False when a menu
    // window is already open.
    bool Open(int x, int y);

    // The menu window while it exists, else null.
    QWidget* window() const;

    // The window the menu opens from. Its menu window is a popup of that window (on Wayland a
    // popup with no parent would become a window of its own).
    void SetOwner(QWidget* owner) { m_pOwner = owner; }

    // Paints the whole menu: border, background and every item.
    void Paint(QPainter& painter) const;
    void EraseBackground(QPainter& painter) const;
    void DrawItem(QPainter& painter, int index, const FpmMenuItem& item) const;
    void DrawSeparator(QPainter& painter, int top) const;
    // Copies a 16 by 15 cell of the strip, leaving the pixels under its transparent ones alone.
    void DrawStripCell(QPainter& painter, int cellX, int x, int y) const;

    // Rows repainted when an item's highlight changes.
    Rect ItemRect(int index) const;

  protected:
    void DestroyMenuWindow() override;

  private:
    friend class FpmMenuWindow;

    // Drawing objects made by Init from the colours as they were then.
    struct DrawingObjects {
        QFont font;
        Rgb border;
        Rgb light;
        Rgb shadow;
        Rgb back;
        Rgb highlight;
        QImage strip;
    };

    void CreateDrawingObjects(const QImage& strip);
    QFont CreateMenuFont() const;
    void OnWindowGone();
    void OnWindowClosedFromOutside();

    std::unique_ptr<DrawingObjects> m_objects;
    std::unique_ptr<FpmMenuWindow> m_pMenuWnd;
    QEventLoop* m_pLoop = nullptr;
    QWidget* m_pOwner = nullptr;
};

}  // namespace parlio
