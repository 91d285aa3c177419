/*
 * Converts the settings record into the dialog's values and back, and reads the typed fields with
 * their checks. OptionsFromSettings fills the dialog's copy when it opens. ReadOptionsScreen reads
 * the screen into that copy field by field when the user confirms, and CopyOptionsToSettings then
 * stores it, turning minutes and seconds into milliseconds. ReadNumber parses with
 * ParseWholeNumber and then applies the range, while ReadPath applies the length limit of the
 * settings record.
 */
#include "dialogs/options_rules.h"

#include <algorithm>
#include <limits>

#include "platform/profile_store.h"

namespace parlio {

namespace {

constexpr std::int32_t kMillisecondsPerMinute = 60000;
constexpr std::int32_t kMillisecondsPerSecond = 1000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

// Reads a number field: a text that is no number leaves value as it was.
std::optional<std::string> ReadNumber(std::string_view text, std::int32_t low, std::int32_t high,
                                      std::int32_t& value) {
    const std::optional<std::int32_t> parsed = ParseWholeNumber(text);
    if (!parsed) {
        return std::string(kNotAnIntegerMessage);
    }
    // The value is stored before the range check, so a number out of range, such as 500 minutes,
    // stays in data while the failure is returned.
    value = *parsed;
    if (value < low || value > high) {
        return RangeMessage(low, high);
    }
    return std::nullopt;
}

// Reads a path field: a path that does not fit the settings record is refused whole rather
// than cut, since a cut path would name another file.
std::optional<std::string> ReadPath(const std::string& text, std::string& value) {
    if (text.size() > kProfileValueMax) {
        return std::string(kPathTooLongMessage);
    }
    value = text;
    return std::nullopt;
}

// The box state is stored as its number, so Indeterminate becomes 2.
std::int32_t CheckBoxToFlag(CheckValue value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

OptionsData OptionsFromSettings(const QuotationSettings& settings) {
    OptionsData data;
    data.m_strFilePath = settings.FilePath;
    // Division truncates, so a clock interval of 90000 milliseconds gives 1 minute and the
    // remainder is lost when the value is written back.
    data.m_nEveryMinutes = settings.ClockInterval / kMillisecondsPerMinute;
    data.m_bReadSequential = settings.ReadSequential;
    data.m_strEditorPath = settings.TextEditor;
    data.m_nVisibleSeconds = settings.RemainMaximizedInterval / kMillisecondsPerSecond;
    data.m_bTurnOffBeep = settings.TurnOffBeep;
    return data;
}

void CopyOptionsToSettings(const OptionsData& data, QuotationSettings& settings) {
    // The checks keep both numbers small (at most 120 and 300), so the products fit.
    settings.ClockInterval = data.m_nEveryMinutes * kMillisecondsPerMinute;
    settings.RemainMaximizedInterval = data.m_nVisibleSeconds * kMillisecondsPerSecond;
    settings.ReadSequential = data.m_bReadSequential;
    settings.TurnOffBeep = data.m_bTurnOffBeep;
    settings.FilePath = data.m_strFilePath;
    settings.TextEditor = data.m_strEditorPath;
}

CheckValue FlagToCheckBox(std::int32_t& flag) {
    // Writing 0 back through the reference keeps the flag in agreement with the box shown: a flag
    // of 5 becomes 0 and Unchecked.
    if (flag < 0 || flag > 2) {
        flag = 0;
    }
    return static_cast<CheckValue>(flag);
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    std::size_t at = SkipBlanks(text, 0);
    const std::size_t start = at;
    bool negative = false;
    // start stays on the sign, so the zero test below sees '+' or '-' for a signed zero.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t firstDigit = at;
    // The magnitude saturates just past the 32-bit range, which is all the bound needs.
    constexpr long long kSaturation = static_cast<long long>(1) << 32;
    long long magnitude = 0;
    while (at < text.size() && IsDigit(text[at])) {
        // magnitude is at most 2^32 before each multiplication, so the product never overflows a
        // long long. Eleven nines saturate to 2^32 and are then clamped to INT32_MAX.
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kSaturation);
        ++at;
    }
    if (at == firstDigit) {
        return std::nullopt;
    }
    // At least one digit was seen, so text[start] is in range: "0" and " 00" pass, while "-0" and
    // "+0" fail.
    if (magnitude == 0 && text[start] != '0') {
        return std::nullopt;
    }
    // Trailing blanks are allowed but any other character fails, so "12 min" is no number.
    if (SkipBlanks(text, at) != text.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    // A saturated magnitude, 2^32 or -2^32, reaches this point and is clamped to the nearest
    // bound.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::string RangeMessage(std::int32_t low, std::int32_t high) {
    return "Please enter an integer between " + std::to_string(low) + " and " +
           std::to_string(high) + ".";
}

std::optional<OptionsFailure> ReadOptionsScreen(const OptionsScreen& screen, OptionsData& data) {
    if (auto message = ReadPath(screen.filePath, data.m_strFilePath)) {
        return OptionsFailure{OptionsField::FilePath, *message};
    }
    if (auto message = ReadNumber(screen.everyMinutes, kMinEveryMinutes, kMaxEveryMinutes,
                                  data.m_nEveryMinutes)) {
        return OptionsFailure{OptionsField::EveryMinutes, *message};
    }
    // A check box cannot fail, so its flag is set as soon as reading reaches it.
    data.m_bReadSequential = CheckBoxToFlag(screen.readSequential);
    if (auto message = ReadPath(screen.editorPath, data.m_strEditorPath)) {
        return OptionsFailure{OptionsField::EditorPath, *message};
    }
    if (auto message = ReadNumber(screen.visibleSeconds, kMinVisibleSeconds, kMaxVisibleSeconds,
                                  data.m_nVisibleSeconds)) {
        return OptionsFailure{OptionsField::VisibleSeconds, *message};
    }
    data.m_bTurnOffBeep = CheckBoxToFlag(screen.turnOffBeep);
    return std::nullopt;
}

}  // namespace parlio
