// Texts with subscripts, as a physics text sets its quantities: in a text, "_" lowers what
// follows it, up to the next space or punctuation, into a subscript ("α_ср" is α with "ср"
// below, "ΔB_сл²" ΔB with "сл" below and the square after it). Grid headings and the text of a
// locked text box with Subscripts set are shown so on every front end; assistive technology and
// the clipboard take the plain text, the same letters without the marks.
#pragma once

#include <string>
#include <vector>

namespace forms {

struct TextRun {
    std::string text;
    bool subscript = false;
};

// The text cut into runs, on the line and below it, in order.
std::vector<TextRun> subscriptRuns(const std::string& text);
// The text without its marks.
std::string plainText(const std::string& text);
// The text as HTML: the markup's own characters written out, subscripts in <sub>, line breaks
// as <br>.
std::string subscriptHtml(const std::string& text);
// Plain text as HTML (or SVG): the markup's own characters written out, line breaks as <br>.
std::string htmlText(const std::string& text);

} // namespace forms
