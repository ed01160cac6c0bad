// The draft of a journal with unsaved runs, kept so that a crash, a power cut or a closed tab
// loses nothing: when the runs were last changed, then the journal as its file holds it.
#pragma once

#include "journal/csv.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace journal {

struct Draft {
    std::int64_t changedAt = 0; // seconds since 1970 began, UTC
    Document document;
};

// The draft's text: the time on its first line, then the journal's file.
std::string draftText(std::int64_t changedAt, std::string_view csv);

// The draft in a text; nothing for a text that is no draft or whose journal does not read.
std::optional<Draft> readDraft(std::string_view text);

} // namespace journal
