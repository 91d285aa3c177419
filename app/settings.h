#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/profile_store.h"

namespace parlio {

inline constexpr std::string_view kAppName = "Parlio";
inline constexpr std::string_view kSection = "Parlio";

// The profile keys, in the order in which they are loaded and, when missing, written back.
namespace key {
inline constexpr std::string_view FilePath = "FilePath2";
inline constexpr std::string_view ClockInterval = "ClockInterval";
inline constexpr std::string_view RemainMaximizedInterval = "RemainMaximizedInterval";
inline constexpr std::string_view ReadSequential = "ReadSequential";
inline constexpr std::string_view TurnOffBeep = "TurnOffBeep";
inline constexpr std::string_view LastDisplayed = "LastDisplayed";
inline constexpr std::string_view TextEditor = "TextEditor";
}  // namespace key

inline constexpr std::int32_t kDefaultClockInterval = 1200000;          // 20 minutes
inline constexpr std::int32_t kDefaultRemainMaximizedInterval = 45000;  // 45 seconds
inline constexpr std::string_view kDefaultTextEditor = "xdg-open";
inline constexpr std::string_view kQuotationFileName = "Parlios.txt";

// The settings of the whole program, filled once at start and edited in place by Options.
struct QuotationSettings {
    std::int32_t ClockInterval = 0;            // milliseconds from one showing to the next
    std::int32_t RemainMaximizedInterval = 0;  // milliseconds visible after a showing
    std::int32_t ReadSequential = 0;           // non-zero: in file order
    std::int32_t TurnOffBeep = 0;              // non-zero: no tone
    std::string FilePath;                      // the quotation file
    std::string TextEditor;                    // the program Edit File starts
};

// The number at the start of text by the rules of atoi: leading white space, an optional sign,
// then digits up to the first other character; no digits give 0. A number beyond the range of a
// 32-bit integer gives its nearest bound.
std::int32_t AtoiValue(std::string_view text);

// The quotation file of a start whose settings name none; asked only then, so that it may make
// the file on the way.
using DefaultQuotationFile = std::function<std::string()>;

// Reads the seven keys in their order, fills settings and the stored position, and writes back
// the defaults of all the missing ones together, in their order, in one update of the profile.
void LoadSettings(ProfileStore& profile, const DefaultQuotationFile& defaultFile,
                  QuotationSettings& settings, int& position);

// Writes the six keys that the Options dialog edits, in their order, in one update.
void SaveOptions(ProfileStore& profile, const QuotationSettings& settings);

}  // namespace parlio
