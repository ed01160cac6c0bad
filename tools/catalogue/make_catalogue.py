#!/usr/bin/env python3
"""Makes the bench's catalogue of translations from po/<code>.po, one file a language.

With --entries <po file>, prints the file's entries as JSON instead.

Writes into the output folder, each file only when its content changes:
  texts/catalogue.h    the languages (Russian, the texts' own, then each po file's) and the
                       tables' declarations
  texts/catalogue.cpp  each language's translations of the program's texts, sorted by key
  page_texts.json      each language's translations of the web page's own texts
                       (msgctxt "page"), by msgid, for the page to carry in itself
  images/<name>.<code>.svg
                       each picture of the pictures folder whose printed words (its <text>
                       elements) the language translates (msgctxt "picture"), made anew in
                       that language; the catalogue lists them by the picture's resource
                       name ("images/<name>.svg")

A po file names its language in its header: "Language: <code>" (the file's name) and
"Language-Team: <the language's English name>", which names it in the code
(texts::Language::English). Untranslated and fuzzy entries are left out: the bench shows
their Russian.
"""
import json
import pathlib
import re
import sys

PAGE_CONTEXT = 'page'
PICTURE_CONTEXT = 'picture'
# A picture's printed words: the content of a <text> element, with no markup in it.
PICTURE_TEXT = re.compile(r'(<text\b[^>]*>)([^<]*)(</text>)')
ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', 'r': '\r'}


def unquote(token, where):
    if not (len(token) >= 2 and token.startswith('"') and token.endswith('"')):
        raise SystemExit(f'{where}: a quoted string expected, not {token!r}')
    body = token[1:-1]

    def escape(match):
        if match.group(1) not in ESCAPES:
            raise SystemExit(f'{where}: unknown escape \\{match.group(1)}')
        return ESCAPES[match.group(1)]
    return re.sub(r'\\(.)', escape, body)


def entries(path):
    """The po file's entries as dicts of msgctxt, msgid, msgstr and fuzzy."""
    entry, field, found = {}, None, []

    def finish():
        if 'msgid' in entry:
            found.append(dict(entry))
        entry.clear()
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        where = f'{path}:{number}'
        line = line.strip()
        if not line:
            finish()
            field = None
        elif line.startswith('#,'):
            if 'msgid' in entry:
                finish()
            entry['fuzzy'] = 'fuzzy' in line
        elif line.startswith('#'):
            if 'msgid' in entry and field != 'msgid':
                finish()
        elif line.startswith('"'):
            if field is None:
                raise SystemExit(f'{where}: a string outside an entry')
            entry[field] += unquote(line, where)
        else:
            keyword, _, rest = line.partition(' ')
            if keyword not in ('msgctxt', 'msgid', 'msgstr'):
                raise SystemExit(f'{where}: {keyword} is not read here (no plural forms)')
            if keyword in ('msgctxt', 'msgid') and 'msgstr' in entry:
                finish()
            field = keyword
            entry[field] = unquote(rest.strip(), where)
    finish()
    return found


def language_of(path):
    found = entries(path)
    header = next((e for e in found if e['msgid'] == '' and 'msgctxt' not in e), None)
    if header is None:
        raise SystemExit(f'{path}: no header entry')
    fields = dict(line.split(':', 1) for line in header['msgstr'].splitlines() if ':' in line)
    code = fields.get('Language', '').strip()
    if code != path.stem or not re.fullmatch(r'[a-z]{2,3}', code):
        raise SystemExit(f'{path}: the header\'s "Language:" must be the file\'s name, a language code, not {code!r}')
    name = fields.get('Language-Team', '').split('<')[0].strip()
    if not re.fullmatch(r'[A-Z][A-Za-z]*', name):
        raise SystemExit(f'{path}: the header\'s "Language-Team:" must name the language in English, not {name!r}')
    program, page, picture = {}, {}, {}
    for e in found:
        if e['msgid'] == '' or e.get('fuzzy') or e['msgstr'] == '':
            continue
        context = e.get('msgctxt')
        if context == PAGE_CONTEXT:
            page[e['msgid']] = e['msgstr']
        elif context == PICTURE_CONTEXT:
            picture[e['msgid']] = e['msgstr']
        else:
            key = e['msgid'] if context is None else context + '\x04' + e['msgid']
            program[key] = e['msgstr']
    return code, name, program, page, picture


def cpp_string(text):
    out = []
    for character in text:
        if character in '"\\':
            out.append('\\' + character)
        elif character == '\n':
            out.append('\\n')
        elif character == '\x04':
            out.append('\\x04""')
        elif ord(character) < 0x20:
            out.append(f'\\x{ord(character):02x}""')
        else:
            out.append(character)
    return '"' + ''.join(out) + '"'


def xml_text(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def translated_picture(svg, words):
    """The picture with each printed word the language translates put in its language; None if
    it translates none of them."""
    changed = False

    def swap(match):
        nonlocal changed
        shown = match.group(2).replace('&lt;', '<').replace('&gt;', '>').replace('&amp;', '&')
        if shown not in words:
            return match.group(0)
        changed = True
        return match.group(1) + xml_text(words[shown]) + match.group(3)
    made = PICTURE_TEXT.sub(swap, svg)
    return made if changed else None


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding='utf-8') != text:
        path.write_text(text, encoding='utf-8')


def main():
    # The entries of one po file as JSON (msgctxt where there is one, msgid, msgstr, fuzzy), for
    # whatever else reads the translations, read as the catalogue reads them.
    if len(sys.argv) == 3 and sys.argv[1] == '--entries':
        json.dump(entries(pathlib.Path(sys.argv[2])), sys.stdout, ensure_ascii=False)
        return
    if len(sys.argv) < 3:
        raise SystemExit('usage: make_catalogue.py <output folder> <pictures folder> <po file>...\n'
                         '       make_catalogue.py --entries <po file>')
    output = pathlib.Path(sys.argv[1])
    originals = sorted(pathlib.Path(sys.argv[2]).glob('*.svg'))
    languages = sorted((language_of(pathlib.Path(p)) for p in sys.argv[3:]), key=lambda l: l[0])
    names = ['Russian'] + [name for _, name, _, _, _ in languages]
    codes = ['ru'] + [code for code, _, _, _, _ in languages]
    if len(set(names)) != len(names):
        raise SystemExit(f'two po files name the same language: {names}')
    made = '// Made by tools/catalogue/make_catalogue.py from po/*.po; do not edit.\n'

    header = made + '#pragma once\n\n#include <span>\n\nnamespace texts {\n\n'
    header += '// The bench\'s languages: Russian, the language its texts are written in, then one a po file.\n'
    header += f'enum class Language {{ {", ".join(names)} }};\n'
    header += f'inline constexpr int languageCount = {len(names)};\n'
    header += f'inline constexpr const char* languageCodes[languageCount] = {{{", ".join(cpp_string(c) for c in codes)}}};\n\n'
    header += '// A translation: the Russian text, after its context and "\\x04" if it has one, and the text in the language.\n'
    header += 'struct Translation {\n    const char* key;\n    const char* text;\n};\n'
    header += '// Each language\'s translations, sorted by key (byte by byte); Russian has none.\n'
    header += 'extern const std::span<const Translation> catalogue[languageCount];\n'
    header += '// A picture made anew with its printed words in a language: the resource names of the\n'
    header += '// picture and of the one made ("images/source.svg", "images/source.en.svg").\n'
    header += 'struct TranslatedPicture {\n    const char* picture;\n    const char* made;\n};\n'
    header += '// Each language\'s pictures made anew; Russian has none.\n'
    header += 'extern const std::span<const TranslatedPicture> translatedPictures[languageCount];\n\n} // namespace texts\n'
    write(output / 'texts' / 'catalogue.h', header)

    pictures = {code: [] for code in codes}
    for code, _, _, _, words in languages:
        for original in originals:
            picture = translated_picture(original.read_text(encoding='utf-8'), words)
            target = output / 'images' / f'{original.stem}.{code}.svg'
            if picture is None:
                target.unlink(missing_ok=True)
                continue
            write(target, picture)
            pictures[code].append((f'images/{original.name}', f'images/{target.name}'))

    source = made + '#include "texts/catalogue.h"\n\nnamespace texts {\n\nnamespace {\n'
    tables = ['{}']
    for code, name, program, _, _ in languages:
        # UTF-8 byte order is code point order, which Python's sort follows.
        rows = [f'    {{{cpp_string(key)}, {cpp_string(program[key])}}},' for key in sorted(program)]
        source += f'\nconst Translation translations_{code}[] = {{\n' + '\n'.join(rows) + '\n};\n'
        tables.append(f'translations_{code}')
    picture_tables = ['{}']
    for code in codes[1:]:
        if pictures[code]:
            rows = ''.join(f'    {{{cpp_string(name)}, {cpp_string(made)}}},\n' for name, made in pictures[code])
            source += f'\nconst TranslatedPicture pictures_{code}[] = {{\n{rows}}};\n'
            picture_tables.append(f'pictures_{code}')
        else:
            picture_tables.append('{}')
    source += '\n} // namespace\n\n'
    source += f'const std::span<const Translation> catalogue[languageCount] = {{{", ".join(tables)}}};\n'
    source += f'const std::span<const TranslatedPicture> translatedPictures[languageCount] = {{{", ".join(picture_tables)}}};\n\n}} // namespace texts\n'
    write(output / 'texts' / 'catalogue.cpp', source)

    page = {code: texts for code, _, _, texts, _ in languages}
    write(output / 'page_texts.json', json.dumps(page, ensure_ascii=False, sort_keys=True).replace('</', '<\\/') + '\n')


if __name__ == '__main__':
    main()
