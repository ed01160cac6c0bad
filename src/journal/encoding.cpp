// Recognising and reading a file's encoding.
#include "journal/encoding.h"

#include <array>
#include <cstdint>

namespace journal {

namespace {

// The characters of Windows-1251's bytes 0x80 to 0xFF; 0 where the code page has none.
constexpr std::array<char16_t, 128> windows1251{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Checks only each lead byte's pattern and that its continuation bytes are 10xxxxxx: 0xD0 0x90
// passes as one character of two bytes, while a lone 0xD0 at the end fails the size test.
bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = std::uint8_t(text[i]);
        // The lead byte's top bits give the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three,
        // 11110xxx four; a stray continuation byte or 0xF8 and above give 0.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t j = 1; j < length; ++j)
            if ((std::uint8_t(text[i + j]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// Bytes from 0x80 up count as text here, since both encodings use them; only the low control bytes
// tell a file that is no text.
bool controlCharacters(std::string_view text)
{
    for (char c : text)
        if (std::uint8_t(c) < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return true;
    return false;
}

// A char16_t needs at most three bytes: 0x0410 gives 0xC0|0x10 = 0xD0 and 0x80|0x10 = 0x90.
void appendUtf8(std::string& text, char16_t character)
{
    if (character < 0x80) {
        text += char(character);
    } else if (character < 0x800) {
        text += char(0xC0 | (character >> 6));
        text += char(0x80 | (character & 0x3F));
    } else {
        text += char(0xE0 | (character >> 12));
        text += char(0x80 | ((character >> 6) & 0x3F));
        text += char(0x80 | (character & 0x3F));
    }
}

} // namespace

std::optional<std::string> textAsUtf8(std::string_view bytes)
{
    // The mark goes first, so a file with it and one without give the same text.
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        bytes.remove_prefix(byteOrderMark.size());
    // Tested on the raw bytes, so a file with a control byte is refused whichever encoding it
    // might be in.
    if (controlCharacters(bytes))
        return std::nullopt;
    // Text that is valid UTF-8 is taken as UTF-8; only text that is not falls back to the code
    // page.
    if (validUtf8(bytes))
        return std::string(bytes);
    std::string text;
    // Each byte becomes one to three UTF-8 bytes; twice the size is a first guess and the string
    // grows past it if needed.
    text.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto code = std::uint8_t(byte);
        const char16_t character = code < 0x80 ? char16_t(code) : windows1251[code - 0x80];
        // A byte that the table maps to 0 refuses the whole text rather than dropping that byte.
        if (character == 0)
            return std::nullopt;
        appendUtf8(text, character);
    }
    return text;
}

} // namespace journal
