// The settings file's text: whatever a file holds, setting one key keeps every other line and
// every other key as they were, and the value reads back exactly as written.
//
// Input: one byte that picks the section, one that picks the key (the program's own names, in
// varied case), then the value's length, the value, and the file's text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_text.h"

namespace {

constexpr std::string_view kSections[] = {"Parlio", "PARLIO", "parlio", "Other"};
constexpr std::string_view kKeys[] = {"FilePath2",      "ClockInterval", "RemainMaximizedInterval",
                                      "ReadSequential", "TurnOffBeep",   "LastDisplayed",
                                      "TextEditor",     "filepath2",     "TEXTEDITOR",
                                      "Unknown"};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "settings text rule broken: %s\n", what);
    std::abort();
}

// The lines of a text, each without its LF; a final LF ends the last line and starts none.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The name before the first '=' of a line, blanks removed.
std::string_view NameOf(std::string_view line) {
    line = line.substr(0, line.find('='));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::string_view section = kSections[data[0] % std::size(kSections)];
    const std::string_view key = kKeys[data[1] % std::size(kKeys)];
    std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t valueSize = std::min<std::size_t>(data[2], rest.size());
    const std::string_view value = rest.substr(0, valueSize);
    const std::string_view text = rest.substr(valueSize);

    // Reading any text is safe.
    (void)parlio::ini::Lookup(text, section, key);
    if (!parlio::ini::CanHold(value))
        return 0;

    const std::string out = parlio::ini::Assign(text, section, key, value);

    // The value reads back as written.
    const std::optional<std::string> back = parlio::ini::Lookup(out, section, key);
    if (!back || *back != value)
        Fail("the value does not read back");

    // Every other key of every section reads as before.
    for (std::string_view s : kSections) {
        for (std::string_view k : kKeys) {
            if (SameName(s, section) && SameName(k, key))
                continue;
            if (parlio::ini::Lookup(out, s, k) != parlio::ini::Lookup(text, s, k))
                Fail("another key changed");
        }
    }

    // Every line of the old text is still there, in order, but at most the one replaced (a line
    // naming the key); at most a blank line, a section header and the entry are new.
    const std::vector<std::string_view> before = Lines(text);
    const std::vector<std::string_view> after = Lines(out);
    // True when before, without its line skip, is a subsequence of after.
    auto keptWithout = [&](std::size_t skip) {
        std::size_t j = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i == skip)
                continue;
            while (j < after.size() && after[j] != before[i])
                ++j;
            if (j == after.size())
                return false;
            ++j;
        }
        return true;
    };
    bool kept = keptWithout(before.size());
    for (std::size_t i = 0; i < before.size() && !kept; ++i) {
        if (SameName(NameOf(before[i]), key))
            kept = keptWithout(i);
    }
    if (!kept)
        Fail("a line of the old text is lost");
    if (after.size() > before.size() + 3)
        Fail("more lines added than a section and its entry");
    return 0;
}
