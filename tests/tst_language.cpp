// The bench's language: chosen from the user's preferred languages, and every text of
// texts.h translated by the catalogue made from po/, with its placeholders, access keys and
// line breaks kept; the pictures' printed words in each language; the bench built in the
// language the session names.
#include "support/bench_test.h"

#include "forms/runtime.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#ifndef TEXTS_HEADER
#error "TEXTS_HEADER must name src/window/texts.h"
#endif

using texts::Language;

Q_DECLARE_METATYPE(Language)

namespace {

// Every text of texts.h as the program has it: each constant's string literals, joined where
// they stand side by side, and each element of an array of them.
std::vector<std::string> textsOfHeader()
{
    QFile file(QStringLiteral(TEXTS_HEADER));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression constant(
        QString::fromLatin1(R"re(inline constexpr const char\*\s+\w+(\[\])?\s*=((?:"(?:[^"\\]|\\.)*"|[\s,{}])*);)re"));
    static const QRegularExpression token(QString::fromLatin1(R"re("((?:[^"\\]|\\.)*)"|,)re"));
    std::vector<std::string> found;
    for (const QRegularExpressionMatch& declaration : constant.globalMatch(source)) {
        QString text;
        bool open = false;
        for (const QRegularExpressionMatch& piece : token.globalMatch(declaration.captured(2))) {
            if (piece.captured(0) == QLatin1String(",")) {
                if (open)
                    found.push_back(text.toStdString());
                text.clear();
                open = false;
                continue;
            }
            QString literal = piece.captured(1);
            literal.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\\""), QLatin1String("\""));
            text += literal.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            open = true;
        }
        if (open)
            found.push_back(text.toStdString());
    }
    return found;
}

// A text with a letter in it is said in words; the rest (digit patterns, signs, blank
// lines) is the same in every language.
bool hasWords(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    return std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
}

// The Russian text of a catalogue key, without its context.
std::string russianOf(const char* key)
{
    const std::string text = key;
    return text.substr(text.find('\x04') + 1);
}

// The printed words of a picture of the program's resources: its <text> elements' contents.
QStringList wordsOfPicture(const QString& resource)
{
    QFile file(QStringLiteral(":/") + resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression text(QStringLiteral("<text\\b[^>]*>([^<]*)</text>"));
    QStringList words;
    for (const QRegularExpressionMatch& found : text.globalMatch(QString::fromUtf8(file.readAll())))
        words.append(found.captured(1));
    return words;
}

bool hasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The text with each line break that follows the end of a sentence made a space: English may
// break a message's line between two sentences where the Russian runs on.
std::string sentencesJoined(std::string text)
{
    for (const char* end : {".", "!", "?"})
        for (std::size_t at = text.find(std::string(end) + "\r\n"); at != std::string::npos;
             at = text.find(std::string(end) + "\r\n", at))
            text.replace(at + 1, 2, " ");
    return text;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    void choice_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<Language>("chosen");
        QTest::newRow("nothing named") << QStringList{} << Language::Russian;
        QTest::newRow("the C locale") << QStringList{"C"} << Language::Russian;
        QTest::newRow("Russian alone") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << Language::Russian;
        QTest::newRow("English alone") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
        QTest::newRow("English before Russian") << QStringList{"en-GB", "ru-RU"} << Language::English;
        QTest::newRow("Russian before English") << QStringList{"ru", "en"} << Language::Russian;
        QTest::newRow("neither, then English") << QStringList{"de-DE", "fr", "en"} << Language::English;
        QTest::newRow("neither, then Russian") << QStringList{"uk-UA", "ru-UA", "en"} << Language::Russian;
        QTest::newRow("neither") << QStringList{"de-DE", "fr-FR"} << Language::Russian;
        QTest::newRow("a POSIX locale name") << QStringList{"en_US.UTF-8"} << Language::English;
        QTest::newRow("upper case") << QStringList{"EN"} << Language::English;
        QTest::newRow("a language that starts alike") << QStringList{"eng", "rus"} << Language::Russian;
        // The web page gives the address's language (?lang=) first, empty when the address names
        // none, then the browser's.
        QTest::newRow("no address language, an English browser") << QStringList{"", "en-US", "en"} << Language::English;
        QTest::newRow("the address's Russian, an English browser") << QStringList{"ru", "en-US", "en"} << Language::Russian;
        QTest::newRow("the address's English, a German browser") << QStringList{"en", "de-DE", "de"} << Language::English;
    }
    void choice()
    {
        QFETCH(QStringList, preferred);
        QFETCH(Language, chosen);
        std::vector<std::string> languages;
        for (const QString& language : std::as_const(preferred))
            languages.push_back(language.toStdString());
        QCOMPARE(texts::chooseLanguage(languages), chosen);
    }

    void codes()
    {
        QCOMPARE(texts::languageCode(Language::Russian), "ru");
        QCOMPARE(texts::languageCode(Language::English), "en");
    }

    // The texts that tell the two benches apart at a glance, each as it must read.
    void english_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        const QString none;
        const QString compass = QString::fromLatin1(texts::compassContext.data(), texts::compassContext.size());
        QTest::newRow("north") << compass << texts::compassNorth << "N";
        QTest::newRow("south") << compass << texts::compassSouth << "S";
        QTest::newRow("west") << compass << texts::compassWest << "W";
        QTest::newRow("east, apart from the volt") << compass << texts::compassEast << "E";
        QTest::newRow("the volt, as a word") << QStringLiteral("many") << texts::unitVolt[2] << "volts";
        QTest::newRow("the field's answer") << none << texts::fieldPrefix << "Bh=";
        QTest::newRow("microtesla") << none << texts::microtesla << " µT";
        QTest::newRow("the File menu") << none << texts::menuFile << "&File";
        QTest::newRow("the Help menu") << none << texts::menuHelp << "&Help";
        QTest::newRow("the About item") << none << texts::menuAbout << "&About";
        QTest::newRow("OK") << none << texts::buttonOk << "OK";
        QTest::newRow("Yes") << none << texts::buttonYes << "Yes";
        QTest::newRow("No") << none << texts::buttonNo << "No";
    }
    void english()
    {
        QFETCH(QString, context);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        const std::string key =
            (context.isEmpty() ? QString() : context + QChar(4)).toStdString() + russian.toStdString();
        const auto& table = texts::catalogue[int(Language::English)];
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const texts::Translation& t) { return t.key == key; });
        QVERIFY(row != table.end());
        QCOMPARE(QString::fromUtf8(row->text), english);
    }

    // A number and its unit as a word, in the form each language gives the unit after it:
    // Russian by the last two digits (11–14 apart) and a fraction's own form; English singular
    // after exactly 1.
    void unitsAsWords_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        enum { ohm, volt, ampere };
        QTest::newRow("ru: 1 ом") << Language::Russian << "1" << int(ohm) << "1 ом";
        QTest::newRow("ru: 2 ома") << Language::Russian << "2" << int(ohm) << "2 ома";
        QTest::newRow("ru: 4 вольта") << Language::Russian << "4" << int(volt) << "4 вольта";
        QTest::newRow("ru: 5 вольт") << Language::Russian << "5" << int(volt) << "5 вольт";
        QTest::newRow("ru: 0 ом") << Language::Russian << "0" << int(ohm) << "0 ом";
        QTest::newRow("ru: 11 ом, not one") << Language::Russian << "11" << int(ohm) << "11 ом";
        QTest::newRow("ru: 12 вольт, not few") << Language::Russian << "12" << int(volt) << "12 вольт";
        QTest::newRow("ru: 21 ом") << Language::Russian << "21" << int(ohm) << "21 ом";
        QTest::newRow("ru: 22 ома") << Language::Russian << "22" << int(ohm) << "22 ома";
        QTest::newRow("ru: 100 ом") << Language::Russian << "100" << int(ohm) << "100 ом";
        QTest::newRow("ru: 101 ом") << Language::Russian << "101" << int(ohm) << "101 ом";
        QTest::newRow("ru: 0,094 ампера") << Language::Russian << "0,094" << int(ampere) << "0,094 ампера";
        QTest::newRow("ru: 1.000 ампера") << Language::Russian << "1.000" << int(ampere) << "1.000 ампера";
        QTest::newRow("en: 1 ohm") << Language::English << "1" << int(ohm) << "1 ohm";
        QTest::newRow("en: 0 ohms") << Language::English << "0" << int(ohm) << "0 ohms";
        QTest::newRow("en: 2 volts") << Language::English << "2" << int(volt) << "2 volts";
        QTest::newRow("en: 21 ohms") << Language::English << "21" << int(ohm) << "21 ohms";
        QTest::newRow("en: 11 volts") << Language::English << "11" << int(volt) << "11 volts";
        QTest::newRow("en: 0.094 amperes") << Language::English << "0.094" << int(ampere) << "0.094 amperes";
        QTest::newRow("en: 1.000 amperes") << Language::English << "1.000" << int(ampere) << "1.000 amperes";
    }
    void unitsAsWords()
    {
        QFETCH(Language, language);
        QFETCH(QString, number);
        QFETCH(int, unit);
        QFETCH(QString, expected);
        const texts::UnitForms* units[] = {&texts::unitOhm, &texts::unitVolt, &texts::unitAmpere};
        QCOMPARE(QString::fromStdString(texts::withUnit(number.toStdString(), *units[unit], language)), expected);
    }

    // A value goes in place of %1, once; a text without one is left whole rather than cut.
    void filled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the middle") << "Документ %1 не найден." << "Документ spravka1.pdf не найден.";
        QTest::newRow("at the start") << "%1 degrees east" << "spravka1.pdf degrees east";
        QTest::newRow("only the first") << "%1 and %1" << "spravka1.pdf and %1";
        QTest::newRow("none") << "Без значения" << "Без значения";
    }
    void filled()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(texts::filled(text.toUtf8().constData(), "spravka1.pdf")), expected);
    }

    // Every text of texts.h said in words has an English translation, and the catalogue
    // holds no text the program no longer has.
    void catalogueCoversTheTexts()
    {
        const std::vector<std::string> header = textsOfHeader();
        QVERIFY2(header.size() > 80, "texts.h is read");
        QVERIFY(std::find(header.begin(), header.end(), std::string(texts::noDisplay)) != header.end());
        QVERIFY(std::find(header.begin(), header.end(), std::string(texts::authorsLines[5])) != header.end());
        std::set<std::string> translated;
        for (const texts::Translation& row : texts::catalogue[int(Language::English)])
            translated.insert(russianOf(row.key));
        for (const std::string& text : header)
            if (hasWords(text))
                QVERIFY2(translated.count(text), ("not in po/en.po: " + text).c_str());
        const std::set<std::string> known(header.begin(), header.end());
        for (const std::string& text : translated)
            QVERIFY2(known.count(text), ("in po/en.po but not in texts.h: " + text).c_str());
    }

    // Every translation keeps its placeholders, its access key and its line breaks (it may
    // break a line between sentences besides), and is sorted for the lookup.
    void translationsKeepTheirForm()
    {
        const auto& table = texts::catalogue[int(Language::English)];
        QVERIFY(!table.empty());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string russian = russianOf(table[i].key);
            const std::string english = table[i].text;
            const QByteArray what = QByteArray::fromStdString(russian + " → " + english);
            QVERIFY2(!english.empty(), what);
            for (const char* mark : {"%1", "%2", "&"})
                QVERIFY2(count(russian, mark) == count(english, mark), what);
            QVERIFY2(count(russian, "\n") == count(sentencesJoined(english), "\n"), what);
            if (i > 0)
                QVERIFY2(std::string_view(table[i - 1].key) < std::string_view(table[i].key), what);
        }
    }

    // Every picture that prints Russian words is made anew in English, word for word in the
    // same places, with no Russian letter left; a picture without words is the same in both.
    // The Russian bench shows the pictures themselves.
    void picturesInTheLanguage()
    {
        const QStringList pictures = QDir(QStringLiteral(":/images")).entryList({QStringLiteral("*.svg")});
        QVERIFY(pictures.contains(QStringLiteral("source.svg")));
        int translated = 0;
        for (const QString& file : pictures) {
            if (file.count(QLatin1Char('.')) > 1)
                continue;
            const std::string name = "images/" + file.toStdString();
            QCOMPARE(std::string(texts::picture(name.c_str(), Language::Russian)), name);
            const QStringList russian = wordsOfPicture(QString::fromStdString(name));
            const std::string shown = texts::picture(name.c_str(), Language::English);
            if (!std::any_of(russian.begin(), russian.end(), hasCyrillic)) {
                QCOMPARE(shown, name);
                continue;
            }
            ++translated;
            QCOMPARE(shown, "images/" + file.chopped(4).toStdString() + ".en.svg");
            const QStringList english = wordsOfPicture(QString::fromStdString(shown));
            QCOMPARE(english.size(), russian.size());
            for (const QString& word : english)
                QVERIFY2(!hasCyrillic(word), qPrintable(file + ": " + word));
        }
        QCOMPARE(translated, 2);
        QCOMPARE(wordsOfPicture(QStringLiteral("images/source.en.svg")).filter(QStringLiteral("POWER SUPPLY")).size(), 1);
        QCOMPARE(wordsOfPicture(QStringLiteral("images/voltammeter.en.svg")).filter(QStringLiteral("VOLTAMMETER")).size(), 1);
    }

    // The authors window's lines are padded to a width: no language's line is longer.
    void authorsLinesFit()
    {
        for (int language = 0; language < texts::languageCount; ++language)
            for (const char* line : texts::authorsLines) {
                const QString shown = QString::fromUtf8(texts::tr(line, Language(language)));
                QVERIFY2(shown.size() <= texts::authorsLineWidth, qPrintable(shown));
            }
    }

    // The bench as the session's languages choose it (LANGUAGE names them for the test): its
    // caption, marks, menus and buttons in that language.
    void benchInTheSessionLanguage()
    {
        const bool english = qEnvironmentVariable("LANGUAGE").startsWith(QLatin1String("en"));
        QCOMPARE(texts::language(), english ? Language::English : Language::Russian);
        Form1 form;
        const auto shows = [&](const char* russian, const char* inEnglish) {
            return english ? inEnglish : russian;
        };
        const char* englishCaption = "Determining the horizontal component of the Earth's magnetic field: a simulation";
        QCOMPARE(form.Caption.get(), std::string(shows(texts::mainCaption, englishCaption)));
        QCOMPARE(form.Lbl_N.Caption.get(), std::string(shows("C", "N")));
        QCOMPARE(form.Lbl_S.Caption.get(), std::string(shows("Ю", "S")));
        QCOMPARE(form.Lbl_W.Caption.get(), std::string(shows("З", "W")));
        QCOMPARE(form.Lbl_E.Caption.get(), std::string(shows("В", "E")));
        QCOMPARE(form.Lbl_b.Caption.get(), std::string(shows("Bг=", "Bh=")));
        QCOMPARE(form.mnuFile.Caption, std::string(shows("&Файл", "&File")));
        QCOMPARE(forms::buttonCaptions().yes, std::string(shows("Да", "Yes")));
        QCOMPARE(form.HScroll3.accessibleValue(), std::string(shows("4 вольта", "4 volts")));
        form.HScroll4.Value = 1;
        QCOMPARE(form.HScroll4.accessibleValue(), std::string(shows("1 ом", "1 ohm")));
        QCOMPARE(form.Image1.Picture.get(), std::string(shows("images/source.svg", "images/source.en.svg")));
        QCOMPARE(form.Image3.Picture.get(), std::string(shows("images/voltammeter.svg", "images/voltammeter.en.svg")));
        QCOMPARE(form.Image2.Picture.get(), std::string("images/rheostat.svg"));
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
