#include "app/command_line.h"
#include "app/quotation_app.h"

int main(int argc, char** argv) {
    // --help, --version, a wrong word and a missing display are answered before any window.
    if (const auto exitCode = parlio::EndBeforeWindows(argc, argv))
        return *exitCode;
    parlio::CQuotationApp app(argc, argv);
    return app.InitInstance();
}
