// The tray menu's items: their order, Start at Login over the autostart entry, and the pause
// with the tray icon's tip.
#include <QDateTime>
#include <QLocale>

#include "mainwnd/identifiers.h"
#include "mainwnd/pause.h"
#include "window_fixture.h"

namespace parlio {
namespace {

// Finds tray menu items by their text and checks the tray tip against the clock at the time it was
// set.
class TrayMenuTest : public WindowFixture {
  protected:
    // Texts include the ampersand of the item's access key.
    QAction* Item(const QString& text) {
        for (QAction* action : window->trayMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no tray menu item " << text.toStdString();
        // Callers check for null before using the item, so a missing item ends the test there.
        return nullptr;
    }
    // Emits the signal directly, so whatever the menu refreshes when it opens runs without showing
    // the menu.
    void MenuOpens() { emit window->trayMenu()->aboutToShow(); }
    // Runs action and tells whether the tip then says what comes inMs from now, in the locale's
    // short time (as it read in one of the minutes that the action spans).
    bool TipAfter(const std::function<void()>& action, NextEvent::Kind kind, qint64 inMs) {
        auto expected = [&] {
            // The expected tip: the given kind at now plus inMs, in the locale's short time
            // format.
            const QTime at = QDateTime::currentDateTime().addMSecs(inMs).time();
            return QString::fromStdString(
                TrayTipText(kind, QLocale().toString(at, QLocale::ShortFormat).toStdString()));
        };
        // Computed before and after the action, so a minute that turns over during the action
        // still matches one of the two.
        const QString before = expected();
        action();
        const QString after = expected();
        const QString tip = window->trayToolTip();
        EXPECT_TRUE(tip == before || tip == after) << tip.toStdString();
        return tip == before || tip == after;
    }
};

TEST_F(TrayMenuTest, ItemsComeInTheirOrder) {
    Make();
    QStringList texts;
    for (QAction* action : window->trayMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"&Restore", "&Pause for an Hour", "Start at &Login", "&Exit", "-",
                                  "&About Parlio..."}));
}

TEST_F(TrayMenuTest, StartAtLoginShowsTheEntryAsItIsWhenTheMenuOpens) {
    Make();
    QAction* login = Item(QStringLiteral("Start at &Login"));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isCheckable());
    MenuOpens();
    // The fake's entry starts off, so the mark is clear when the menu opens.
    EXPECT_FALSE(login->isChecked()) << "off until the user turns it on";

    // The entry is changed behind the menu's back; the next opening must pick up the change.
    autostart.enabled = true;  // made elsewhere while the program runs
    MenuOpens();
    EXPECT_TRUE(login->isChecked());

    // Each trigger flips the entry and the mark together.
    login->trigger();
    EXPECT_FALSE(autostart.enabled);
    EXPECT_FALSE(login->isChecked());
    login->trigger();
    EXPECT_TRUE(autostart.enabled);
    EXPECT_TRUE(login->isChecked());
    // Success brings up no message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(TrayMenuTest, AnAutostartFailureIsReportedAndTheMarkStaysTrue) {
    Make();
    QAction* login = Item(QStringLiteral("Start at &Login"));
    ASSERT_NE(login, nullptr);
    // The fake's next attempt to turn the entry on fails with this text.
    autostart.failure = "/home/u/.config/autostart: Permission denied";
    login->trigger();
    // The failed attempt leaves the item unchecked.
    EXPECT_FALSE(login->isChecked()) << "the entry was not made";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Parlio");
    // The failure's own text is passed on in a warning box.
    EXPECT_NE(messages[0].text.find("Permission denied"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
}

TEST_F(TrayMenuTest, PauseStopsTheClockAndTheTipSaysUntilWhen) {
    Make();
    // Before the pause, the tip names the next quotation's time.
    EXPECT_TRUE(window->trayToolTip().startsWith("Parlio - next quotation at "))
        << window->trayToolTip().toStdString();
    QAction* pause = Item(QStringLiteral("&Pause for an Hour"));
    ASSERT_NE(pause, nullptr);

    // Pausing sets the tip to the time the hour ends.
    EXPECT_TRUE(TipAfter([&] { pause->trigger(); }, NextEvent::Kind::PauseEnds, kPauseInterval));
    // The same item now reads Resume, so its next trigger ends the pause.
    EXPECT_EQ(pause->text(), "&Resume");
    EXPECT_FALSE(window->timers().IsActive(IDT_CLOCK));
    // The pause timer runs a whole hour, within StartedWith's tolerance of 5% plus 100 ms.
    EXPECT_TRUE(StartedWith(IDT_PAUSE, kPauseInterval));

    // Another quotation restarts the timers, but not the clock while paused.
    window->OnAnotherOne();
    EXPECT_FALSE(window->timers().IsActive(IDT_CLOCK));

    // Resuming sets the tip to the next quotation, a whole ClockInterval from now (600000 ms in
    // the fixture's profile).
    EXPECT_TRUE(TipAfter([&] { pause->trigger(); }, NextEvent::Kind::Quotation, 600000));
    EXPECT_EQ(pause->text(), "&Pause for an Hour");
    EXPECT_FALSE(window->timers().IsActive(IDT_PAUSE));
    EXPECT_TRUE(StartedWith(IDT_CLOCK, 600000)) << "the clock starts afresh";
}

}  // namespace
}  // namespace parlio
