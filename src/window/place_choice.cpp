#include "window/place_choice.h"

#include "earth/magnetic_model.h"
#include "window/texts.h"

#include <algorithm>
#include <cstdio>

namespace place {

namespace {

// The columns of the table, to the left, as wide as the widest of their texts.
std::string columns(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<int> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], texts::characterCount(row[i]));
        }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? texts::padded(row[i], widths[i] + 2) : row[i];
        text += line + "\n";
    }
    return text;
}

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::string name(const earth::Place& place, texts::Language language)
{
    return language == texts::Language::Russian ? place.russian : place.english;
}

std::string unknown(std::string_view asked, texts::Language language)
{
    return texts::filled(texts::tr(texts::placeUnknown, language), std::string(asked)) + "\n"
           + texts::filled(texts::tr(texts::placeChoices, language), earth::placeIds());
}

std::string pageNote(std::string_view asked, texts::Language language)
{
    return texts::filled(texts::tr(texts::placeUnknown, language), std::string(asked)) + " " + texts::tr(texts::placeDefaultBench, language)
           + " " + texts::filled(texts::tr(texts::placeChoices, language), earth::placeIds());
}

std::string table(texts::Language language, int calendarYear)
{
    const double year = earth::modelYear(calendarYear);
    std::string heading = texts::filled(texts::tr(texts::placesHeading, language), earth::modelName());
    heading.replace(heading.find("%2"), 2, std::to_string(int(year)));
    std::vector<std::vector<std::string>> rows(1);
    const std::string titles = texts::tr(texts::placesColumns, language);
    for (std::size_t start = 0; start <= titles.size();) {
        const std::size_t bar = std::min(titles.find('|', start), titles.size());
        rows[0].push_back(titles.substr(start, bar - start));
        start = bar + 1;
    }
    for (const earth::Place& place : earth::places())
        rows.push_back({place.id, place.russian, place.english, fixed(place.latitude, 4), fixed(place.longitude, 4),
                        fixed(earth::horizontalField(place, calendarYear), 2)});
    return heading + "\n\n" + columns(rows);
}

CommandLine readCommandLine(const std::vector<std::string>& arguments, texts::Language language)
{
    CommandLine command;
    const std::string_view option = "--place";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--places") {
            command.action = CommandLine::Action::PrintPlaces;
            continue;
        }
        std::optional<std::string_view> asked;
        if (argument == option)
            asked = i + 1 < arguments.size() ? std::string_view(arguments[++i]) : std::string_view();
        else if (argument.substr(0, option.size() + 1) == "--place=")
            asked = argument.substr(option.size() + 1);
        if (!asked)
            continue;
        command.place = earth::findPlace(*asked);
        if (!command.place) {
            command.action = CommandLine::Action::Refuse;
            command.message = unknown(*asked, language);
            return command;
        }
    }
    return command;
}

std::optional<std::string> queryParameter(std::string_view query, std::string_view parameter)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    std::optional<std::string> value;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (percentDecoded(pair.substr(0, equals)) == parameter)
            value = equals == std::string_view::npos ? std::string() : percentDecoded(pair.substr(equals + 1));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return value;
}

} // namespace place
