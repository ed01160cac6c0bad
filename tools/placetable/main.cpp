// The places' fields for the documents and the checks, made at build time from the bench's own
// model:
//   placetable markdown <ru|en> <note.md> <out.md>   the note with its line "{{places}}"
//                                                    replaced by the table of places
//   placetable json                                  every place's horizontal field in nT,
//                                                    unrounded, for a check against another
//                                                    implementation of the model
// Both for 1 January of the present year (the nearest year the model holds for outside them).
#include "earth/magnetic_model.h"
#include "earth/places.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr double coilFieldPerAmpere = 35.068941; // µT per ampere, as the bench's coil gives

std::string number(double value, int decimals, bool comma)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    if (comma)
        for (char& c : shown)
            if (c == '.')
                c = ',';
    return shown;
}

std::string table(bool russian, int year)
{
    std::ostringstream out;
    out << (russian ? "| Место | `--place=` | Широта, ° | Долгота, ° | B<sub>г</sub>, мкТл | k / B<sub>г</sub>, 1/А |\n"
                    : "| Place | `--place=` | Latitude, ° | Longitude, ° | B<sub>h</sub>, µT | k / B<sub>h</sub>, 1/A |\n");
    out << "|:--|:--|--:|--:|--:|--:|\n";
    for (const earth::Place& place : earth::places()) {
        const double field = earth::horizontalField(place, year);
        out << "| " << (russian ? place.russian : place.english) << " | " << place.id << " | "
            << number(place.latitude, 2, russian) << " | " << number(place.longitude, 2, russian) << " | "
            << number(field, 2, russian) << " | " << number(coilFieldPerAmpere / field, 4, russian) << " |\n";
    }
    return out.str();
}

int markdown(const std::string& language, const char* notePath, const char* outPath)
{
    std::ifstream note(notePath);
    if (!note) {
        std::cerr << "placetable: cannot read " << notePath << "\n";
        return 1;
    }
    const int year = earth::currentYear();
    std::ostringstream made;
    std::string line;
    bool placed = false;
    while (std::getline(note, line)) {
        if (line == "{{places}}") {
            made << table(language == "ru", year);
            placed = true;
        } else {
            std::string::size_type at;
            while ((at = line.find("{{year}}")) != std::string::npos)
                line.replace(at, 8, std::to_string(int(earth::modelYear(year))));
            while ((at = line.find("{{model}}")) != std::string::npos)
                line.replace(at, 9, earth::modelName());
            made << line << "\n";
        }
    }
    if (!placed) {
        std::cerr << "placetable: " << notePath << " has no line {{places}}\n";
        return 1;
    }
    std::ofstream out(outPath);
    out << made.str();
    return out ? 0 : 1;
}

int json()
{
    const double year = earth::modelYear(earth::currentYear());
    std::cout << "{\"year\": " << year << ", \"places\": [\n";
    const auto& places = earth::places();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const earth::Place& place = places[i];
        char row[256];
        std::snprintf(row, sizeof row, "  {\"id\": \"%s\", \"latitude\": %.4f, \"longitude\": %.4f, \"horizontal\": %.6f}%s\n",
                      place.id.c_str(), place.latitude, place.longitude,
                      earth::magneticField(place.latitude, place.longitude, 0, year).horizontal,
                      i + 1 < places.size() ? "," : "");
        std::cout << row;
    }
    std::cout << "]}\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "markdown" && argc == 5)
        return markdown(argv[2], argv[3], argv[4]);
    if (command == "json" && argc == 2)
        return json();
    std::cerr << "usage: placetable markdown <ru|en> <note.md> <out.md> | placetable json\n";
    return 2;
}
