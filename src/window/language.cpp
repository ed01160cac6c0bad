#include "window/language.h"

#include "forms/runtime.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace texts {

namespace {

// Whether a tag names the language of the code: "en-GB", "en_GB.UTF-8" and "EN" name "en".
bool names(const std::string& tag, const char* code)
{
    std::size_t i = 0;
    for (; code[i] != '\0'; ++i)
        if (i == tag.size() || std::tolower(static_cast<unsigned char>(tag[i])) != code[i])
            return false;
    return i == tag.size() || std::strchr("-_.@", tag[i]) != nullptr;
}

const char* translated(std::string_view key, const char* text, Language language)
{
    const auto& table = catalogue[int(language)];
    const auto found = std::lower_bound(table.begin(), table.end(), key,
                                        [](const Translation& row, std::string_view k) { return row.key < k; });
    return found != table.end() && found->key == key ? found->text : text;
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

std::string filled(const char* text, const std::string& value)
{
    std::string result = text;
    if (const std::string::size_type mark = result.find("%1"); mark != std::string::npos)
        result.replace(mark, 2, value);
    return result;
}

const char* picture(const char* name)
{
    return picture(name, language());
}

const char* picture(const char* name, Language language)
{
    for (const TranslatedPicture& translated : translatedPictures[int(language)])
        if (std::strcmp(translated.picture, name) == 0)
            return translated.made;
    return name;
}

} // namespace texts
