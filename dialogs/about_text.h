#pragma once

// The lines of the About box and where they stand, in pixels from the box's top-left corner.

#include <array>
#include <string_view>

#include "i18n/translatable.h"

namespace parlio {

struct AboutLine {
    int y;
    std::string_view text;
};

inline constexpr int kAboutTextLeft = 50;
inline constexpr int kAboutTextCellHeight = 15;
inline constexpr int kAboutTextWeight = 600;  // semibold

inline constexpr std::array<AboutLine, 5> kAboutLines{{
    {5, PARLIO_TRANSLATABLE("About", "Parlio Version 4.0")},
    {21, PARLIO_TRANSLATABLE("About", "Copyright (c) 2026 the Parlio authors")},
    {36, PARLIO_TRANSLATABLE("About", "Report bugs on the project's issue tracker")},
    {51, PARLIO_TRANSLATABLE("About", "Artwork drawn by the Parlio authors")},
    {66, PARLIO_TRANSLATABLE("About", "Released under the MIT licence")},
}};

}  // namespace parlio
