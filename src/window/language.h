// The bench's language, chosen from the languages the user prefers, and its texts in it: the
// Russian texts of texts.h as the catalogue made from po/<code>.po translates them.
#pragma once

#include "texts/catalogue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The first of the preferred languages (most preferred first; "en-GB", "en_GB.UTF-8", "ru")
// that the bench speaks, by the language alone; Russian if it speaks none of them.
Language chooseLanguage(const std::vector<std::string>& preferred);

// The bench's language, chosen once from the user's preferred languages as the front end
// reports them.
Language language();

// The language's code: "ru", "en" — the name of its po file.
const char* languageCode(Language language);

// A text of texts.h as the bench shows it: in the bench's language, or in the one given. A text
// the catalogue does not translate is shown as it is.
const char* tr(const char* text);
const char* tr(const char* text, Language language);
// The same for a text whose Russian stands for different things, told apart by a context (as
// gettext's msgctxt).
const char* tr(std::string_view context, const char* text);

// A text with the values in place of its %1, %2 and so on; a mark the text lacks is passed over.
std::string filled(const char* text, std::initializer_list<std::string_view> values);
inline std::string filled(const char* text, const std::string& value)
{
    return filled(text, std::initializer_list<std::string_view>{value});
}

// The four forms of a unit as texts.h gives them (texts::unitOhm).
using UnitForms = const char* const[4];

// The number as shown ("1", "22", "0,094") and its unit as a word, in the form the language
// gives the unit after that number: «1 ом», «2 ома», «5 ом», «0,094 ампера»; "1 ohm", "2 ohms".
std::string withUnit(const std::string& number, const UnitForms& unit);
std::string withUnit(const std::string& number, const UnitForms& unit, Language language);

// A picture's resource name as the bench shows it ("images/source.svg"): the picture made anew
// with its printed words in the bench's language, or in the one given, where the catalogue has
// it ("images/source.en.svg"); the picture itself otherwise.
const char* picture(const char* name);
const char* picture(const char* name, Language language);

// The number of characters of a UTF-8 text (not its bytes), and the text filled up with
// trailing spaces to the given number of characters, for texts laid out in columns.
int characterCount(const std::string& text);
std::string padded(const std::string& text, int width);

// The context of the compass marks, whose «В» is not the volt's.
inline constexpr std::string_view compassContext = "compass";

} // namespace texts
