#pragma once

#include <string>
#include <string_view>

namespace parlio {

// The folder of the files that come with the program (the sample quotations, the help), with a
// trailing slash: <prefix>/share/parlio/ of an installed program, found from the program's own
// folder as ../share/parlio/, else the program's own folder (as in the build tree).
std::string ProgramDataFolder(std::string_view programPath);

// The sample quotation file that comes with the program.
std::string ShippedSamplePath(std::string_view programPath);

}  // namespace parlio
