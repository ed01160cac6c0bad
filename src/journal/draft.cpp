// Writing and reading a journal's draft.
#include "journal/draft.h"

#include <cstdio>

namespace journal {

// The buffer of 24 holds any long long's decimal digits (at most 20, with a minus), the newline
// and the terminator; the journal's text follows the time unchanged.
std::string draftText(std::int64_t changedAt, std::string_view csv)
{
    char time[24];
    std::snprintf(time, sizeof time, "%lld\n", static_cast<long long>(changedAt));
    return time + std::string(csv);
}

std::optional<Draft> readDraft(std::string_view text)
{
    const auto end = text.find('\n');
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    std::int64_t changedAt = 0;
    // The time must be bare digits; a sign, a space, or a value that would pass INT64_MAX refuses
    // the whole draft, and the test before the multiplication keeps it from overflowing.
    for (char c : text.substr(0, end)) {
        if (c < '0' || c > '9' || changedAt > (INT64_MAX - 9) / 10)
            return std::nullopt;
        changedAt = changedAt * 10 + (c - '0');
    }
    // The rest of the text is the journal's CSV; when it does not read, the draft is nothing and
    // the CSV's error is dropped.
    const CsvRead read = readCsv(text.substr(end + 1));
    if (!read.document)
        return std::nullopt;
    return Draft{changedAt, *read.document};
}

} // namespace journal
