/*
 * Gives the self-drawn menu window a tree that assistive technologies can read.
 * InstallMenuAccessibility registers MenuFactory, so Qt builds a MenuAccessible for each
 * FpmMenuWindow. Its children are MenuItemAccessible objects, made on first request, registered
 * with Qt and cached by index. Each child reads its item from the menu's m_items every time it is
 * asked. The Notify functions build Qt events and pass them through Deliver, which hands them to
 * an optional listener and then to Qt.
 */
#include "fpmmenu/fpm_menu_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <cstddef>

#include "fpmmenu/fpm_menu.h"
#include "fpmmenu/fpm_menu_window.h"

namespace parlio {

namespace {

QString FromLocal(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

class MenuAccessible;

// One item of an open menu. It has no object of its own: it reads the item from the menu each
// time, so it never tells a stale label. Its press action chooses it, as a click would.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Holds an index rather than an item pointer, so emptying the menu leaves the interface
    // invalid instead of pointing at a freed item.
    MenuItemAccessible(MenuAccessible* menu, int index) : m_menu(menu), m_index(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // Only the action interface is offered; every other interface type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    // Null once the index lies past the items, for example after RemoveAllItems; isValid, text,
    // rect and state all rely on this check.
    const FpmMenuItem* Item() const;

    MenuAccessible* m_menu;
    int m_index;
};

// The menu window: a popup menu whose children are the items.
class MenuAccessible : public QAccessibleWidget {
  public:
    explicit MenuAccessible(FpmMenuWindow* window)
        : QAccessibleWidget(window, QAccessible::PopupMenu), m_window(window) {}

    // The item interfaces have no QObject to end with, so each one that child registered is
    // deleted here along with the menu's interface.
    ~MenuAccessible() override {
        for (QAccessible::Id id : std::as_const(m_itemIds)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    CFpmMenu& Menu() const { return m_window->menu(); }
    QWidget* Window() const { return m_window; }

    // Separators count as children, so a child index is always the same as its m_items index.
    int childCount() const override { return static_cast<int>(Menu().m_items.size()); }

    // The same index always returns the same registered interface. This keeps focus events,
    // indexOfChild and focusChild referring to one object.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        auto it = m_itemIds.constFind(index);
        if (it != m_itemIds.constEnd()) {
            return QAccessible::accessibleInterface(*it);
        }
        auto* item = new MenuItemAccessible(const_cast<MenuAccessible*>(this), index);
        m_itemIds.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    // Finds only children that child has already made; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_itemIds.constBegin(); it != m_itemIds.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }

    // Screen coordinates are mapped into the window first. HitTest's strict bounds mean that an
    // item's first row, and any point outside the active area, give null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = m_window->mapFromGlobal(QPoint(x, y));
        const Rect client = Menu().ClientRect();
        const int hit = Menu().HitTest(at.x(), at.y(), client);
        return hit == kFpmNoItem ? nullptr : child(hit);
    }

    QAccessibleInterface* focusChild() const override {
        return Menu().m_nCurrent == kFpmNoItem ? nullptr : child(Menu().m_nCurrent);
    }

    // A window with no accessible name of its own is announced with the translated word "Menu".
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && m_window->accessibleName().isEmpty()) {
            return QCoreApplication::translate("Menu", "Menu");
        }
        return QAccessibleWidget::text(t);
    }

  private:
    FpmMenuWindow* m_window;
    // Mutable because child, a const method, fills the cache.
    mutable QHash<int, QAccessible::Id> m_itemIds;
};

bool MenuItemAccessible::isValid() const {
    return Item() != nullptr;
}

const FpmMenuItem* MenuItemAccessible::Item() const {
    const auto& items = m_menu->Menu().m_items;
    return m_index >= 0 && static_cast<std::size_t>(m_index) < items.size()
               ? &items[static_cast<std::size_t>(m_index)]
               : nullptr;
}

QWindow* MenuItemAccessible::window() const {
    return m_menu->window();
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return m_menu;
}

// Separators and stale indexes have no text. Only the name and the accelerator are filled, both
// split out by AccessibleLabelOf.
QString MenuItemAccessible::text(QAccessible::Text t) const {
    const FpmMenuItem* item = Item();
    if (item == nullptr || item->IsSeparator()) {
        return QString();
    }
    const AccessibleLabel label = AccessibleLabelOf(item->text);
    switch (t) {
        case QAccessible::Name:
            return label.name;
        case QAccessible::Accelerator:
            return label.shortcut;
        default:
            return QString();
    }
}

// The item's rows, from the last Layout, across the menu's full width, mapped to screen
// coordinates.
QRect MenuItemAccessible::rect() const {
    const FpmMenuItem* item = Item();
    if (item == nullptr) {
        return QRect();
    }
    const QPoint origin = m_menu->Window()->mapToGlobal(QPoint(0, item->top));
    return QRect(origin, QSize(m_menu->Menu().m_nWidth, item->height));
}

// A stale index still reports MenuItem; state marks it invalid.
QAccessible::Role MenuItemAccessible::role() const {
    const FpmMenuItem* item = Item();
    return item != nullptr && item->IsSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

// The highlighted item (m_nCurrent) is reported as focused, selected and hot-tracked all at once.
// Separators get an empty state.
QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    const FpmMenuItem* item = Item();
    if (item == nullptr) {
        state.invalid = true;
        return state;
    }
    if (item->IsSeparator()) {
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    if (m_index == m_menu->Menu().m_nCurrent) {
        state.focused = true;
        state.selected = true;
        state.hotTracked = true;
    }
    return state;
}

QStringList MenuItemAccessible::actionNames() const {
    const FpmMenuItem* item = Item();
    if (item == nullptr || item->IsSeparator()) {
        return {};
    }
    return {pressAction()};
}

// The item's shortcut ("Ctrl+C"), for readers that announce it with the press action.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
    const QString shortcut =
        actionNames().contains(actionName) ? text(QAccessible::Accelerator) : QString();
    return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
}

// The press works only while the menu is open. It passes the item's resultId to Select, which
// records it and closes the window, so Track returns it.
void MenuItemAccessible::doAction(const QString& actionName) {
    const FpmMenuItem* item = Item();
    CFpmMenu& menu = m_menu->Menu();
    if (actionName == pressAction() && item != nullptr && !item->IsSeparator() &&
        menu.state() == kFpmStateOpen) {
        menu.Select(item->resultId);
    }
}

// A function-local static, empty until SetMenuAccessibilityListener is called.
std::function<void(QAccessibleEvent*)>& Listener() {
    static std::function<void(QAccessibleEvent*)> listener;
    return listener;
}

// The listener hears the event first; Qt's bridge gets it afterwards either way.
void Deliver(QAccessibleEvent* event) {
    if (Listener()) {
        Listener()(event);
    }
    QAccessible::updateAccessibility(event);
}

// Returns null for any other object, so Qt falls back to its usual interfaces.
QAccessibleInterface* MenuFactory(const QString& /*className*/, QObject* object) {
    if (auto* window = dynamic_cast<FpmMenuWindow*>(object)) {
        return new MenuAccessible(window);
    }
    return nullptr;
}

}  // namespace

// Example: "&Copy Quote    Ctrl+C" has no tab, and its first double blank is at index 11. The
// label becomes "&Copy Quote" and the shortcut "Ctrl+C", and the name ends up as "Copy Quote".
AccessibleLabel AccessibleLabelOf(std::string_view text) {
    const QString whole = FromLocal(text);
    // The shortcut stands after a tab or a run of blanks at the label's end.
    QString label = whole;
    QString shortcut;
    const qsizetype tab = whole.indexOf(QLatin1Char('\t'));
    const qsizetype gap = whole.indexOf(QLatin1String("  "));
    // Cuts at whichever comes first, the tab or the double blank.
    const qsizetype cut = tab >= 0 && (gap < 0 || tab < gap) ? tab : gap;
    // A cut at 0 would leave an empty label, so a text that starts with a tab or a double blank is
    // kept whole as the name.
    if (cut > 0) {
        label = whole.left(cut);
        shortcut = whole.mid(cut).trimmed();
    }
    QString name;
    name.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        // Skips the "&" and appends the character after it, so "&&" becomes "&".
        if (label.at(i) == QLatin1Char('&') && i + 1 < label.size()) {
            ++i;  // "&&" keeps one "&"; "&x" keeps the x
        } else if (label.at(i) == QLatin1Char('&')) {
            continue;  // a last "&" marks nothing
        }
        name.append(label.at(i));
    }
    return {name.trimmed(), shortcut};
}

// A second call finds the flag set and does not install the factory again.
void InstallMenuAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MenuFactory);
        installed = true;
    }
}

void NotifyMenuOpened(QWidget* menuWindow) {
    QAccessibleEvent event(menuWindow, QAccessible::PopupMenuStart);
    Deliver(&event);
}

void NotifyMenuClosing(QWidget* menuWindow) {
    QAccessibleEvent event(menuWindow, QAccessible::PopupMenuEnd);
    Deliver(&event);
}

// Nothing is announced when no item is highlighted, so losing the highlight alone is silent.
void NotifyMenuHighlight(QWidget* menuWindow, int index) {
    if (index == kFpmNoItem) {
        return;
    }
    // Goes through MenuFactory. child then makes the item's interface if it does not exist yet, so
    // the focus event always has an object to name.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(menuWindow);
    QAccessibleInterface* item = menu != nullptr ? menu->child(index) : nullptr;
    if (item == nullptr) {
        return;
    }
    QAccessibleEvent event(item, QAccessible::Focus);
    Deliver(&event);
}

void SetMenuAccessibilityListener(std::function<void(QAccessibleEvent*)> listener) {
    // Replaces any earlier listener; an empty function stops the handing.
    Listener() = std::move(listener);
}

}  // namespace parlio
