#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parlio {

// Whether the program starts with the user's desktop session.
class Autostart {
  public:
    virtual ~Autostart() = default;
    // True when an autostart entry exists that starts this program and is not switched off.
    virtual bool IsEnabled() const = 0;
    // Writes or removes the entry; false, with the system's reason in error, when that failed.
    virtual bool SetEnabled(bool enabled, std::string& error) = 0;
};

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that is unset or not absolute; empty
// when neither it nor HOME is known. getenv gives a variable's value or null.
std::string AutostartFolder(const std::function<const char*(const char*)>& getenv);

// One argument of a desktop entry's Exec line, quoted by the entry's rules where it holds a
// reserved character (blanks, quotes, $, ` and the like), with % written as %%. The result is
// still to be escaped as a value (EscapeEntryValue).
std::string QuoteExecArgument(std::string_view argument);
// A string value of a desktop entry: backslash, newline, tab and carriage return escaped.
std::string EscapeEntryValue(std::string_view value);
// The program an Exec value starts (its first argument, unescaped and unquoted); nothing when
// the value is malformed.
std::optional<std::string> ExecProgram(std::string_view execValue);

// The whole entry that starts programPath.
std::string AutostartEntry(std::string_view programPath);

// The XDG autostart entry folder/parlio.desktop.
class XdgAutostart final : public Autostart {
  public:
    XdgAutostart(std::string folder, std::string programPath);
    bool IsEnabled() const override;
    bool SetEnabled(bool enabled, std::string& error) override;
    std::string EntryPath() const { return m_folder + "/parlio.desktop"; }

  private:
    std::string m_folder;
    std::string m_programPath;
};

}  // namespace parlio
