/*
 * Turns what a teacher asks for into a place, and into the messages and table around it. `choose`
 * trims the text and tries `earth::findPlace`; failing that it fills `problem`, plus a `hint` when
 * `pointWithDecimalPoints` finds the text to be a point written with decimal commas. `refusal` and
 * `pageNote` join a `Choice` with the list of ids, for the terminal and for the page.
 * `readCommandLine` checks the parser's faults first, then help, version, each `--place` value and
 * `--places`. `table` builds rows that `columns` aligns, and `queryParameter` reads a page
 * address's query.
 */
#include "window/place_choice.h"

#include "earth/magnetic_model.h"
#include "window/texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>

namespace place {

namespace {

// The columns of the table, to the left, as wide as the widest of their texts.
std::string columns(const std::vector<std::vector<std::string>>& rows)
{
    // `widths` grows to the longest row's length, and each entry holds the largest
    // `texts::characterCount` of that column's cells.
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
    // The precision comes from `decimals`: `fixed(55.75581, 4)` gives "55.7558".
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

std::string_view trimmedOfSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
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

// The point a teacher meant who wrote it with decimal commas, as Russian writes decimals
// ("55,7558,37,6173", "55,7558;37,6173", "55,7558 37,6173" mean 55.7558,37.6173), where it is
// a point the bench takes; empty for anything else.
std::string pointWithDecimalPoints(std::string_view asked)
{
    // Only digits, signs, commas, semicolons and spaces can make such a point; any other character
    // means no hint.
    if (asked.find_first_not_of("0123456789+-,; ") != std::string_view::npos)
        return {};
    std::vector<std::string> numbers;
    const std::size_t semicolon = asked.find(';');
    const std::size_t space = asked.find(' ');
    const auto commasToPoints = [](std::string_view part) {
        std::string made(trimmedOfSpaces(part));
        std::replace(made.begin(), made.end(), ',', '.');
        return made;
    };
    if (semicolon != std::string_view::npos) {
        numbers = {commasToPoints(asked.substr(0, semicolon)), commasToPoints(asked.substr(semicolon + 1))};
    } else if (std::count(asked.begin(), asked.end(), ',') == 3) {
        const std::size_t second = asked.find(',', asked.find(',') + 1);
        numbers = {commasToPoints(asked.substr(0, second)), commasToPoints(asked.substr(second + 1))};
    } else if (space != std::string_view::npos) {
        numbers = {commasToPoints(asked.substr(0, space)), commasToPoints(asked.substr(space + 1))};
    } else {
        return {};
    }
    const std::string point = numbers[0] + "," + numbers[1];
    // The hint is given only when the rewriting changed the text and `findPlace` accepts the
    // result, so a point already written with decimal points, or text that still names nothing,
    // gets none.
    return point != std::string(asked) && earth::findPlace(point) ? point : std::string();
}

std::string choices(texts::Language language)
{
    return texts::filled(texts::tr(texts::placeChoices, language), earth::placeIds());
}

} // namespace

std::string name(const earth::Place& place, texts::Language language)
{
    return language == texts::Language::Russian ? place.russian : place.english;
}

std::string quoted(std::string_view asked)
{
    constexpr std::size_t longest = 80;
    constexpr std::string_view replacement = "\uFFFD";
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < asked.size();) {
        const auto lead = static_cast<unsigned char>(asked[i]);
        // The lead byte sets the length: below 0x80 one byte, C2–DF two, E0–EF three, F0–F4 four;
        // continuation bytes, C0, C1 and F5 upward give 0 and are replaced.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        // A sequence counts only if it fits in the text and each byte after the lead has the form
        // 10xxxxxx; otherwise just one byte is replaced and the scan resumes at the next.
        bool whole = length > 0 && i + length <= asked.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(asked[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            characters.push_back(replacement);
            ++i;
            continue;
        }
        // The lead keeps its low bits (0x1F for two bytes, 0x0F for three, 0x07 for four), and
        // each continuation byte adds six more.
        std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(asked[i + k]) & 0x3F);
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        characters.push_back(control ? replacement : asked.substr(i, length));
        i += length;
    }
    // The limit counts characters, not bytes: past 80 the first 79 are kept and the ellipsis makes
    // the 80th.
    const bool cut = characters.size() > longest;
    if (cut)
        characters.resize(longest - 1);
    std::string shown;
    for (const std::string_view character : characters)
        shown += character;
    return cut ? shown + "…" : shown;
}

Choice choose(std::string_view asked, texts::Language language)
{
    Choice choice;
    const std::string_view given = trimmedOfSpaces(asked);
    // `readCommandLine` passes an empty text for `--place` with no value, so that case reports
    // `placeMissing` as well.
    if (given.empty()) {
        choice.problem = texts::tr(texts::placeMissing, language);
        return choice;
    }
    choice.place = earth::findPlace(given);
    if (choice.place)
        return choice;
    choice.problem = texts::filled(texts::tr(texts::placeUnknown, language), quoted(given));
    if (const std::string point = pointWithDecimalPoints(given); !point.empty())
        choice.hint = texts::filled(texts::tr(texts::placeUseDecimalPoint, language), point);
    return choice;
}

std::string refusal(const Choice& choice, texts::Language language)
{
    return choice.problem + "\n" + (choice.hint.empty() ? "" : choice.hint + "\n") + choices(language);
}

std::string pageNote(std::string_view asked, texts::Language language)
{
    const Choice choice = choose(asked, language);
    return choice.problem + " " + (choice.hint.empty() ? "" : choice.hint + " ")
           + texts::tr(texts::placeDefaultBench, language) + " " + choices(language);
}

std::string modelYearNote(int calendarYear, texts::Language language)
{
    if (earth::modelHolds(calendarYear))
        return {};
    std::string model = earth::modelName();
    model.erase(std::remove(model.begin(), model.end(), '-'), model.end());
    const std::string year = std::to_string(int(earth::modelYear(calendarYear)));
    // Years after the model's last take `modelEnded`, all others `modelNotBegun`; the year fills
    // both %2 and %3.
    const char* text = calendarYear > earth::modelLastYear() ? texts::modelEnded : texts::modelNotBegun;
    return texts::filled(texts::tr(text, language), {model, year, year});
}

std::string table(texts::Language language, int calendarYear)
{
    const double year = earth::modelYear(calendarYear);
    std::string heading =
        texts::filled(texts::tr(texts::placesHeading, language), {earth::modelName(), std::to_string(int(year))});
    if (const std::string note = modelYearNote(calendarYear, language); !note.empty())
        heading += "\n" + note;
    std::vector<std::vector<std::string>> rows(1);
    const std::string titles = texts::tr(texts::placesColumns, language);
    // Splits the column titles at each '|'; when no bar is left, `find` returns npos, `min` turns
    // it into the length, and the last title is taken. "a|b" gives "a" and "b".
    for (std::size_t start = 0; start <= titles.size();) {
        const std::size_t bar = std::min(titles.find('|', start), titles.size());
        rows[0].push_back(titles.substr(start, bar - start));
        start = bar + 1;
    }
    // One row per place of the table: the field at `calendarYear` to two decimals, the coordinates
    // to four.
    for (const earth::Place& place : earth::places())
        rows.push_back({place.id, place.russian, place.english, fixed(place.latitude, 4), fixed(place.longitude, 4),
                        fixed(earth::horizontalField(place, calendarYear), 2)});
    return heading + "\n\n" + columns(rows);
}

const std::vector<forms::Option>& options()
{
    // Only `place` is marked true, and it is the only option whose values `readCommandLine` reads.
    static const std::vector<forms::Option> all = {
        {{"place"}, true}, {{"places"}, false}, {{"h", "help"}, false}, {{"v", "version"}, false}};
    return all;
}

CommandLine readCommandLine(const forms::Arguments& arguments, texts::Language language)
{
    CommandLine command;
    // A refusal drops any place chosen so far, so the caller never gets a place with a refusal
    // (status 2).
    const auto refuse = [&](std::string message) {
        command.action = CommandLine::Action::Refuse;
        command.place.reset();
        command.message = std::move(message);
        return command;
    };
    const std::string usage = texts::tr(texts::usage, language);
    // The parser's faults come before everything; after them help is checked before version, and
    // places are read only when neither is given.
    if (arguments.fault == forms::Arguments::Fault::NotUnderstood)
        return refuse(texts::filled(texts::tr(texts::optionUnknown, language), quoted(arguments.argument)) + "\n" + usage);
    if (arguments.fault == forms::Arguments::Fault::ValueMissing)
        return refuse(refusal(choose({}, language), language));
    const auto given = [&](const char* option) { return arguments.given.count(option) > 0; };
    if (given("h")) {
        command.action = CommandLine::Action::Help;
        command.message = usage;
        return command;
    }
    if (given("v")) {
        command.action = CommandLine::Action::Version;
        command.message = std::string("tangent-galvanometer ") + BENCH_VERSION;
        return command;
    }
    if (given("place"))
        for (const std::string& asked : arguments.given.at("place")) {
            const Choice choice = choose(asked, language);
            if (!choice.place)
                return refuse(refusal(choice, language));
            command.place = choice.place;
        }
    if (given("places"))
        command.action = CommandLine::Action::PrintPlaces;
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
        // Name and value are both percent-decoded; a later pair overrides an earlier one, and a
        // name with no '=' gives an empty value.
        if (percentDecoded(pair.substr(0, equals)) == parameter)
            value = equals == std::string_view::npos ? std::string() : percentDecoded(pair.substr(equals + 1));
        // `min` keeps the last pair, which has no '&' after it, from stepping past the end.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return value;
}

} // namespace place
