#include "platform/platform_choice.h"

#include <gtest/gtest.h>

namespace parlio {
namespace {

TEST(PlatformChoice, XWhereTheSessionOffersItUnlessTheUserChose) {
    struct Case {
        const char* display;
        const char* qpa;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {":0", nullptr, "xcb"},           // X, or XWayland on a Wayland desktop
        {":0", "", "xcb"},                // an empty choice is no choice
        {":0", "wayland", std::nullopt},  // the user's choice stands
        {":0", "offscreen", std::nullopt},
        {nullptr, nullptr, std::nullopt},  // no X: Qt's own choice (Wayland)
        {"", nullptr, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenQtPlatform(c.display, c.qpa), c.chosen)
            << (c.display ? c.display : "(unset)") << " " << (c.qpa ? c.qpa : "(unset)");
}

TEST(PlatformChoice, OnlyWaylandCannotBringAMinimisedWindowBack) {
    EXPECT_TRUE(CanUnminimise("xcb"));
    EXPECT_FALSE(CanUnminimise("wayland"));
    EXPECT_FALSE(CanUnminimise("wayland-egl"));
}

}  // namespace
}  // namespace parlio
