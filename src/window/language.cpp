/*
 * Picks the bench's language once from the front end's preferred languages and looks texts up in
 * per-language catalogue tables, falling back to the Russian text itself when there is no entry.
 * Texts with a context are looked up under the context and the text joined by '\x04', as gettext
 * does. Unit words take the plural form the number calls for. The rest are helpers for %n marks,
 * UTF-8 column padding and translated picture names.
 */
#include "window/language.h"

#include "forms/runtime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace texts {

namespace {

// Whether a tag names the language of the code: "en-GB", "en_GB.UTF-8" and "EN" name "en".
bool names(const std::string& tag, const char* code)
{
    // Compares the code with the lowercased start of the tag, then requires the tag to end there
    // or go on with one of "-_.@". For example, "EN_GB" matches "en", but "eng" does not, because
    // 'g' is not a separator.
    std::size_t i = 0;
    for (; code[i] != '\0'; ++i)
        if (i == tag.size() || std::tolower(static_cast<unsigned char>(tag[i])) != code[i])
            return false;
    return i == tag.size() || std::strchr("-_.@", tag[i]) != nullptr;
}

const char* translated(std::string_view key, const char* text, Language language)
{
    // lower_bound needs each language's table sorted by key in ascending order; otherwise entries
    // are missed and the untranslated text is returned.
    const auto& table = catalogue[int(language)];
    const auto found = std::lower_bound(table.begin(), table.end(), key,
                                        [](const Translation& row, std::string_view k) { return row.key < k; });
    return found != table.end() && found->key == key ? found->text : text;
}

// The forms of texts::UnitForms, and the contexts po/ translates them in.
enum UnitForm { one, few, many, fraction };
// Indexed by UnitForm, so its order must match the enum's.
constexpr const char* unitFormContexts[] = {"one", "few", "many", "fraction"};

// Which form of a unit follows the number. Russian: by the last two digits of a whole number
// (1, 21 but not 11: one; 2–4, 22–24 but not 12–14: few; the rest: many), and a fraction's own
// form. Other languages: the singular after exactly 1, the plural otherwise.
UnitForm unitFormAfter(const std::string& number, Language language)
{
    // Any '.' or ',' makes the number a fraction, even "1,0".
    if (number.find_first_of(".,") != std::string::npos)
        return fraction;
    if (language != Language::Russian)
        return number == "1" ? one : many;
    // Only the last two digits are read. For "121" atoi sees "21", whose last digit is 1, so the
    // form is one; "112" gives 12, which is many; "3" is few; an empty number gives 0, which is
    // many.
    const int lastTwo = number.empty() ? 0 : std::atoi(number.c_str() + (number.size() > 2 ? number.size() - 2 : 0));
    const int last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    return last == 1 ? one : last >= 2 && last <= 4 ? few : many;
}

} // namespace

Language chooseLanguage(const std::vector<std::string>& preferred)
{
    for (const std::string& tag : preferred)
        for (int language = 0; language < languageCount; ++language)
            if (names(tag, languageCodes[language]))
                return Language(language);
    return Language::Russian;
}

Language language()
{
    // Computed on the first call only; later changes to the user's preferences are not seen.
    static const Language chosen = chooseLanguage(forms::preferredLanguages());
    return chosen;
}

const char* languageCode(Language language)
{
    return languageCodes[int(language)];
}

const char* tr(const char* text)
{
    return tr(text, language());
}

const char* tr(const char* text, Language language)
{
    return translated(text, text, language);
}

const char* tr(std::string_view context, const char* text)
{
    return translated(std::string(context) + '\x04' + text, text, language());
}

int characterCount(const std::string& text)
{
    int count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which is one per
    // character.
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string padded(const std::string& text, int width)
{
    const int missing = width - characterCount(text);
    // A text already at or over the width comes back unchanged, not cut short.
    return missing > 0 ? text + std::string(missing, ' ') : text;
}

std::string withUnit(const std::string& number, const UnitForms& unit)
{
    return withUnit(number, unit, language());
}

std::string withUnit(const std::string& number, const UnitForms& unit, Language language)
{
    const UnitForm form = unitFormAfter(number, language);
    const char* russian = unit[form];
    // The Russian form picked by unit[form] is the lookup key under its form's context, so each
    // form can be translated on its own.
    return number + ' ' + translated(std::string(unitFormContexts[form]) + '\x04' + russian, russian, language);
}

std::string filled(const char* text, std::initializer_list<std::string_view> values)
{
    std::string result = text;
    int number = 0;
    for (const std::string_view value : values) {
        // Marks are numbered in the order the values are given, and only the first occurrence of
        // each mark is replaced.
        const std::string mark = "%" + std::to_string(++number);
        if (const std::string::size_type at = result.find(mark); at != std::string::npos)
            result.replace(at, mark.size(), value);
    }
    return result;
}

const char* picture(const char* name)
{
    return picture(name, language());
}

const char* picture(const char* name, Language language)
{
    // A linear search by name; a picture with no translated version comes back as the name itself.
    for (const TranslatedPicture& translated : translatedPictures[int(language)])
        if (std::strcmp(translated.picture, name) == 0)
            return translated.made;
    return name;
}

} // namespace texts
