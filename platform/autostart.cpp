/*
 * Reads and writes the desktop-session autostart entry for this program in an XDG autostart
 * folder. Writing builds the whole entry text, quoting the program path as an Exec argument and
 * then escaping it as an entry value. Reading undoes those two layers, through UnescapeEntryValue
 * and then ExecProgram, to get back the program that the Exec line starts. IsEnabled reads only
 * the [Desktop Entry] group and counts the entry as on when its Exec names this program and
 * neither Hidden=true nor the GNOME switch turns it off. SetEnabled deletes the file to switch
 * off, and to switch on writes a temporary file beside the entry and renames it over the entry.
 */
#include "platform/autostart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/posix_file.h"

namespace parlio {
namespace {

// Characters that make an Exec argument need quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters that take a backslash inside quotes.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// Strips blanks and tabs at the front, and blanks, tabs and carriage returns at the end, so a CRLF
// line read by getline loses its CR; text that is all blanks gives an empty string.
std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Reverses the value escapes \s, \n, \t, \r and \\, so a\sb becomes "a b". An unknown escape keeps
// both its backslash and its character, and a lone backslash at the very end is kept as it is.
std::string UnescapeEntryValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                out += '\\';
                out += value[i];
        }
    }
    return out;
}

// Turns each %% into a single %, reversing the doubling done by QuoteExecArgument; a lone % is
// kept, so 50%%x gives 50%x and 5%x stays 5%x.
std::string Unpercent(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%')
            ++i;
    }
    return out;
}

// Reads errno, so it is called straight after the failing system call, before anything else can
// change errno.
std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace

std::string AutostartFolder(const std::function<const char*(const char*)>& getenv) {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    if (const char* config = getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return std::string(config) + "/autostart";
    // HOME also counts only when it is absolute. With neither variable usable the result is empty,
    // and XdgAutostart then has no place to read or write the entry.
    if (const char* home = getenv("HOME"); home != nullptr && home[0] == '/')
        return std::string(home) + "/.config/autostart";
    return {};
}

std::string QuoteExecArgument(std::string_view argument) {
    std::string out;
    // Quotes only when needed: an empty argument needs quotes to stay an argument at all, and any
    // reserved character forces them. For example /opt/my app becomes "/opt/my app", while 100%
    // becomes 100%% with no quotes.
    const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    if (quote)
        out += '"';
    for (char c : argument) {
        if (c == '%')
            out += '%';  // a literal percent sign is doubled, inside quotes too
        else if (quote && kEscapedInQuotes.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    if (quote)
        out += '"';
    return out;
}

// Also doubles the backslashes that QuoteExecArgument added inside quotes, so those survive the
// unescaping done on reading; blanks are written as they are.
std::string EscapeEntryValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes the layers in the reverse order of AutostartEntry: the value escapes first, then the Exec
// quoting. Only the first argument is looked at, and anything after it is ignored.
std::optional<std::string> ExecProgram(std::string_view execValue) {
    const std::string exec = UnescapeEntryValue(execValue);
    std::size_t i = exec.find_first_not_of(" \t");
    if (i == std::string::npos)
        return std::nullopt;
    std::string word;
    // An unquoted first word ends at the first blank or tab.
    if (exec[i] != '"') {
        const std::size_t end = exec.find_first_of(" \t", i);
        word = exec.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (word.find_first_of("\"`$\\") != std::string::npos)
            return std::nullopt;  // these may appear only inside quotes
        return Unpercent(word);
    }
    // A quoted word runs to the next unescaped double quote. A backslash is dropped only before
    // one of the characters escaped inside quotes, so \" gives " while \a stays \a.
    for (++i; i < exec.size(); ++i) {
        if (exec[i] == '"')
            return Unpercent(word);
        if (exec[i] == '\\' && i + 1 < exec.size() &&
            kEscapedInQuotes.find(exec[i + 1]) != std::string_view::npos)
            ++i;
        word += exec[i];
    }
    return std::nullopt;  // the quote is never closed
}

// IsEnabled reads the Exec value back through ExecProgram, which yields exactly programPath.
std::string AutostartEntry(std::string_view programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Parlio\n"
           "Comment=Shows a quotation from your own file from time to time\n"
           "Exec=" +
           EscapeEntryValue(QuoteExecArgument(programPath)) +
           "\n"
           "Icon=parlio\n"
           "Terminal=false\n";
}

XdgAutostart::XdgAutostart(std::string folder, std::string programPath)
    : m_folder(std::move(folder)), m_programPath(std::move(programPath)) {}

bool XdgAutostart::IsEnabled() const {
    if (m_folder.empty())
        return false;
    std::ifstream in(EntryPath(), std::ios::binary);
    if (!in)
        return false;
    // inEntry follows the current group, so keys in any other group are ignored. A later Exec in
    // the group replaces an earlier one, including with nothing when the later one is malformed.
    bool inEntry = false;
    std::optional<std::string> program;
    bool switchedOff = false;
    for (std::string line; std::getline(in, line);) {
        const std::string text = Trim(line);
        if (!text.empty() && text.front() == '[') {
            inEntry = text == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = text.find('=');
        // Blank lines, # comments and lines without = are skipped.
        if (!inEntry || text.empty() || text.front() == '#' || equals == std::string::npos)
            continue;
        const std::string key = Trim(std::string_view(text).substr(0, equals));
        const std::string value = Trim(std::string_view(text).substr(equals + 1));
        if (key == "Exec")
            program = ExecProgram(value);
        // Hidden=true deletes the entry; GNOME also honours its own switch.
        else if ((key == "Hidden" && value == "true") ||
                 (key == "X-GNOME-Autostart-enabled" && value == "false"))
            switchedOff = true;
    }
    // A missing or malformed Exec counts as off, just as an explicit switch does.
    if (switchedOff || !program)
        return false;
    // An entry of the user's own may name the program without its folder.
    const std::string ownName = m_programPath.substr(m_programPath.rfind('/') + 1);
    // A path with no slash is its own name, because rfind gives npos and npos + 1 wraps to 0. With
    // programPath /usr/bin/parlio, Exec=/usr/bin/parlio and Exec=parlio both match, but
    // Exec=/opt/parlio does not.
    return *program == m_programPath ||
           (program->find('/') == std::string::npos && *program == ownName);
}

bool XdgAutostart::SetEnabled(bool enabled, std::string& error) {
    if (m_folder.empty()) {
        error = "No folder for autostart entries (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    if (!enabled) {
        // Switching off an entry that is not there succeeds, since ENOENT is not treated as an
        // error.
        if (::unlink(EntryPath().c_str()) != 0 && errno != ENOENT) {
            error = SystemError(EntryPath());
            return false;
        }
        return true;
    }
    // The folder is made first so that the temporary file can be created in it.
    if (!MakeFolders(m_folder)) {
        error = SystemError(m_folder);
        return false;
    }
    // Whole or not at all: a temporary file beside the entry, flushed, then renamed onto it.
    const std::string path = EntryPath();
    const std::optional<std::string> temporary =
        WriteTemporaryBeside(path, AutostartEntry(m_programPath), 0644);
    if (!temporary) {
        error = SystemError(path);
        return false;
    }
    // After a failed rename the error is taken before unlink can change errno, and the temporary
    // file is then removed so that no stray file is left in the folder.
    if (::rename(temporary->c_str(), path.c_str()) != 0) {
        error = SystemError(path);
        ::unlink(temporary->c_str());
        return false;
    }
    return true;
}

}  // namespace parlio
