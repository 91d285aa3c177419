/*
 * Wraps a QSystemTrayIcon: sets its tip and menu, and passes only double-click activations on to
 * the callback.
 */
#include "platform/qt_tray_icon.h"

namespace parlio {

QtTrayIcon::QtTrayIcon(const QIcon& icon, const QString& tip, QMenu* menu,
                       std::function<void()> doubleClicked)
    : m_icon(icon) {
    m_icon.setToolTip(tip);
    m_icon.setContextMenu(menu);
    QObject::connect(&m_icon, &QSystemTrayIcon::activated,
                     [doubleClicked = std::move(doubleClicked)](auto reason) {
                         // Every other reason, a single click included, is ignored here.
                         if (reason == QSystemTrayIcon::DoubleClick)
                             doubleClicked();
                     });
}

}  // namespace parlio
