/*
 * Drives the options dialog through its widgets to check three things: how it shows a
 * QuotationSettings record, how it validates typed numbers and paths, and that it writes the
 * record back only when OK is accepted. SetUp fills the record. Open then builds a fresh dialog
 * over it, with a presenter that records messages instead of showing them and a file chooser that
 * logs each request and answers chosenFile. Widgets are found by object name, typed into with key
 * clicks and clicked with the mouse, so focus, default-button and keyboard handling are exercised
 * as a user would meet them. FixtureImage supplies only the background and OK images.
 */
#include "dialogs/options_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace parlio {
namespace {

// A solid pixmap of the requested size, standing in for a loaded bitmap.
QPixmap Filled(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(255, 230, 128));
    return pixmap;
}

// Only these two names get an image; any other name gets a null pixmap. The 262 x 244 background
// and the 17 x 17 OPTOKU image set the sizes that the last test checks.
QPixmap FixtureImage(const QString& name) {
    if (name == "IDB_OPTIONS_BACKGROUND") {
        return Filled(262, 244);
    }
    if (name == "OPTOKU") {
        return Filled(17, 17);
    }
    return QPixmap();
}

class OptionsDlgTest : public ::testing::Test {
  protected:
    // The baseline record is 1200000 ms and 45000 ms, which the boxes show as 20 minutes and 45
    // seconds. A test that needs other values changes the fields before calling Open.
    void SetUp() override {
        settings.ClockInterval = 1200000;
        settings.RemainMaximizedInterval = 45000;
        settings.ReadSequential = 0;
        settings.TurnOffBeep = 1;
        settings.FilePath = "/home/q/Parlios.txt";
        settings.TextEditor = "xdg-open";
    }

    // Opens the dialog over the record as it stands, with a recording message presenter and a
    // file chooser that answers chosenFile.
    COptionsDlg& Open() {
        // Replacing the unique_ptr destroys the dialog from any earlier Open, so a test may call
        // Open again and get boxes refilled from the record as it now stands.
        dialog = std::make_unique<COptionsDlg>(&settings, nullptr, FixtureImage);
        dialog->SetMessagePresenter([this](QWidget*, const QString& text) { messages << text; });
        dialog->SetFileChooser([this](QWidget*, const COptionsDlg::FileRequest& request) {
            requests.push_back(request);
            return chosenFile;
        });
        dialog->show();
        return *dialog;
    }

    QLineEdit* Edit(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QCheckBox* Check(const char* name) { return dialog->findChild<QCheckBox*>(name); }

    // Select-all then delete empties the box, so the key clicks replace its text rather than
    // append to it.
    void Type(const char* box, const QString& text) {
        Edit(box)->selectAll();
        Edit(box)->del();
        QTest::keyClicks(Edit(box), text);
    }

    void ClickOk() {
        QTest::mouseClick(dialog->findChild<QWidget*>("IDC_OPTIONS_OK"), Qt::LeftButton);
    }
    void ClickBrowse(const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    QuotationSettings settings;
    std::unique_ptr<COptionsDlg> dialog;
    // Every text the dialog handed to its message presenter, in order.
    QStringList messages;
    // Every request the fake file chooser received, in order.
    std::vector<COptionsDlg::FileRequest> requests;
    // The answer the fake chooser gives; an empty optional plays a cancelled choice.
    std::optional<QString> chosenFile;
};

// A record of 90000 ms shows as "1" minute because the conversion truncates to whole minutes. A
// ReadSequential of 5 is outside the check box states, so it shows unchecked.
TEST_F(OptionsDlgTest, ShowsTheRecordInWholeUnits) {
    settings.ClockInterval = 90000;
    settings.ReadSequential = 5;
    Open();
    EXPECT_EQ(Edit("IDC_FILE_PATH")->text(), "/home/q/Parlios.txt");
    EXPECT_EQ(Edit("IDC_EVERY_MINUTES")->text(), "1");
    EXPECT_EQ(Edit("IDC_VISIBLE_SECONDS")->text(), "45");
    EXPECT_EQ(Edit("IDC_EDITOR_PATH")->text(), "xdg-open");
    EXPECT_EQ(Check("IDC_READ_SEQUENTIAL")->checkState(), Qt::Unchecked);
    EXPECT_EQ(Check("IDC_TURN_OFF_BEEP")->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->focusWidget(), Edit("IDC_FILE_PATH"));

    // OK without a change truncates to whole minutes and puts the odd flag right.
    ClickOk();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // One minute written back is 60000 ms, so the 30 seconds that never showed are lost by a plain
    // OK.
    EXPECT_EQ(settings.ClockInterval, 60000);
    EXPECT_EQ(settings.RemainMaximizedInterval, 45000);
    EXPECT_EQ(settings.ReadSequential, 0);
    EXPECT_EQ(settings.TurnOffBeep, 1);
}

TEST_F(OptionsDlgTest, TheNumberFieldsAcceptOnlyIntegersInTheirRanges) {
    const QString notAnInteger = "Please enter an integer.";
    const QString minutesRange = "Please enter an integer between 1 and 120.";
    const QString secondsRange = "Please enter an integer between 10 and 300.";
    struct Case {
        const char* box;
        QString typed;
        QString message;  // empty: accepted
    };
    // "  15 " passes because blanks around the digits are allowed. "+0" is refused as no integer
    // at all rather than as out of range. 99999999999 is reported as out of range because the
    // parser clamps it to the largest 32-bit value.
    const Case cases[] = {
        {"IDC_EVERY_MINUTES", "  15 ", ""},
        {"IDC_EVERY_MINUTES", "120", ""},
        {"IDC_EVERY_MINUTES", "0", minutesRange},
        {"IDC_EVERY_MINUTES", "121", minutesRange},
        {"IDC_EVERY_MINUTES", "99999999999", minutesRange},
        {"IDC_EVERY_MINUTES", "abc", notAnInteger},
        {"IDC_EVERY_MINUTES", "", notAnInteger},
        {"IDC_EVERY_MINUTES", "+0", notAnInteger},
        {"IDC_EVERY_MINUTES", "12 apples", notAnInteger},
        {"IDC_VISIBLE_SECONDS", "9", secondsRange},
        {"IDC_VISIBLE_SECONDS", "301", secondsRange},
        {"IDC_VISIBLE_SECONDS", "10", ""},
        {"IDC_VISIBLE_SECONDS", "300", ""},
    };
    for (const Case& c : cases) {
        // SetUp is run again so each case starts from the 1200000 ms record, and Open replaces the
        // dialog. messages is cleared by hand because SetUp does not touch it.
        SetUp();
        messages.clear();
        Open();
        Type(c.box, c.typed);
        ClickOk();
        const std::string label = std::string(c.box) + " \"" + c.typed.toStdString() + "\"";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << label;
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << label;
            continue;
        }
        EXPECT_EQ(messages, QStringList{c.message}) << label;
        EXPECT_TRUE(dialog->isVisible()) << label;
        EXPECT_EQ(settings.ClockInterval, 1200000) << label;  // nothing copied
        // The offending box has the focus with its whole text selected.
        EXPECT_EQ(dialog->focusWidget(), Edit(c.box)) << label;
        EXPECT_EQ(Edit(c.box)->selectedText(), Edit(c.box)->text()) << label;
    }
}

// 15 minutes is written as 900000 ms and 30 seconds as 30000 ms. The two clicks flip the flags
// from 0 and 1 to 1 and 0, and the editor path keeps its argument.
TEST_F(OptionsDlgTest, OkWritesTheRecordInItsUnits) {
    Open();
    Type("IDC_FILE_PATH", "/tmp/other.txt");
    Type("IDC_EVERY_MINUTES", "15");
    Type("IDC_VISIBLE_SECONDS", "30");
    Type("IDC_EDITOR_PATH", "gedit --new-window");
    QTest::mouseClick(Check("IDC_READ_SEQUENTIAL"), Qt::LeftButton);
    QTest::mouseClick(Check("IDC_TURN_OFF_BEEP"), Qt::LeftButton);
    ClickOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(settings.ClockInterval, 900000);
    EXPECT_EQ(settings.RemainMaximizedInterval, 30000);
    EXPECT_EQ(settings.ReadSequential, 1);
    EXPECT_EQ(settings.TurnOffBeep, 0);
    EXPECT_EQ(settings.FilePath, "/tmp/other.txt");
    EXPECT_EQ(settings.TextEditor, "gedit --new-window");
}

// Validation stops at the first bad box, so the seconds error only appears once the minutes are
// right. The record stays untouched through both refusals.
TEST_F(OptionsDlgTest, WithBothNumbersWrongOnlyTheMinutesAreReportedThenTheSeconds) {
    Open();
    Type("IDC_EVERY_MINUTES", "0");
    Type("IDC_VISIBLE_SECONDS", "5");
    ClickOk();
    EXPECT_EQ(messages, QStringList{"Please enter an integer between 1 and 120."});
    Type("IDC_EVERY_MINUTES", "7");
    ClickOk();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.value(1), "Please enter an integer between 10 and 300.");
    EXPECT_EQ(dialog->focusWidget(), Edit("IDC_VISIBLE_SECONDS"));
    EXPECT_EQ(settings.ClockInterval, 1200000);
}

// Escape pressed inside a line edit rejects the dialog, and neither the typed minutes nor the
// typed path reach the record.
TEST_F(OptionsDlgTest, EscapeLeavesTheRecordAsItWas) {
    const QuotationSettings before = settings;
    Open();
    Type("IDC_EVERY_MINUTES", "99");
    Type("IDC_FILE_PATH", "/elsewhere.txt");
    QTest::keyClick(Edit("IDC_EVERY_MINUTES"), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings.ClockInterval, before.ClockInterval);
    EXPECT_EQ(settings.FilePath, before.FilePath);
}

// exec runs its own event loop, so the edit is made from a zero-delay timer that fires inside that
// loop. Return in the minutes box confirms, and 3 minutes becomes 180000 ms.
TEST_F(OptionsDlgTest, ExecReturnsAcceptedWithTheRecordUpdated) {
    COptionsDlg dlg(&settings, nullptr, FixtureImage);
    QTimer::singleShot(0, &dlg, [&] {
        dlg.findChild<QLineEdit*>("IDC_EVERY_MINUTES")->setText("3");
        QTest::keyClick(dlg.findChild<QLineEdit*>("IDC_EVERY_MINUTES"), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(settings.ClockInterval, 180000);
}

// Each browse, whether cancelled or not, refills every box from the dialog's stored values. The
// typed 5 therefore reverts to 20, taken from the 1200000 ms record, while a chosen file replaces
// the path box.
TEST_F(OptionsDlgTest, BrowsingRefillsEveryBoxFromTheDialogsValues) {
    Open();
    Type("IDC_EVERY_MINUTES", "5");
    chosenFile.reset();  // cancelled
    ClickBrowse("IDC_BROWSE_FILE");
    EXPECT_EQ(Edit("IDC_EVERY_MINUTES")->text(), "20");

    Type("IDC_EVERY_MINUTES", "5");
    chosenFile = "/data/my quotes.txt";
    ClickBrowse("IDC_BROWSE_FILE");
    EXPECT_EQ(Edit("IDC_FILE_PATH")->text(), "/data/my quotes.txt");
    EXPECT_EQ(Edit("IDC_EVERY_MINUTES")->text(), "20");

    ASSERT_EQ(requests.size(), 2u);
    // The data file's chooser is given an empty initial name, a text-file filter and the txt
    // suffix.
    EXPECT_EQ(requests[0].initialName, "");
    EXPECT_EQ(requests[0].filter, "Text Files (*.txt);;All Files (*)");
    EXPECT_EQ(requests[0].defaultSuffix, "txt");

    // The editor's chooser starts from the dialog's value, not from what was typed.
    Type("IDC_EDITOR_PATH", "typed-editor");
    chosenFile = "/usr/bin/mousepad";
    ClickBrowse("IDC_BROWSE_EDITOR");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].initialName, "xdg-open");
    EXPECT_EQ(requests[2].filter, "All Files (*)");
    EXPECT_EQ(requests[2].defaultSuffix, "");
    EXPECT_EQ(Edit("IDC_EDITOR_PATH")->text(), "/usr/bin/mousepad");

    // OK stores the paths the choosers put in the boxes.
    ClickOk();
    EXPECT_EQ(settings.FilePath, "/data/my quotes.txt");
    EXPECT_EQ(settings.TextEditor, "/usr/bin/mousepad");
}

TEST_F(OptionsDlgTest, APathTooLongForTheSettingsIsRefused) {
    Open();
    // 127 two-byte letters and one more byte: 255 bytes in UTF-8, though only 128 characters.
    chosenFile = "/" + QString(127, QChar(0x00E9));
    // The fake chooser puts the over-long path into the box. Only OK measures it, refusing it and
    // focusing the path box.
    ClickBrowse("IDC_BROWSE_FILE");
    ClickOk();
    EXPECT_EQ(messages, QStringList{"The path is too long: at most 254 bytes."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), Edit("IDC_FILE_PATH"));
    EXPECT_EQ(settings.FilePath, "/home/q/Parlios.txt");

    Edit("IDC_FILE_PATH")->setText("/" + QString(126, QChar(0x00E9)) + "x");  // 254 bytes
    ClickOk();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The accepted path is stored at exactly 254 bytes, and the earlier refusal remains the only
    // message.
    EXPECT_EQ(settings.FilePath.size(), 254u);
}

// A flag of 2 shows partially checked and stays 2 while its box is not clicked. Clicking moves the
// beep box from partial to checked, then to unchecked, and only then is 0 written.
TEST_F(OptionsDlgTest, AThirdStateFlagIsShownAsSuchAndKeptUntilTheBoxIsClicked) {
    settings.ReadSequential = 2;
    settings.TurnOffBeep = 2;
    Open();
    EXPECT_EQ(Check("IDC_READ_SEQUENTIAL")->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(Check("IDC_TURN_OFF_BEEP"), Qt::LeftButton);
    EXPECT_EQ(Check("IDC_TURN_OFF_BEEP")->checkState(), Qt::Checked);
    QTest::mouseClick(Check("IDC_TURN_OFF_BEEP"), Qt::LeftButton);
    EXPECT_EQ(Check("IDC_TURN_OFF_BEEP")->checkState(), Qt::Unchecked);
    ClickOk();
    EXPECT_EQ(settings.ReadSequential, 2);
    EXPECT_EQ(settings.TurnOffBeep, 0);
}

// Return on a focused browse button runs that browse, giving one chooser request, instead of
// confirming. Keypad Enter on a check box does confirm.
TEST_F(OptionsDlgTest, EnterConfirmsUnlessABrowseButtonHasTheFocus) {
    Open();
    dialog->findChild<QPushButton*>("IDC_BROWSE_EDITOR")->setFocus();
    QTest::keyClick(dialog->findChild<QPushButton*>("IDC_BROWSE_EDITOR"), Qt::Key_Return);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());

    Check("IDC_TURN_OFF_BEEP")->setFocus();
    QTest::keyClick(Check("IDC_TURN_OFF_BEEP"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// F1 emits helpRequested once and leaves the dialog open.
TEST_F(OptionsDlgTest, F1AsksForHelp) {
    Open();
    QSignalSpy help(dialog.get(), &SkinnedDialog::helpRequested);
    QTest::keyClick(Edit("IDC_EVERY_MINUTES"), Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

// An untouched box hands the record's original bytes back on OK. A box the user changed is
// converted from its text in the locale's encoding.
TEST_F(OptionsDlgTest, PathsKeepTheirBytesUnlessTheUserChangesThem) {
    // Names from an old system, not valid UTF-8: the boxes show replacement marks for them.
    settings.FilePath = "/home/q/caf\xe9.txt";
    settings.TextEditor = "\"/opt/\xff\xfe/ed\" -w";
    Open();
    ClickOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(settings.FilePath, "/home/q/caf\xe9.txt");
    EXPECT_EQ(settings.TextEditor, "\"/opt/\xff\xfe/ed\" -w");

    // What the user types is taken in the locale's encoding (UTF-8 here).
    Open();
    Edit("IDC_FILE_PATH")->setText(QString::fromUtf8("/home/q/caf\xc3\xa9.txt"));
    ClickOk();
    EXPECT_EQ(settings.FilePath, "/home/q/caf\xc3\xa9.txt");
    EXPECT_EQ(settings.TextEditor, "\"/opt/\xff\xfe/ed\" -w")
        << "the untouched box keeps its bytes";
}

TEST_F(OptionsDlgTest, EveryPointOfACheckBoxTogglesItAndNoneDragsTheDialog) {
    // Records the presses that reach the dialog itself: each one would start a drag.
    struct PressSpy : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds one for each press. Returning false lets every event go on to its target.
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } spy;
    Open();
    dialog->installEventFilter(&spy);
    for (const char* name : {"IDC_READ_SEQUENTIAL", "IDC_TURN_OFF_BEEP"}) {
        QCheckBox* box = Check(name);
        // rect is in the box's own coordinates, so each point is relative to its top left.
        const QRect r = box->rect();
        // The left edge, the text, and right of the text up to the corners of the rectangle.
        for (const QPoint& at :
             {QPoint(1, r.height() / 2), r.center(), QPoint(r.right() - 1, r.height() / 2),
              r.topRight(), r.bottomRight()}) {
            const Qt::CheckState before = box->checkState();
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_NE(box->checkState(), before) << name << " at " << at.x() << "," << at.y();
        }
    }
    EXPECT_EQ(spy.presses, 0);
}

// The OK widget takes the 17 x 17 size of its image. A dialog within two pixels of the 262-pixel
// background keeps the skin instead of plain mode.
TEST_F(OptionsDlgTest, TheOkButtonTakesItsImageSizeAndTheSkinFits) {
    Open();
    EXPECT_EQ(dialog->findChild<QWidget*>("IDC_OPTIONS_OK")->size(), QSize(17, 17));
    // Verdana 8 resolves to DejaVu Sans here: 263 pixels for a 262-pixel bitmap.
    EXPECT_LE(std::abs(dialog->width() - 262), 2) << dialog->width();
    EXPECT_FALSE(dialog->skin().IsPlain());
}

}  // namespace
}  // namespace parlio
