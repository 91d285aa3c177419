/*
 * Decides whether to ask Qt for the X platform, from DISPLAY and QT_QPA_PLATFORM. It sets that
 * variable before Qt starts, and tells whether the platform in use lets the program restore a
 * minimised window.
 */
#include "platform/platform_choice.h"

#include <cstdlib>

namespace parlio {

std::optional<std::string> ChosenQtPlatform(const char* display, const char* qtQpaPlatform) {
    const bool userChose = qtQpaPlatform != nullptr && *qtQpaPlatform != '\0';
    const bool offersX = display != nullptr && *display != '\0';
    if (userChose || !offersX)
        return std::nullopt;
    return "xcb";
}

bool ApplyQtPlatformChoice() {
    const auto platform = ChosenQtPlatform(std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
    // The 1 lets setenv overwrite; false also when no choice was made.
    return platform && ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1) == 0;
}

bool CanUnminimise(std::string_view qtPlatformName) {
    return !qtPlatformName.starts_with("wayland");
}

}  // namespace parlio
