#pragma once

#include <cstdint>

namespace parlio {

// A millisecond count that moves on while the program waits; it wraps after 49.7 days.
class TickClock {
  public:
    virtual ~TickClock() = default;
    virtual std::uint32_t GetTickCount() const = 0;
};

// Milliseconds of CLOCK_MONOTONIC.
class MonotonicTickClock final : public TickClock {
  public:
    std::uint32_t GetTickCount() const override;
};

}  // namespace parlio
