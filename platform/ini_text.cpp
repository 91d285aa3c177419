/*
 * Reads and edits INI text as plain strings: Lookup finds the value of a key, and Assign returns
 * the whole text with one key set. Both split the text into lines at LF, recognise section headers
 * and entries in the same way, and match section and key names without regard to ASCII case. A
 * value whose plain form would lose the blanks at its ends, or its own enclosing quotes, is
 * written in double quotes, and Lookup strips one such pair. As a result, a value that CanHold
 * accepts reads back as it was written.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace parlio::ini {
namespace {

// A carriage return counts as a blank, so lines of a CRLF file, split at LF alone, lose their CR
// when trimmed.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares the bytes through tolower, so [Main] and [main] name the same section. Each byte is
// cast to unsigned char first, because tolower accepts only such values or EOF.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// One line of the file, as a view without its line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(0, end));
        // A final LF adds no empty line after it, so "a\nb\n" and "a\nb" both give two lines;
        // carriage returns stay on the lines.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The section name when the line is a section header.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    // A header needs a leading [ and some ], and anything after the first ] is ignored; the name
    // is trimmed, so [ main ] names main.
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The key and value when the line is an entry.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view line) {
    if (IsComment(line))
        return std::nullopt;
    // The split is made at the first =, so a value may itself hold further = signs.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return std::pair{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// The value as it is stored: enclosed in double quotes when reading it plain would change it.
std::string Stored(std::string_view value) {
    // For example, " a" is stored as "" a"" with quotes, because trimming on reading would drop
    // its blank. Likewise "x" is stored as ""x"", because reading strips one enclosing pair.
    const bool blankEnds = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    std::string out;
    if (!blankEnds && !quoted)
        return out.append(value);
    out.reserve(value.size() + 2);
    out += '"';
    out.append(value);
    out += '"';
    return out;
}

// The value as the program sees it: the enclosing double quotes, when there are two, go.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

bool CanHold(std::string_view text) {
    // The length 3 is given so that the NUL is part of the set, instead of ending the literal.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> Lookup(std::string_view text, std::string_view section,
                                  std::string_view key) {
    bool inSection = false;
    // Only the first matching entry counts. A section that appears again later in the text is
    // searched again, because each header resets inSection.
    for (std::string_view line : SplitLines(text)) {
        if (auto name = SectionOf(line)) {
            inSection = SameName(*name, section);
        } else if (inSection) {
            if (auto entry = EntryOf(line); entry && SameName(entry->first, key)) {
                return std::string(Unquoted(entry->second));
            }
        }
    }
    return std::nullopt;
}

std::string Assign(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value) {
    std::vector<std::string_view> lines = SplitLines(text);
    std::string entry(key);
    entry += '=';
    entry += Stored(value);
    // The line end for added lines follows the first line: when it ends in CR, the whole file is
    // taken to be CRLF.
    const bool crlf = !lines.empty() && !lines.front().empty() && lines.front().back() == '\r';
    const std::string eol = crlf ? "\r\n" : "\n";

    std::optional<std::size_t> replaceAt;
    std::optional<std::size_t> insertAfter;  // the section header or its last entry
    bool inSection = false;
    // The scan stops at the first matching key. Without a match, insertAfter ends on the last
    // entry found in any copy of the section, or on its first header when no copy has entries.
    for (std::size_t i = 0; i < lines.size() && !replaceAt; ++i) {
        if (auto name = SectionOf(lines[i])) {
            inSection = SameName(*name, section);
            if (inSection && !insertAfter)
                insertAfter = i;
        } else if (inSection) {
            if (auto e = EntryOf(lines[i])) {
                if (SameName(e->first, key))
                    replaceAt = i;
                insertAfter = i;
            }
        }
    }

    std::string out;
    out.reserve(text.size() + entry.size() + 16);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (replaceAt && i == *replaceAt) {
            out.append(entry).append(eol);
            continue;
        }
        out += lines[i];
        // A kept line gets LF alone because a CRLF line still holds its CR; a last line that had
        // no line end gains an LF.
        out += '\n';
        if (!replaceAt && insertAfter && i == *insertAfter)
            out.append(entry).append(eol);
    }
    // When the section is missing, a new header and the entry are appended. If text comes before
    // them, eol is added after that text's closing LF, leaving one blank line between.
    if (!replaceAt && !insertAfter) {
        if (!out.empty())
            out += eol;
        out.append("[").append(section).append("]").append(eol);
        out.append(entry).append(eol);
    }
    return out;
}

}  // namespace parlio::ini
