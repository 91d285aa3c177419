#pragma once

#include <cstdint>

namespace parlio {

// A colour: red, green and blue, 0 to 255 each.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace parlio
