#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlio {

// The window system the program asks Qt for, from the session's variables (nullptr: unset).
// Where the session offers X (DISPLAY set, XWayland on a Wayland desktop included) and the user
// has not chosen a platform (QT_QPA_PLATFORM), the program runs on X: its placement, its
// un-minimising and its popup rules rely on it. Otherwise Qt's own choice stands (nullopt).
std::optional<std::string> ChosenQtPlatform(const char* display, const char* qtQpaPlatform);

// Sets QT_QPA_PLATFORM from the choice above; call it before the application object is made.
// True when it set it (the caller unsets it again once Qt has read it).
bool ApplyQtPlatformChoice();

// Whether a minimised window can be brought back by the program itself: not on Wayland, where
// hiding must hide instead.
bool CanUnminimise(std::string_view qtPlatformName);

}  // namespace parlio
