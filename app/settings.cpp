#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace parlio {
namespace {

// What the profile returns for a missing key: only this exact word counts as missing.
constexpr std::string_view kMissing = "NONE";

bool IsAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The stored text of key; when it is missing, the default, which joins the values to write back.
// A default too long for the profile's field is used but not stored, so that no cut path is
// ever read back as another file.
std::string ReadOrRestore(const ProfileStore& profile, std::string_view k,
                          const std::function<std::string()>& fallback, KeyValues& restore,
                          bool* missing = nullptr) {
    std::string value = profile.GetString(kSection, k, kMissing);
    const bool isMissing = value == kMissing;
    if (missing)
        *missing = isMissing;
    if (!isMissing)
        return value;
    std::string made = fallback();
    if (made.size() <= kProfileValueMax)
        restore.emplace_back(k, made);
    return made;
}

std::function<std::string()> Text(std::string_view text) {
    return [text] { return std::string(text); };
}

std::function<std::string()> Number(std::int32_t value) {
    return [value] { return std::to_string(value); };
}

}  // namespace

std::int32_t AtoiValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsAtoiSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

void LoadSettings(ProfileStore& profile, const DefaultQuotationFile& defaultFile,
                  QuotationSettings& settings, int& position) {
    KeyValues restore;
    settings.FilePath = ReadOrRestore(
        profile, key::FilePath, defaultFile ? defaultFile : Text(kQuotationFileName), restore);
    settings.ClockInterval = AtoiValue(
        ReadOrRestore(profile, key::ClockInterval, Number(kDefaultClockInterval), restore));
    settings.RemainMaximizedInterval = AtoiValue(ReadOrRestore(
        profile, key::RemainMaximizedInterval, Number(kDefaultRemainMaximizedInterval), restore));
    settings.ReadSequential =
        AtoiValue(ReadOrRestore(profile, key::ReadSequential, Text("0"), restore));
    settings.TurnOffBeep = AtoiValue(ReadOrRestore(profile, key::TurnOffBeep, Text("0"), restore));
    bool positionMissing = false;
    const std::string last =
        ReadOrRestore(profile, key::LastDisplayed, Text("0"), restore, &positionMissing);
    if (!positionMissing)
        position = AtoiValue(last);
    settings.TextEditor =
        ReadOrRestore(profile, key::TextEditor, Text(kDefaultTextEditor), restore);
    // One replacement of the file for all of them, not one per key.
    if (!restore.empty())
        profile.WriteStrings(kSection, restore);
}

void SaveOptions(ProfileStore& profile, const QuotationSettings& settings) {
    profile.WriteStrings(
        kSection, {{std::string(key::FilePath), settings.FilePath},
                   {std::string(key::ClockInterval), std::to_string(settings.ClockInterval)},
                   {std::string(key::RemainMaximizedInterval),
                    std::to_string(settings.RemainMaximizedInterval)},
                   {std::string(key::ReadSequential), std::to_string(settings.ReadSequential)},
                   {std::string(key::TurnOffBeep), std::to_string(settings.TurnOffBeep)},
                   {std::string(key::TextEditor), settings.TextEditor}});
}

}  // namespace parlio
