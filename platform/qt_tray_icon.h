#pragma once

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

#include "platform/desktop_services.h"

namespace parlio {

// The icon in the notification area: a double click calls doubleClicked, a context request opens
// menu, a single click does nothing.
class QtTrayIcon final : public TrayIcon {
  public:
    QtTrayIcon(const QIcon& icon, const QString& tip, QMenu* menu,
               std::function<void()> doubleClicked);

    bool IsAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void Add() override { m_icon.show(); }
    void Remove() override { m_icon.hide(); }
    bool IsShown() const { return m_icon.isVisible(); }
    void SetToolTip(const QString& tip) { m_icon.setToolTip(tip); }
    QString toolTip() const { return m_icon.toolTip(); }

  private:
    QSystemTrayIcon m_icon;
};

}  // namespace parlio
