// The place a teacher sets the bench in, as the command line or the page's address asks for
// it: --place=<id> or --place=LAT,LON, ?place=…; the table of places printed with the field
// there for a teacher to check the answers; and what is said of a place that is not known.
#pragma once

#include "earth/places.h"
#include "window/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace place {

// A place's name in the language: Russian in Russian, English in every other.
std::string name(const earth::Place& place, texts::Language language);

// What a place that is not known gets: that it is not known, then the ids of the table and
// how a point is written.
std::string unknown(std::string_view asked, texts::Language language);

// The note at the foot of the page whose address asks for a place that is not known: that it
// is not known, that the bench is the laboratory's, then the ids and how a point is written.
std::string pageNote(std::string_view asked, texts::Language language);

// The table of places: id, both names, latitude and longitude, and the horizontal field on
// 1 January of the year, in µT; a heading names the model and the date.
std::string table(texts::Language language, int calendarYear);

// What the program's arguments (without the program's own name) ask: the bench, at a place
// or in the laboratory; the table printed; or nothing, for a place that is not known (the
// message says why). Other arguments are left to the toolkit.
struct CommandLine {
    enum class Action { Bench, PrintPlaces, Refuse };
    Action action = Action::Bench;
    std::optional<earth::Place> place;
    std::string message;
};
CommandLine readCommandLine(const std::vector<std::string>& arguments, texts::Language language);

// The value of a parameter of a page's address query ("?lang=en&place=moskva" gives
// "moskva" for "place"), percent-decoded; nothing where the query does not have it.
std::optional<std::string> queryParameter(std::string_view query, std::string_view parameter);

} // namespace place
