// The journal's rows and the checks of a typed angle.
#include "journal/journal.h"

#include <algorithm>
#include <cmath>

namespace journal {

namespace {

// Only spaces and tabs are stripped, from both ends; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Refuses exponents, a plus sign, a leading separator (".5") and a trailing one ("5."); "-12,34"
// with ',' gives 1234 and 2 decimals, so −12.34, and "-" alone gives nothing.
std::optional<double> readNumber(std::string_view text, char decimalSeparator)
{
    text = trimmed(text);
    // Digits as a whole number and the count of them after the separator: the value is their
    // quotient by a power of ten, exact to the last bit for the few digits a reading has.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    long long digitsValue = 0;
    int digits = 0;
    int decimals = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            // Fifteen digits stay below 2^53, so the whole number is exact in a double.
            if (digits >= 15)
                return std::nullopt;
            digitsValue = digitsValue * 10 + (c - '0');
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c == decimalSeparator && decimals < 0 && digits > 0 && i + 1 < text.size()) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // Without a separator decimals stays −1, and the max makes the divisor 1.
    const double value = double(digitsValue) / std::pow(10.0, std::max(decimals, 0));
    return negative ? -value : value;
}

AngleInput readAngle(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return {};
    constexpr std::string_view degreeSign = "\u00B0";
    // The size test leaves a lone degree sign in place, so it is then refused as no number.
    if (text.size() > degreeSign.size() && text.substr(text.size() - degreeSign.size()) == degreeSign)
        text = trimmed(text.substr(0, text.size() - degreeSign.size()));
    // Either separator, as the student's keyboard layout gives it.
    const char separator = text.find(',') != std::string_view::npos ? ',' : '.';
    const auto value = readNumber(text, separator);
    if (!value)
        return {std::nullopt, AngleError::NotANumber};
    if (*value < 0 || *value > maxAngle)
        return {std::nullopt, AngleError::OutOfRange};
    // A typed "-0" passes the range test and is stored as +0.0.
    return {*value == 0 ? 0.0 : *value, AngleError::None};
}

std::size_t Journal::add(const Reading& reading)
{
    rows_.push_back(Row{reading, std::nullopt, std::nullopt});
    modified_ = true;
    return rows_.size() - 1;
}

void Journal::remove(std::size_t index)
{
    // An index past the end changes nothing and leaves the journal as saved or unsaved as it was.
    if (index >= rows_.size())
        return;
    rows_.erase(rows_.begin() + std::ptrdiff_t(index));
    modified_ = true;
}

AngleError Journal::setAngle(std::size_t index, int which, std::string_view text)
{
    const AngleInput input = readAngle(text);
    // The text is read before the index is checked: a refused text reports its error even for an
    // absent run, and a valid text for an absent run changes nothing.
    if (input.error != AngleError::None || index >= rows_.size())
        return input.error;
    // Any value of which other than 1 sets the second angle.
    auto& angle = which == 1 ? rows_[index].alpha1 : rows_[index].alpha2;
    // Typing the angle already there leaves the saved state alone.
    if (angle != input.value) {
        angle = input.value;
        modified_ = true;
    }
    return AngleError::None;
}

void Journal::replace(std::vector<Row> rows)
{
    rows_ = std::move(rows);
    // Rows that were just opened are already in a file, so they count as saved.
    modified_ = false;
}

} // namespace journal
