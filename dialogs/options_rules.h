#pragma once

// The Options dialog without its window: the values it edits, their conversion from and to the
// settings record, and the checks of the fields when the user confirms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "i18n/translatable.h"

namespace parlio {

// The dialog's own copy of the six settings, in whole minutes and seconds.
struct OptionsData {
    std::string m_strFilePath;
    std::int32_t m_nEveryMinutes = 0;
    std::int32_t m_bReadSequential = 0;
    std::string m_strEditorPath;
    std::int32_t m_nVisibleSeconds = 0;
    std::int32_t m_bTurnOffBeep = 0;
};

inline constexpr std::int32_t kMinEveryMinutes = 1;
inline constexpr std::int32_t kMaxEveryMinutes = 120;
inline constexpr std::int32_t kMinVisibleSeconds = 10;
inline constexpr std::int32_t kMaxVisibleSeconds = 300;

// The settings in the dialog's units; the divisions truncate toward zero.
OptionsData OptionsFromSettings(const QuotationSettings& settings);

// Writes the dialog's values back into the record, in milliseconds.
void CopyOptionsToSettings(const OptionsData& data, QuotationSettings& settings);

// The state of a check box: unchecked, checked, or the third, indeterminate state.
enum class CheckValue : std::int32_t { Unchecked = 0, Checked = 1, Indeterminate = 2 };

// The box state for a flag on its way to the screen. A flag outside 0 to 2 is first set to 0.
CheckValue FlagToCheckBox(std::int32_t& flag);

// A whole number as the dialog reads it: optional spaces or tabs, an optional sign, decimal
// digits, optional spaces or tabs and nothing else. A value of 0 counts only when the first
// character after the leading blanks is the digit 0 (so "+0" is no number). A number beyond 32
// bits gives its nearest 32-bit bound, which then fails any range check.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// The fields, in the order in which they are read from the screen.
enum class OptionsField {
    FilePath,
    EveryMinutes,
    ReadSequential,
    EditorPath,
    VisibleSeconds,
    TurnOffBeep
};

// What the screen holds when the user confirms: texts as typed (in the locale's encoding) and
// the states of the two boxes.
struct OptionsScreen {
    std::string filePath;
    std::string everyMinutes;
    CheckValue readSequential = CheckValue::Unchecked;
    std::string editorPath;
    std::string visibleSeconds;
    CheckValue turnOffBeep = CheckValue::Unchecked;
};

struct OptionsFailure {
    OptionsField field;
    std::string message;
};

inline constexpr std::string_view kNotAnIntegerMessage =
    PARLIO_TRANSLATABLE("Options", "Please enter an integer.");
inline constexpr std::string_view kPathTooLongMessage =
    PARLIO_TRANSLATABLE("Options", "The path is too long: at most 254 bytes.");

// "Please enter an integer between 1 and 120."
std::string RangeMessage(std::int32_t low, std::int32_t high);

// Reads the screen into data field by field, in order, and stops at the first field that fails:
// the fields before it keep their new values, a failing number keeps the value read from its
// box (or its old value when the box held no number), a failing path keeps its old value, and
// the fields after it are untouched. A path longer than a settings field (254 bytes) fails.
std::optional<OptionsFailure> ReadOptionsScreen(const OptionsScreen& screen, OptionsData& data);

}  // namespace parlio
