// The program's arguments read with QCommandLineParser: the options the program has, the
// toolkit's own (-platform, -style, …) left for QApplication, and the first argument that
// could not be understood named as it was written.
#pragma once

#include "forms/arguments.h"

#include <string>
#include <vector>

namespace forms::qt {

// Reads the arguments after the program's name.
Arguments readArguments(const std::vector<std::string>& arguments, const std::vector<Option>& options);

} // namespace forms::qt
