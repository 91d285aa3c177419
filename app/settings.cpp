#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace parlio {
namespace {

// What the profile returns for a missing key: only this exact word counts as missing.
constexpr std::string_view kMissing = "NONE";

bool IsAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The stored text of key, with its default written back when it is missing; nothing when it was
// missing and the default was used.
std::string ReadOrRestore(ProfileStore& profile, std::string_view k, std::string_view fallback,
                          bool* missing = nullptr) {
    std::string value = profile.GetString(kSection, k, kMissing);
    const bool isMissing = value == kMissing;
    if (missing)
        *missing = isMissing;
    if (!isMissing)
        return value;
    // A default too long for the profile's field is used but not stored, so that no cut path is
    // ever read back as another file.
    if (fallback.size() <= kProfileValueMax)
        profile.WriteString(kSection, k, fallback);
    return std::string(fallback);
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

std::string DefaultQuotationPath(std::string_view programPath) {
    const std::size_t slash = programPath.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view{} : programPath.substr(0, slash + 1);
    const std::string_view name =
        slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    const bool ours =
        std::equal(name.begin(), name.end(), kProgramFileName.begin(), kProgramFileName.end(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return ours ? std::string(folder) + std::string(kQuotationFileName)
                : std::string(kQuotationFileName);
}

void LoadSettings(ProfileStore& profile, std::string_view programPath, QuotationSettings& settings,
                  int& position) {
    settings.FilePath = ReadOrRestore(profile, key::FilePath, DefaultQuotationPath(programPath));
    settings.ClockInterval = AtoiValue(
        ReadOrRestore(profile, key::ClockInterval, std::to_string(kDefaultClockInterval)));
    settings.RemainMaximizedInterval = AtoiValue(ReadOrRestore(
        profile, key::RemainMaximizedInterval, std::to_string(kDefaultRemainMaximizedInterval)));
    settings.ReadSequential = AtoiValue(ReadOrRestore(profile, key::ReadSequential, "0"));
    settings.TurnOffBeep = AtoiValue(ReadOrRestore(profile, key::TurnOffBeep, "0"));
    bool positionMissing = false;
    const std::string last = ReadOrRestore(profile, key::LastDisplayed, "0", &positionMissing);
    if (!positionMissing)
        position = AtoiValue(last);
    settings.TextEditor = ReadOrRestore(profile, key::TextEditor, kDefaultTextEditor);
}

void SaveOptions(ProfileStore& profile, const QuotationSettings& settings) {
    profile.WriteString(kSection, key::FilePath, settings.FilePath);
    profile.WriteString(kSection, key::ClockInterval, std::to_string(settings.ClockInterval));
    profile.WriteString(kSection, key::RemainMaximizedInterval,
                        std::to_string(settings.RemainMaximizedInterval));
    profile.WriteString(kSection, key::ReadSequential, std::to_string(settings.ReadSequential));
    profile.WriteString(kSection, key::TurnOffBeep, std::to_string(settings.TurnOffBeep));
    profile.WriteString(kSection, key::TextEditor, settings.TextEditor);
}

}  // namespace parlio
