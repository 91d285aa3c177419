#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlio {

// The words of a command line by the usual quoting rules (those of QProcess::splitCommand:
// blanks separate words, double quotes group them, three double quotes make one), each word
// keeping the bytes it had, whether or not they are valid text in the locale.
std::vector<std::string> SplitCommandWords(std::string_view command);

}  // namespace parlio
