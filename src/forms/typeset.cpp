#include "forms/typeset.h"

namespace forms {

namespace {

// Whether the UTF-8 sequence starting at byte `at` continues a subscript: a Latin letter or a
// digit, or a Greek or Cyrillic letter (U+0380 to U+04FF); not a space, punctuation, a sign or
// the superscript ², which go back on the line.
bool inSubscript(const std::string& text, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return c >= 0xCE && c <= 0xD3;
}

// The length of the UTF-8 sequence that starts with byte `c`.
std::size_t sequenceLength(unsigned char c)
{
    return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
}

} // namespace

std::vector<TextRun> subscriptRuns(const std::string& text)
{
    std::vector<TextRun> runs;
    auto add = [&runs](std::string piece, bool subscript) {
        if (piece.empty())
            return;
        if (!runs.empty() && runs.back().subscript == subscript)
            runs.back().text += piece;
        else
            runs.push_back({std::move(piece), subscript});
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t mark = text.find('_', at);
        if (mark == std::string::npos) {
            add(text.substr(at), false);
            break;
        }
        add(text.substr(at, mark - at), false);
        std::size_t end = mark + 1;
        while (end < text.size() && inSubscript(text, end))
            end += sequenceLength(static_cast<unsigned char>(text[end]));
        end = std::min(end, text.size());
        // A mark with nothing to lower is a plain underscore (the name line's blanks).
        if (end == mark + 1)
            add("_", false);
        else
            add(text.substr(mark + 1, end - mark - 1), true);
        at = end;
    }
    return runs;
}

std::string plainText(const std::string& text)
{
    std::string plain;
    for (const TextRun& run : subscriptRuns(text))
        plain += run.text;
    return plain;
}

std::string subscriptHtml(const std::string& text)
{
    std::string html;
    for (const TextRun& run : subscriptRuns(text)) {
        if (run.subscript)
            html += "<sub>";
        for (char c : run.text) {
            switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '\n': html += "<br>"; break;
            default: html += c;
            }
        }
        if (run.subscript)
            html += "</sub>";
    }
    return html;
}

} // namespace forms
