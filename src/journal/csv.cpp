// Writing and reading the journal's CSV file.
#include "journal/csv.h"

#include "journal/encoding.h"

#include <algorithm>
#include <cmath>

namespace journal {

namespace {

// Run lines and the heading have nine fields: run number, four readings, two angles, mean angle
// and field.
constexpr std::size_t columnCount = 9;
constexpr int coordinateDecimals = 4;

// A field is quoted only when it holds the separator, a quote or a line break, and each quote
// inside is doubled: 5"x becomes "5""x".
std::string quoted(const std::string& field, char separator)
{
    if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos)
        return field;
    std::string text = "\"";
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + "\"";
}

void writeLine(std::string& text, const std::vector<std::string>& fields, char separator)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        text += quoted(fields[i], separator);
    }
    // Lines end in CR LF; splitLines strips the CR again on reading.
    text += "\r\n";
}

// The shortest decimal form that keeps the value as recorded (at most six decimals).
std::string number(double value, char decimalSeparator)
{
    // Trailing zeros are stripped, then a bare separator: 1.250000 becomes 1.25 and 3.000000
    // becomes 3. The stripping happens only when the text holds the separator, so the zeros of a
    // whole number are never touched.
    std::string text = fixed(value, 6, decimalSeparator);
    if (text.find(decimalSeparator) != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == decimalSeparator)
            text.pop_back();
    }
    return text;
}

std::string angle(const std::optional<double>& value, char decimalSeparator)
{
    // An angle not recorded is written as an empty field.
    return value ? number(*value, decimalSeparator) : std::string{};
}

// Splits one line into fields; a quoted field may hold the separator and doubled quotes.
// Empty when the quotes do not close.
std::optional<std::vector<std::string>> splitLine(std::string_view line, char separator)
{
    // The first field starts out empty, so an empty line yields one empty field. A quote anywhere
    // outside quotes opens quoting, so a;"b;c";d splits into a, b;c and d.
    std::vector<std::string> fields(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            // Inside quotes, a doubled quote stands for a single quote character.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    return fields;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // The text is split at LF, with one CR taken off each line's end; a last line without LF is
    // still kept.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    // Blank lines at the end (spaces or tabs only) are dropped, so a file ending in newlines gains
    // no empty runs.
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

// A line's fields without the empty ones a spreadsheet pads its rows with at their end; the
// first `kept` fields stay, empty or not.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line, char separator, std::size_t kept = 1)
{
    // Only fields after the first `kept` are trimmed: a run line with three empty pad fields after
    // its nine is cut back to nine, while an empty angle among the nine stays.
    auto fields = splitLine(line, separator);
    if (fields)
        while (fields->size() > kept && fields->back().find_first_not_of(" \t") == std::string::npos)
            fields->pop_back();
    return fields;
}

// The place's line: its label, its name, and its latitude and longitude where it has them.
std::optional<Place> placeOf(std::string_view line, CsvStyle style)
{
    // Keeping two fields holds the label and the name even when the name is empty; three fields,
    // one coordinate without the other, are rejected.
    const auto fields = fieldsOf(line, style.fieldSeparator, 2);
    if (!fields || (fields->size() != 2 && fields->size() != 4))
        return std::nullopt;
    Place place{(*fields)[1], std::nullopt};
    if (fields->size() == 4) {
        const auto latitude = readNumber((*fields)[2], style.decimalSeparator);
        const auto longitude = readNumber((*fields)[3], style.decimalSeparator);
        // A latitude beyond ±90 or a longitude beyond ±360 makes the place line invalid.
        if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 360)
            return std::nullopt;
        place.coordinates = Coordinates{*latitude, *longitude};
    }
    return place;
}

} // namespace

std::string writeCsv(const Document& document, const Instrument& instrument, CsvStyle style,
                     const CsvLabels& labels)
{
    const char sep = style.fieldSeparator;
    const char dec = style.decimalSeparator;
    // The ammeter's digits: its error is one unit of the last.
    const int currentDecimals = std::max(0, decimalsFor(instrument.currentError, 1));
    // The file begins with byteOrderMark.
    std::string text{byteOrderMark};
    std::vector<std::string> place{labels.place, document.place.name};
    if (const auto& at = document.place.coordinates) {
        place.push_back(fixed(at->latitude, coordinateDecimals, dec));
        place.push_back(fixed(at->longitude, coordinateDecimals, dec));
    }
    writeLine(text, place, sep);
    writeLine(text, {labels.date, document.date}, sep);
    writeLine(text, {labels.columns.begin(), labels.columns.end()}, sep);
    for (std::size_t i = 0; i < document.rows.size(); ++i) {
        const Row& row = document.rows[i];
        // processRun gives each row its mean angle and field; those it leaves empty are written as
        // empty fields.
        const RunResult run = processRun(row, instrument);
        writeLine(text,
                  {std::to_string(i + 1), number(row.reading.emf, dec), number(row.reading.internalResistance, dec),
                   number(row.reading.rheostat, dec), fixed(row.reading.current, currentDecimals, dec),
                   angle(row.alpha1, dec), angle(row.alpha2, dec),
                   run.meanAngle ? fixed(*run.meanAngle, 2, dec) : std::string{},
                   run.field ? fixed(*run.field, run.fieldDecimals, dec) : std::string{}},
                  sep);
    }
    return text;
}

CsvRead readCsv(std::string_view bytes)
{
    using Kind = CsvError::Kind;
    // The size is checked before any decoding.
    if (bytes.size() > largestFileSize)
        return {std::nullopt, {Kind::TooLarge, 0, 0}};
    const std::optional<std::string> text = textAsUtf8(bytes);
    if (!text)
        return {std::nullopt, {Kind::NotText, 0, 0}};
    auto lines = splitLines(*text);
    if (lines.size() < 3)
        return {std::nullopt, {Kind::NotJournal, int(lines.size()) + 1, 0}};
    // Lines after the three header lines are runs; the subtraction cannot wrap, since there are at
    // least three lines here.
    if (lines.size() - 3 > largestRunCount)
        return {std::nullopt, {Kind::TooLarge, 0, 0}};

    // The heading line tells the style: nine fields parted by ';' or by ','.
    CsvStyle style = russianCsv;
    // The ';' style is tried first, then ','; the heading must have exactly nine fields in one of
    // them.
    auto heading = fieldsOf(lines[2], style.fieldSeparator);
    if (!heading || heading->size() != columnCount) {
        style = englishCsv;
        heading = fieldsOf(lines[2], style.fieldSeparator);
    }
    if (!heading || heading->size() != columnCount)
        return {std::nullopt, {Kind::NotJournal, 3, 0}};
    // A spreadsheet's empty rows after the last run.
    while (lines.size() > 3) {
        // A padding row such as ;;;;;;;; trims to one empty field and is dropped; the loop stops
        // at three lines, so the header lines are never removed.
        const auto last = fieldsOf(lines.back(), style.fieldSeparator);
        if (!last || last->size() != 1 || last->front().find_first_not_of(" \t") != std::string::npos)
            break;
        lines.pop_back();
    }
    const auto place = placeOf(lines[0], style);
    if (!place)
        return {std::nullopt, {Kind::NotJournal, 1, 0}};
    const auto date = fieldsOf(lines[1], style.fieldSeparator);
    if (!date || date->size() > 2)
        return {std::nullopt, {Kind::NotJournal, 2, 0}};

    Document document{*place, date->size() == 2 ? (*date)[1] : std::string{}, {}};
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const int run = int(i) - 2;
        // Keeping all nine columns protects empty angle fields from trimming; a nonempty tenth
        // field fails the count.
        const auto fields = fieldsOf(lines[i], style.fieldSeparator, columnCount);
        if (!fields || fields->size() != columnCount)
            return {std::nullopt, {Kind::FieldCount, lineNumber, run}};
        Row row;
        double* readings[] = {&row.reading.emf, &row.reading.internalResistance, &row.reading.rheostat,
                              &row.reading.current};
        // Only columns 1 to 4 are read as numbers, and a negative value is rejected. The run
        // number is not read, and the mean angle and field are not read either, since writeCsv
        // works them out afresh.
        for (std::size_t column = 0; column < 4; ++column) {
            const auto value = readNumber((*fields)[column + 1], style.decimalSeparator);
            if (!value || *value < 0)
                return {std::nullopt, {Kind::BadNumber, lineNumber, run}};
            *readings[column] = *value;
        }
        for (int which = 1; which <= 2; ++which) {
            const std::string& field = (*fields)[std::size_t(4 + which)];
            const AngleInput input = readAngle(field);
            // The file's own separator only: a point in a Russian file is a damaged field.
            const bool otherSeparator = field.find(style.decimalSeparator == ',' ? '.' : ',') != std::string::npos;
            if (input.error != AngleError::None || otherSeparator)
                return {std::nullopt, {Kind::BadAngle, lineNumber, run}};
            (which == 1 ? row.alpha1 : row.alpha2) = input.value;
        }
        document.rows.push_back(row);
    }
    // The default CsvError is the success value.
    return {document, {}};
}

} // namespace journal
