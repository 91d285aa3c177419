#pragma once

#include "platform/desktop_services.h"

namespace parlio {

// Starts programs with QProcess, each argument passed as it is.
class QtProcessStarter final : public ProcessStarter {
  public:
    bool Start(const std::string& program, const std::vector<std::string>& args, bool wait,
               std::string& error) override;
};

}  // namespace parlio
