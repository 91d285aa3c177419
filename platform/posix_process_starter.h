#pragma once

#include "platform/desktop_services.h"

namespace parlio {

// Starts programs directly (never through a shell), each argument handed over byte for byte, so
// that a file name that is not valid text in the locale reaches the program as it is on disk.
class PosixProcessStarter final : public ProcessStarter {
  public:
    bool Start(const std::string& program, const std::vector<std::string>& args, bool wait,
               std::string& error) override;
};

}  // namespace parlio
