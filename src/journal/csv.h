// The journal as a CSV file that spreadsheets open: the place with its coordinates and the date in
// its first lines, then the table with its column headings. In Russian the fields are parted by
// ';' and numbers take a decimal comma, in English ',' and a point. Written as UTF-8 with a
// byte-order mark, which tells spreadsheets the encoding; read back as a spreadsheet may have
// saved it again: padded with empty fields, quoted, in Windows-1251.
#pragma once

#include "journal/context.h"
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
    Place place;
    std::string date;
    std::vector<Row> rows;
    bool operator==(const Document&) const = default;
};

// The file's text; the mean angles and fields are written too, for the spreadsheet.
std::string writeCsv(const Document& document, const Instrument& instrument, CsvStyle style,
                     const CsvLabels& labels);

// The largest journal a file may hold: more runs than a lab ever takes, and a file's size well
// above theirs. A larger file is refused before it is read.
inline constexpr std::size_t largestRunCount = 1000;
inline constexpr std::size_t largestFileSize = 1 << 20;

// What is wrong with a file that cannot be read as a journal, on which line (from 1) and, on
// a line of the table, in which run (from 1, as the journal numbers them).
struct CsvError {
    enum class Kind { None, TooLarge, NotText, NotJournal, FieldCount, BadNumber, BadAngle };
    Kind kind = Kind::None;
    int line = 0;
    int run = 0;
};

struct CsvRead {
    std::optional<Document> document;
    CsvError error;
};

// Reads a journal written in either language's style (the style is told by its heading line),
// by this program or by a spreadsheet after it: trailing empty fields, quotes, either line end,
// with or without the byte-order mark, UTF-8 or Windows-1251. Files of earlier versions name
// the place without coordinates. The mean angles and fields in the file are left aside: they
// are worked out anew.
CsvRead readCsv(std::string_view text);

} // namespace journal
