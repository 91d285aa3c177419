#pragma once

#include <string>

#include "platform/autostart.h"

namespace parlio::fakes {

// An autostart entry held in memory; a failure can be asked for.
class FakeAutostart final : public Autostart {
  public:
    bool IsEnabled() const override {
        ++readings;
        return enabled;
    }
    bool SetEnabled(bool on, std::string& error) override {
        if (!failure.empty()) {
            error = failure;
            return false;
        }
        enabled = on;
        return true;
    }
    bool enabled = false;
    std::string failure;  // when set, SetEnabled fails with it
    mutable int readings = 0;
};

}  // namespace parlio::fakes
