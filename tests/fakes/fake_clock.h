#pragma once

#include <cstdint>

#include "platform/tick_clock.h"

namespace parlio::fakes {

// A tick count that stands still, or moves on by step at every reading.
class FakeTickClock final : public TickClock {
  public:
    explicit FakeTickClock(std::uint32_t start = 0, std::uint32_t step = 0)
        : tick(start), step(step) {}
    std::uint32_t GetTickCount() const override {
        std::uint32_t now = tick;
        tick += step;
        ++readings;
        return now;
    }
    mutable std::uint32_t tick;
    std::uint32_t step;
    mutable int readings = 0;
};

}  // namespace parlio::fakes
