// A program's command line: the options the program has, and what its arguments gave them or
// the first argument that could not be understood. The desktop's front end reads them
// (forms/qt/arguments.h); the program decides what they ask for.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace forms {

// An option by its names: one letter after "-" ("h"), a word after "--" ("help").
struct Option {
    std::vector<std::string> names;
    bool takesValue = false;
};

struct Arguments {
    // Each option given, by its first name, with the values it was given in order (none for
    // an option that takes no value).
    std::map<std::string, std::vector<std::string>> given;
    // What could not be understood, as written: an option the program does not have, a value
    // given to an option that takes none, a word that is no option; or an option that takes
    // a value given none ("--place" at the end).
    enum class Fault { None, NotUnderstood, ValueMissing };
    Fault fault = Fault::None;
    std::string argument;
};

} // namespace forms
