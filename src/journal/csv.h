// The journal as a CSV file that spreadsheets open: the place and the date in its first lines,
// then the table with its column headings. In Russian the fields are parted by ';' and numbers
// take a decimal comma, in English ',' and a point. UTF-8 with a byte-order mark, which tells
// spreadsheets the encoding.
#pragma once

#include "journal/journal.h"
#include "journal/processing.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

struct CsvStyle {
    char fieldSeparator;
    char decimalSeparator;
};
inline constexpr CsvStyle russianCsv{';', ','};
inline constexpr CsvStyle englishCsv{',', '.'};

// The words the file is written with, in the bench's language.
struct CsvLabels {
    std::string place;                  // "Место"
    std::string date;                   // "Дата"
    std::array<std::string, 9> columns; // "№", "ε, В" … "Bг, мкТл"
};

// A saved journal.
struct Document {
    std::string place;
    std::string date;
    std::vector<Row> rows;
    bool operator==(const Document&) const = default;
};

// The file's text; the mean angles and fields are written too, for the spreadsheet.
std::string writeCsv(const Document& document, const Instrument& instrument, CsvStyle style,
                     const CsvLabels& labels);

// What is wrong with a file that cannot be read as a journal, and on which line (from 1).
struct CsvError {
    enum class Kind { None, NotText, NotJournal, FieldCount, BadNumber, BadAngle };
    Kind kind = Kind::None;
    int line = 0;
};

struct CsvRead {
    std::optional<Document> document;
    CsvError error;
};

// Reads a journal written in either language's style (the style is told by its heading line).
// The mean angles and fields in the file are left aside: they are worked out anew.
CsvRead readCsv(std::string_view text);

} // namespace journal
