// What a screen reader finds: the main window, its Options and About dialogs and its drawn menu,
// walked through Qt's accessibility tree. The tests find controls by the names a screen reader
// hears, so that a name can never drift away from the control it names.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <vector>

#include "dialogs/about_dlg.h"
#include "dialogs/options_dlg.h"
#include "fpmmenu/fpm_menu_accessible.h"
#include "fpmmenu/show_main_menu.h"
#include "mainwnd/window_fixture.h"

namespace parlio {
namespace {

// Every interface below root, depth first.
void Collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& out) {
    // Preorder: each child is added before its own descendants; a null child is skipped together
    // with whatever would lie below it.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr) {
            out.push_back(child);
            Collect(child, out);
        }
    }
}

// The root interface itself is not in the result; when the object has no interface the test is
// marked failed and the list comes back empty.
std::vector<QAccessibleInterface*> Descendants(QObject* object) {
    std::vector<QAccessibleInterface*> all;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(root, nullptr);
    if (root != nullptr) {
        Collect(root, all);
    }
    return all;
}

// Returns the first interface in that depth-first order whose whole Name equals the text, or
// nullptr when none does.
QAccessibleInterface* FindByName(QObject* root, const QString& name) {
    for (QAccessibleInterface* iface : Descendants(root)) {
        if (iface->text(QAccessible::Name) == name) {
            return iface;
        }
    }
    return nullptr;
}

class AccessibilityTest : public WindowFixture {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_F(AccessibilityTest, TheMainWindowNamesItsMenuButtonAndReadsItsQuotation) {
    CQuotationDlg& window = Make();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    // The window's accessible name is the program name.
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Parlio"));

    QAccessibleInterface* menu = FindByName(&window, QStringLiteral("Menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::Button);
    // The interface found by its heard name wraps the very widget menuButton() returns, which ties
    // the name to the control.
    EXPECT_EQ(menu->object(), window.menuButton());
    EXPECT_EQ(menu->text(QAccessible::Description), QStringLiteral("Click for menu"));
    // The caption that names the button's images is never heard.
    EXPECT_EQ(FindByName(&window, QStringLiteral("ABOUT")), nullptr);

    // The quotation's shown text is itself the name of a static text interface, so a screen reader
    // reads the quotation as it is shown.
    const QString quotation = window.quoteText()->text();
    ASSERT_FALSE(quotation.isEmpty());
    QAccessibleInterface* text = FindByName(&window, quotation);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
}

TEST_F(AccessibilityTest, OptionsNamesEveryControlByWhatItDoes) {
    QuotationSettings settings;
    // 20 * 60000 is 1200000 ms and 45 * 1000 is 45000 ms; the Minutes field counts minutes, as the
    // 5 typed below becomes 5 * 60000.
    settings.ClockInterval = 20 * 60000;
    settings.RemainMaximizedInterval = 45 * 1000;
    COptionsDlg options(&settings, nullptr);
    options.show();
    // The dialog is shown and exposed before its tree is walked, so every control is queried as it
    // appears on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));

    struct Control {
        const char* name;
        QAccessible::Role role;
        const char* objectName;
    };
    // Each row pairs a heard name with the role and the objectName the control found by that name
    // must have.
    const Control controls[] = {
        {"Path and filename of .txt file", QAccessible::EditableText, "IDC_FILE_PATH"},
        {"Browse for the .txt file", QAccessible::Button, "IDC_BROWSE_FILE"},
        {"Minutes", QAccessible::EditableText, "IDC_EVERY_MINUTES"},
        {"Read file in sequence", QAccessible::CheckBox, "IDC_READ_SEQUENTIAL"},
        {"Text editor", QAccessible::EditableText, "IDC_EDITOR_PATH"},
        {"Browse for the text editor", QAccessible::Button, "IDC_BROWSE_EDITOR"},
        {"Seconds", QAccessible::EditableText, "IDC_VISIBLE_SECONDS"},
        {"Turn off beep", QAccessible::CheckBox, "IDC_TURN_OFF_BEEP"},
        {"OK", QAccessible::Button, "IDC_OPTIONS_OK"},
    };
    for (const Control& control : controls) {
        QAccessibleInterface* iface = FindByName(&options, QString::fromUtf8(control.name));
        ASSERT_NE(iface, nullptr) << control.name;
        EXPECT_EQ(iface->role(), control.role) << control.name;
        EXPECT_EQ(iface->object()->objectName(), QLatin1String(control.objectName)) << control.name;
    }
    // Every control the keyboard reaches has a name, and none is heard by its image's caption.
    for (QAccessibleInterface* iface : Descendants(&options)) {
        // Only controls the keyboard can reach must carry a name; others may stay unnamed.
        if (iface->state().focusable) {
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << iface->object()->objectName().toStdString();
        }
        EXPECT_NE(iface->text(QAccessible::Name), QStringLiteral("OPTOK"));
        EXPECT_NE(iface->text(QAccessible::Name), QStringLiteral("..."));
    }

    // Typed into the field named "Minutes" and confirmed with the button named "OK", as a
    // screen reader user would: the interval changes.
    auto* minutes =
        qobject_cast<QLineEdit*>(FindByName(&options, QStringLiteral("Minutes"))->object());
    // qobject_cast gives nullptr when the control named Minutes is not a QLineEdit, which stops
    // the test here.
    ASSERT_NE(minutes, nullptr);
    minutes->setText(QStringLiteral("5"));
    // OK is pressed through its accessibility action, not by a mouse click.
    QAccessibleActionInterface* ok = FindByName(&options, QStringLiteral("OK"))->actionInterface();
    ASSERT_NE(ok, nullptr);
    ok->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE keeps processing events until the dialog's result is Accepted or its timeout
    // passes.
    QTRY_COMPARE(options.result(), int(QDialog::Accepted));
    // 5 minutes typed give 5 * 60000 = 300000 ms.
    EXPECT_EQ(settings.ClockInterval, 5 * 60000);
}

TEST_F(AccessibilityTest, AboutNamesItsButtonAndTellsItsLines) {
    CAboutDlg about(nullptr);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("About Parlio"));
    // The description carries the dialog's lines, beginning with the version line.
    EXPECT_TRUE(root->text(QAccessible::Description).startsWith("Parlio Version 4.0"))
        << root->text(QAccessible::Description).toStdString();
    QAccessibleInterface* ok = FindByName(&about, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(ok->object()->objectName(), QStringLiteral("IDC_ABOUT_OK"));
}

TEST_F(AccessibilityTest, TheDrawnMenuIsAPopupMenuWithItsItemsAndTheHighlightFocused) {
    CQuotationDlg& window = Make();
    CFpmMenu menu;
    // The menu opens against a rectangle at the menu button's screen position.
    const QRect button(window.menuButton()->mapToGlobal(QPoint(0, 0)), QSize(36, 35));
    // OpenMainMenu reports whether the menu opened.
    ASSERT_TRUE(OpenMainMenu(menu, button));
    QWidget* menuWindow = menu.window();
    ASSERT_NE(menuWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menuWindow));

    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menuWindow);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    EXPECT_EQ(popup->text(QAccessible::Name), QStringLiteral("Menu"));

    // nullptr marks a separator, at indexes 4 and 7; the ten entries match the ten children
    // asserted next.
    const char* const names[] = {"Another one", "Thanks",     "Edit File",      "Exit",
                                 nullptr,       "Copy Quote", "Change Options", nullptr,
                                 "Help",        "Help About"};
    ASSERT_EQ(popup->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        QAccessibleInterface* item = popup->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), popup);
        // indexOfChild must give back the index child() was called with, so a screen reader can
        // walk the items both ways.
        EXPECT_EQ(popup->indexOfChild(item), i);
        if (names[i] == nullptr) {
            EXPECT_EQ(item->role(), QAccessible::Separator) << i;
        } else {
            EXPECT_EQ(item->role(), QAccessible::MenuItem) << i;
            EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(names[i])) << i;
            // Each item is where it is drawn.
            EXPECT_EQ(popup->childAt(item->rect().center().x(), item->rect().center().y()), item)
                << i;
        }
    }
    // Another one (index 0) and Copy Quote (index 5) expose their shortcuts as accelerators.
    EXPECT_EQ(popup->child(0)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(popup->child(5)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+C"));
    // Before the pointer moves, no item holds the focus.
    EXPECT_EQ(popup->focusChild(), nullptr);

    // The pointer over an item highlights it: that item is focused and the move is announced.
    std::vector<QAccessibleInterface*> focused;
    // The listener keeps only Focus events, one per highlighted item.
    SetMenuAccessibilityListener([&focused](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus) {
            focused.push_back(event->accessibleInterface());
        }
    });
    // Index 2 is Edit File and 6 is Change Options; rect() is in screen coordinates, so its centre
    // is mapped into the menu window for the move.
    for (int index : {2, 6}) {
        QAccessibleInterface* item = popup->child(index);
        QTest::mouseMove(menuWindow, menuWindow->mapFromGlobal(item->rect().center()));
        // QTRY_COMPARE waits until the move has reached the menu.
        QTRY_COMPARE(popup->focusChild(), item);
        EXPECT_TRUE(item->state().focused) << index;
        ASSERT_FALSE(focused.empty()) << index;
        EXPECT_EQ(focused.back(), item) << index;
    }
    // Moving on to item 6 takes the focus off item 2.
    EXPECT_FALSE(popup->child(2)->state().focused);
    // Exactly one Focus event per move and none for anything else.
    EXPECT_EQ(focused.size(), 2u);

    // Closing is announced as the popup's end.
    bool ended = false;
    // The listener is replaced; |= keeps ended true once the popup's end has been seen, whatever
    // events follow.
    SetMenuAccessibilityListener([&ended, menuWindow](QAccessibleEvent* event) {
        ended |= event->type() == QAccessible::PopupMenuEnd && event->object() == menuWindow;
    });
    menuWindow->close();
    // Checked right after close() with no wait, so the end must be announced during close()
    // itself.
    EXPECT_TRUE(ended);
    // Cleared so that no later menu calls a lambda that refers to this test's locals.
    SetMenuAccessibilityListener(nullptr);
}

TEST_F(AccessibilityTest, PressingAMenuItemChoosesItAsAClickWould) {
    CQuotationDlg& window = Make();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A marker on the clipboard shows whether the copy wrote anything.
    QGuiApplication::clipboard()->setText(QStringLiteral("marker"));

    // While the menu the button opened is tracked, a screen reader presses Copy Quote.
    QStringList separatorActions{QStringLiteral("none yet")};
    QStringList copyActions;
    QStringList copyKeys;
    bool stillOpen = false;
    // The click below returns only once the menu has ended, as the checks after it assume; so the
    // presses come from this timer, firing every 20 ms while the menu runs.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* menuWindow = QApplication::activePopupWidget();
        if (menuWindow == nullptr) {
            return;
        }
        // Stopped at the first popup found, so the items are pressed once only.
        poll.stop();
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menuWindow);
        // Index 4 is the first separator.
        QAccessibleActionInterface* separator = popup->child(4)->actionInterface();
        QAccessibleActionInterface* copy =
            FindByName(menuWindow, QStringLiteral("Copy Quote"))->actionInterface();
        // Without both action interfaces the menu is closed so the click returns; the checks below
        // then fail.
        if (separator == nullptr || copy == nullptr) {
            menuWindow->close();
            return;
        }
        separatorActions = separator->actionNames();
        separator->doAction(QAccessibleActionInterface::pressAction());
        // Read right after pressing the separator, before Copy Quote is pressed.
        stillOpen = QApplication::activePopupWidget() == menuWindow;
        copyActions = copy->actionNames();
        copyKeys = copy->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        copy->doAction(QAccessibleActionInterface::pressAction());
    });
    poll.start();
    QTimer::singleShot(5000, [] {
        if (QWidget* menuWindow = QApplication::activePopupWidget()) {
            menuWindow->close();  // the press did not choose: end the menu all the same
        }
    });
    QTest::mouseClick(window.menuButton(), Qt::LeftButton);

    EXPECT_TRUE(separatorActions.isEmpty()) << separatorActions.join(',').toStdString();
    EXPECT_TRUE(stillOpen) << "a separator is never chosen";
    EXPECT_EQ(copyActions, QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(copyKeys, QStringList{QStringLiteral("Ctrl+C")}) << "the shortcut goes unheard";
    // The chosen Copy Quote put the shown quotation on the clipboard in place of the marker.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "First\n\n- One");
    // Choosing the item ended the popup.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(AccessibleLabelTest, NamesWithoutMnemonicMarksAndShortcutsApart) {
    struct Case {
        const char* text;
        const char* name;
        const char* shortcut;
    };
    // '&Copy Quote    Ctrl+C' gives the name 'Copy Quote' and the shortcut 'Ctrl+C'; a tab divides
    // the same way; '&&' becomes one '&'; a trailing '&' is dropped; empty text gives both parts
    // empty.
    const Case cases[] = {
        {"&Copy Quote    Ctrl+C", "Copy Quote", "Ctrl+C"},
        {"E&xit", "Exit", ""},
        {"Fish && Chips", "Fish & Chips", ""},
        {"Trailing&", "Trailing", ""},
        {"&Pause\tCtrl+P", "Pause", "Ctrl+P"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const AccessibleLabel label = AccessibleLabelOf(c.text);
        EXPECT_EQ(label.name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(label.shortcut, QString::fromUtf8(c.shortcut)) << c.text;
    }
}

}  // namespace
}  // namespace parlio
