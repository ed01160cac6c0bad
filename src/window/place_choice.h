// The place a teacher sets the bench in, as the command line, the page's address or the
// dialog for a point asks for it: --place=<id, name or LAT,LON>, ?place=…; the table of places
// printed with the field there for a teacher to check the answers; what is said of a place
// that is not known, of the model's years and of the command line's other options.
#pragma once

#include "earth/places.h"
#include "forms/arguments.h"
#include "window/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace place {

// A place's name in the language: Russian in Russian, English in every other.
std::string name(const earth::Place& place, texts::Language language);

// What was asked for, fit to be put in a message: at most 80 characters ("…" after a longer
// one), every control character and every byte that is no UTF-8 shown as «�».
std::string quoted(std::string_view asked);

// The place asked for, or why there is none: what is wrong and, where the asking looks like
// a point written with decimal commas, the point to write instead.
struct Choice {
    std::optional<earth::Place> place;
    std::string problem;
    std::string hint;
};
Choice choose(std::string_view asked, texts::Language language);

// What the command line says when there is no place: the problem, the hint, then the places
// of the table and how a point is written, a line each.
std::string refusal(const Choice& choice, texts::Language language);

// The note at the foot of the page whose address asks for a place that is not known: that it
// is not known, that the bench is the laboratory's, then the ids and how a point is written.
std::string pageNote(std::string_view asked, texts::Language language);

// Where the calendar year lies outside the model's years: which year the field is given for
// instead. Empty within them.
std::string modelYearNote(int calendarYear, texts::Language language);

// The table of places: id, both names, latitude and longitude, and the horizontal field on
// 1 January of the year, in µT; a heading names the model and the date, and the year the
// field is given for where the model does not hold for this one.
std::string table(texts::Language language, int calendarYear);

// The options of the program's command line.
const std::vector<forms::Option>& options();

// What the program's arguments ask, as read by the command line's parser: the bench, at a
// place or in the laboratory; the table printed; the usage or the version printed; or
// nothing, for an argument that is not understood or a place that is not known (the
// message says why).
struct CommandLine {
    enum class Action { Bench, PrintPlaces, Refuse, Help, Version };
    Action action = Action::Bench;
    std::optional<earth::Place> place;
    // What is printed: the usage or the version on the standard output, a refusal on the
    // standard error.
    std::string message;
    // The program's exit status for what it printed: 2 for a refusal, as for any wrong
    // argument.
    int status() const { return action == Action::Refuse ? 2 : 0; }
};
CommandLine readCommandLine(const forms::Arguments& arguments, texts::Language language);

// The value of a parameter of a page's address query ("?lang=en&place=moskva" gives
// "moskva" for "place"), percent-decoded; nothing where the query does not have it.
std::optional<std::string> queryParameter(std::string_view query, std::string_view parameter);

} // namespace place
