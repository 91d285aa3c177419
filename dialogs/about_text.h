#pragma once

// The lines of the About box and where they stand, in pixels from the box's top-left corner.

#include <array>
#include <string_view>

namespace parlio {

struct AboutLine {
    int y;
    std::string_view text;
};

inline constexpr int kAboutTextLeft = 50;
inline constexpr int kAboutTextCellHeight = 15;
inline constexpr int kAboutTextWeight = 600;  // semibold

inline constexpr std::array<AboutLine, 5> kAboutLines{{
    {5, "Parlio Version 4.0"},
    {21, "Copyright (c) 2026 the Parlio authors"},
    {36, "Report bugs on the project's issue tracker"},
    {51, "Artwork drawn by the Parlio authors"},
    {66, "Released under the MIT licence"},
}};

}  // namespace parlio
