/*
 * Tests the rules behind the options dialog without any widgets. It covers parsing a typed whole
 * number, converting between the QuotationSettings record in milliseconds and OptionsData in whole
 * minutes and seconds, and showing flags as check box states. It also checks reading an
 * OptionsScreen of texts back into OptionsData, which takes fields in screen order and stops at
 * the first failure, reporting the field and the message.
 */
#include "dialogs/options_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace parlio {
namespace {

// Blanks are only spaces and tabs around the digits, and one leading sign is allowed except on
// zero. Values beyond 32 bits clamp to INT_MAX or INT_MIN instead of failing.
TEST(ParseWholeNumberTest, AcceptsBlanksSignAndDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"15", 15},
        {"  15  ", 15},
        {"\t15\t", 15},
        {"+15", 15},
        {"-5", -5},
        {"0", 0},
        {" 000 ", 0},
        {"0015", 15},
        {"+0", std::nullopt},  // a zero counts only when it is written with the digit first
        {"-0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12 apples", std::nullopt},
        {"1 2", std::nullopt},
        {"+ 5", std::nullopt},
        {"0x10", std::nullopt},
        {"15\n", std::nullopt},  // only spaces and tabs are blanks
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},  // beyond 32 bits: the nearest bound
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// 90000 / 60000 gives 1 minute and 45999 / 1000 gives 45 seconds. Writing back multiplies these to
// 60000 and 45000, so the remainders are dropped.
TEST(OptionsConversionTest, ShowsWholeUnitsTruncatedAndWritesMilliseconds) {
    QuotationSettings settings;
    settings.ClockInterval = 90000;
    settings.RemainMaximizedInterval = 45999;
    settings.ReadSequential = 5;
    settings.TurnOffBeep = 1;
    settings.FilePath = "/home/q/Parlios.txt";
    settings.TextEditor = "xdg-open";
    OptionsData data = OptionsFromSettings(settings);
    EXPECT_EQ(data.m_nEveryMinutes, 1);
    EXPECT_EQ(data.m_nVisibleSeconds, 45);
    EXPECT_EQ(data.m_bReadSequential, 5);  // put right only on its way to the screen

    CopyOptionsToSettings(data, settings);
    EXPECT_EQ(settings.ClockInterval, 60000);
    EXPECT_EQ(settings.RemainMaximizedInterval, 45000);
    EXPECT_EQ(settings.FilePath, "/home/q/Parlios.txt");
    EXPECT_EQ(settings.TextEditor, "xdg-open");

    // Toward zero on both sides of it.
    settings.ClockInterval = 59999;
    EXPECT_EQ(OptionsFromSettings(settings).m_nEveryMinutes, 0);
    // -90000 / 60000 is -1.5, which truncates to -1, not -2.
    settings.ClockInterval = -90000;
    EXPECT_EQ(OptionsFromSettings(settings).m_nEveryMinutes, -1);
}

// 0, 1 and 2 map to the three box states and stay as they are. Any other value shows unchecked,
// and the flag, passed by reference, is rewritten to 0.
TEST(OptionsConversionTest, FlagsOutsideTheBoxStatesBecomeUnchecked) {
    struct Case {
        std::int32_t flag;
        CheckValue shown;
        std::int32_t after;
    };
    const Case cases[] = {{0, CheckValue::Unchecked, 0},
                          {1, CheckValue::Checked, 1},
                          {2, CheckValue::Indeterminate, 2},
                          {5, CheckValue::Unchecked, 0},
                          {-1, CheckValue::Unchecked, 0}};
    for (const Case& c : cases) {
        std::int32_t flag = c.flag;
        EXPECT_EQ(FlagToCheckBox(flag), c.shown) << c.flag;
        EXPECT_EQ(flag, c.after) << c.flag;
    }
}

class ReadOptionsScreenTest : public ::testing::Test {
  protected:
    // Both builders list the fields in screen order: file path, minutes, read-sequential, editor
    // path, seconds, beep. The failure tests rely on this order for which fields are taken before
    // a failure.
    OptionsData Old() const { return OptionsData{"old.txt", 20, 1, "old-editor", 45, 1}; }
    OptionsScreen Valid() const {
        return OptionsScreen{"new.txt",    "30", CheckValue::Unchecked,
                             "new-editor", "60", CheckValue::Checked};
    }
};

TEST_F(ReadOptionsScreenTest, AValidScreenReplacesEveryField) {
    OptionsData data = Old();
    // An empty optional means no failure, so EXPECT_FALSE asserts that the read succeeded.
    EXPECT_FALSE(ReadOptionsScreen(Valid(), data));
    EXPECT_EQ(data.m_strFilePath, "new.txt");
    EXPECT_EQ(data.m_nEveryMinutes, 30);
    EXPECT_EQ(data.m_bReadSequential, 0);
    EXPECT_EQ(data.m_strEditorPath, "new-editor");
    EXPECT_EQ(data.m_nVisibleSeconds, 60);
    EXPECT_EQ(data.m_bTurnOffBeep, 1);
}

// Minutes of 500 fail the range check. The path read before them is taken and the refused number
// is still stored as read, while every later field keeps its old value.
TEST_F(ReadOptionsScreenTest, StopsAtTheFirstFailureWithTheFieldsBeforeItTaken) {
    OptionsScreen screen = Valid();
    screen.everyMinutes = "500";
    screen.visibleSeconds = "abc";
    OptionsData data = Old();
    const std::optional<OptionsFailure> failure = ReadOptionsScreen(screen, data);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, OptionsField::EveryMinutes);
    EXPECT_EQ(failure->message, "Please enter an integer between 1 and 120.");
    EXPECT_EQ(data.m_strFilePath, "new.txt");  // before the failure: taken
    EXPECT_EQ(data.m_nEveryMinutes, 500);      // the failing number: as read
    EXPECT_EQ(data.m_bReadSequential, 1);      // after it: untouched
    EXPECT_EQ(data.m_strEditorPath, "old-editor");

    // With the minutes put right, the seconds are reported; a text that is no number leaves
    // the old value.
    screen.everyMinutes = "5";
    const std::optional<OptionsFailure> next = ReadOptionsScreen(screen, data);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->field, OptionsField::VisibleSeconds);
    EXPECT_EQ(next->message, "Please enter an integer.");
    EXPECT_EQ(data.m_nVisibleSeconds, 45);
    EXPECT_EQ(data.m_strEditorPath, "new-editor");
    EXPECT_EQ(data.m_bTurnOffBeep, 1);
}

// 254 bytes is the limit for either path. Anything longer refuses the whole path instead of
// truncating it.
TEST_F(ReadOptionsScreenTest, APathLongerThanTheSettingsFieldIsRefusedWhole) {
    struct Case {
        bool editor;
        std::size_t length;
        bool refused;
    };
    const Case cases[] = {
        {false, 254, false}, {false, 255, true}, {true, 254, false}, {true, 1000, true}};
    for (const Case& c : cases) {
        OptionsScreen screen = Valid();
        (c.editor ? screen.editorPath : screen.filePath) = std::string(c.length, 'p');
        OptionsData data = Old();
        const std::optional<OptionsFailure> failure = ReadOptionsScreen(screen, data);
        EXPECT_EQ(failure.has_value(), c.refused) << c.editor << " " << c.length;
        if (failure) {
            EXPECT_EQ(failure->field, c.editor ? OptionsField::EditorPath : OptionsField::FilePath);
            EXPECT_EQ(failure->message, "The path is too long: at most 254 bytes.");
            // Never cut: the old path stays.
            EXPECT_EQ(c.editor ? data.m_strEditorPath : data.m_strFilePath,
                      c.editor ? "old-editor" : "old.txt");
        }
    }
}

}  // namespace
}  // namespace parlio
