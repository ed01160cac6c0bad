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
    bool lowered = false;
    for (std::size_t at = 0; at < text.size();) {
        const bool mark = text[at] == '_' && at + 1 < text.size() && inSubscript(text, at + 1);
        if (mark || (lowered && !inSubscript(text, at))) {
            // A mark lowers what follows it; anything else than a letter or a digit ends that.
            lowered = mark;
            at += mark ? 1 : 0;
            runs.push_back({{}, lowered});
        } else if (runs.empty()) {
            runs.push_back({{}, false});
        }
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        runs.back().text.append(text, at, length);
        at += length;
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

std::string htmlText(const std::string& text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '\n': html += "<br>"; break;
        default: html += c;
        }
    }
    return html;
}

std::string subscriptHtml(const std::string& text)
{
    std::string html;
    for (const TextRun& run : subscriptRuns(text))
        html += run.subscript ? "<sub>" + htmlText(run.text) + "</sub>" : htmlText(run.text);
    return html;
}

} // namespace forms
