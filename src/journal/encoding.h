// The text of a file as spreadsheets write it: UTF-8, with or without a byte-order mark, or the
// Windows-1251 code page a Russian spreadsheet saves CSV in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace journal {

// What tells spreadsheets a file is UTF-8, at its start.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The text as UTF-8 without a byte-order mark; nothing for bytes that are no text in either
// encoding (a picture, a program: a NUL or another control character than tab and line ends).
std::optional<std::string> textAsUtf8(std::string_view bytes);

} // namespace journal
