// The bench set in a place: what the command line and the page's address ask for, the table a
// teacher checks answers by, and the bench itself there — the needle and the answers by the
// place's field, its name on the bench, the menu of places — and unchanged in the laboratory.
#include "support/bench_test.h"

#include "earth/magnetic_model.h"
#include "earth/places.h"
#include "window/form1.h"
#include "window/place_choice.h"
#include "forms/qt/arguments.h"
#include "forms/runtime.h"

#include <QtTest>

#include <cmath>

using Action = place::CommandLine::Action;
// Registering the two enums as metatypes lets QTest::addColumn and QFETCH carry them inside the
// rows' QVariants.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(texts::Language)

namespace {

// The number in an answer's caption ("Bг=15.83 мкТл" gives 15.83).
double numberIn(const std::string& caption)
{
    // The caption may use a decimal comma, as the bench's readouts can.
    const QString text = QString::fromStdString(caption);
    // Only a number with a fractional part matches: at least one digit, a point or comma, then at
    // least one digit. The minus sign is kept, and the first such number in the text wins.
    const QRegularExpressionMatch number = QRegularExpression("-?[0-9]+[.,][0-9]+").match(text);
    return number.captured(0).replace(',', '.').toDouble();
}

// The item of the menu of places with the caption, in a group or not.
const forms::MenuItem* menuItem(const forms::MenuItem& menu, const std::string& caption)
{
    // The search is depth first. Each item is tested before its own submenu, so the first caption
    // found in menu order is returned.
    for (const forms::MenuItem* item : menu.items()) {
        if (item->Caption == caption)
            return item;
        // Group headings such as «Россия» hold their places as sub-items, and this recursion
        // reaches them.
        if (const forms::MenuItem* inside = menuItem(*item, caption))
            return inside;
    }
    // Returns null when no item at any depth has the caption; callers that dereference the result
    // rely on the caption being there.
    return nullptr;
}

// Starts the search from the form's place menu, mnuFilePlace, so callers need only the caption.
const forms::MenuItem* menuItem(const Form1& form, const std::string& caption)
{
    return menuItem(form.mnuFilePlace, caption);
}

// What the About box says.
QString aboutBox(Form1& form)
{
    // The box's text is caught here instead of a window being shown. If the handler shows several
    // boxes, the last text wins.
    QString said;
    // Answering vbOK lets mnuHelpAbout_Click go on as if the user had pressed OK.
    forms::setMessageBoxFunction([&](const std::string& text, int, const std::string&) {
        said = QString::fromStdString(text);
        return forms::vbOK;
    });
    form.mnuHelpAbout_Click();
    // The hook captures the local `said` by reference, so it is removed before returning.
    // Otherwise a later box would write to a dead variable.
    forms::setMessageBoxFunction({});
    return said;
}

} // namespace

// Each private slot is a test function. A slot ending in _data supplies the rows that QTest runs
// through the slot of the same name.
class TestPlace : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { benchtest::installFrontEnd(); }
    // The clock and the message boxes as they were, whatever a test set.
    void cleanup()
    {
        // QtTest calls cleanup after every test function, so a year forced by modelYears never
        // reaches a later test.
        earth::setCurrentYear(std::nullopt);
        forms::setMessageBoxFunction({});
    }

    // Each row: the arguments, what they ask, the place set, the exit status and how the
    // message begins (the usage, the version, or why nothing is done).
    void commandLine_data()
    {
        // In every row the message is compared as a prefix only. An empty message therefore
        // accepts any text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("placeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The %1 receives the offending argument as the row passes it.
        const QString unknownOption = "Неизвестный параметр: %1\nИспользование: tangent-galvanometer [--place=МЕСТО]";
        // Only the start of the place list is spelled out. commandLine checks separately that
        // every id appears.
        const QString missing = "Не указано место: после --place= нужен код места, его название или точка.\nМеста: kaliningrad, ";
        // With no arguments there is no place, so the expected id is empty and the status is 0.
        QTest::newRow("nothing asked: the laboratory") << QStringList{} << Action::Bench << "" << 0 << "";
        QTest::newRow("a place by its id") << QStringList{"--place=murmansk"} << Action::Bench << "murmansk" << 0 << "";
        QTest::newRow("the id as the next argument") << QStringList{"--place", "moskva"} << Action::Bench << "moskva" << 0 << "";
        // A point is kept as its text, latitude then longitude, and that text becomes the place
        // id.
        QTest::newRow("a point") << QStringList{"--place=64.5,40.5"} << Action::Bench << "64.5,40.5" << 0 << "";
        QTest::newRow("a point in the southern hemisphere as the next argument")
            << QStringList{"--place", "-33.9,18.4"} << Action::Bench << "-33.9,18.4" << 0 << "";
        // These rows expect readArguments to skip the toolkit's own switches, both single- and
        // double-dashed, and pick out only --place.
        QTest::newRow("the toolkit's own arguments left alone")
            << QStringList{"-platform", "offscreen", "--place=sochi"} << Action::Bench << "sochi" << 0 << "";
        QTest::newRow("more of the toolkit's own")
            << QStringList{"-style", "fusion", "-reverse", "--platform", "offscreen", "-stylesheet=a.qss", "--place=omsk"}
            << Action::Bench << "omsk" << 0 << "";
        QTest::newRow("the last place counts") << QStringList{"--place=sochi", "--place=omsk"} << Action::Bench << "omsk" << 0 << "";
        // Ids, Russian names and English names are all expected to resolve regardless of case.
        // Hyphens and spaces in a name are kept as written.
        QTest::newRow("an id in capitals") << QStringList{"--place=MOSKVA"} << Action::Bench << "moskva" << 0 << "";
        QTest::newRow("the Russian name") << QStringList{"--place=Москва"} << Action::Bench << "moskva" << 0 << "";
        QTest::newRow("the English name, small letters") << QStringList{"--place=moscow"} << Action::Bench << "moskva" << 0 << "";
        QTest::newRow("a Russian name in capitals, with hyphens")
            << QStringList{"--place=РОСТОВ-НА-ДОНУ"} << Action::Bench << "rostov" << 0 << "";
        QTest::newRow("an English name of two words") << QStringList{"--place=saint petersburg"} << Action::Bench << "peterburg" << 0 << "";
        // Per the menu check further down, the place's caption carries a bracketed region,
        // «Баренцбург (Шпицберген)»; the bare name must still be found.
        QTest::newRow("a name without its brackets") << QStringList{"--place=Баренцбург"} << Action::Bench << "barentsburg" << 0 << "";
        QTest::newRow("the table") << QStringList{"--places"} << Action::PrintPlaces << "" << 0 << "";
        // Help and version are not failures, so their status is 0.
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << 0
                                << "Использование: tangent-galvanometer [--place=МЕСТО] [--places] [--help] [--version]\n";
        QTest::newRow("-h, after a place") << QStringList{"--place=omsk", "-h"} << Action::Help << "" << 0 << "Использование: ";
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << 0
                                   << "tangent-galvanometer " BENCH_TEST_VERSION;
        // Options are matched exactly: wrong case, one dash, a bare word or a value on a flag are
        // all refused with status 2.
        QTest::newRow("an option in the wrong case") << QStringList{"--Place=moskva"} << Action::Refuse << "" << 2
                                                     << unknownOption.arg("--Place=moskva");
        QTest::newRow("an option with one dash") << QStringList{"-place=moskva"} << Action::Refuse << "" << 2
                                                 << unknownOption.arg("-place=moskva");
        QTest::newRow("a word that is no option") << QStringList{"moskva"} << Action::Refuse << "" << 2
                                                  << unknownOption.arg("moskva");
        QTest::newRow("a value to an option that takes none") << QStringList{"--places=all"} << Action::Refuse << "" << 2
                                                              << unknownOption.arg("--places=all");
        // A later bad option refuses the whole line, even though the earlier place was good.
        QTest::newRow("an unknown option after a good place") << QStringList{"--place=omsk", "--plase=omsk"} << Action::Refuse
                                                              << "" << 2 << unknownOption.arg("--plase=omsk");
        QTest::newRow("an unknown id") << QStringList{"--place=atlantida"} << Action::Refuse << "" << 2
                                       << "Неизвестное место «atlantida».\nМеста: kaliningrad, ";
        QTest::newRow("an empty place") << QStringList{"--place="} << Action::Refuse << "" << 2 << missing;
        QTest::newRow("a place of spaces") << QStringList{"--place=   "} << Action::Refuse << "" << 2 << missing;
        QTest::newRow("no place after the option") << QStringList{"--place"} << Action::Refuse << "" << 2 << missing;
        // Coordinates out of range are not taken as a point. They fall through to the
        // unknown-place refusal.
        QTest::newRow("a latitude past the pole") << QStringList{"--place=91,30"} << Action::Refuse << "" << 2
                                                  << "Неизвестное место «91,30».\nМеста: ";
        QTest::newRow("a longitude out of range") << QStringList{"--place=50,-200"} << Action::Refuse << "" << 2
                                                  << "Неизвестное место «50,-200».\nМеста: ";
        QTest::newRow("a known place, then an unknown one")
            << QStringList{"--place=omsk", "--place=omskk"} << Action::Refuse << "" << 2 << "Неизвестное место «omskk».";
        // Four comma-separated numbers are read as two numbers with decimal commas, and the point
        // form is offered. Here "55,7558,37,6173" becomes 55.7558,37.6173.
        QTest::newRow("decimal commas")
            << QStringList{"--place=55,7558,37,6173"} << Action::Refuse << "" << 2
            << "Неизвестное место «55,7558,37,6173».\nДробную часть отделяйте точкой, используйте точку: 55.7558,37.6173\nМеста: ";
        // The semicolon and the space are accepted as the separator when the point form is
        // offered.
        QTest::newRow("decimal commas and a semicolon")
            << QStringList{"--place=-33,9; 18,4"} << Action::Refuse << "" << 2
            << "Неизвестное место «-33,9; 18,4».\nДробную часть отделяйте точкой, используйте точку: -33.9,18.4\nМеста: ";
        // The suggestion would be 95.5,37.6, which lies past the pole, so no point is offered.
        QTest::newRow("decimal commas past the pole: no point to offer")
            << QStringList{"--place=95,5,37,6"} << Action::Refuse << "" << 2 << "Неизвестное место «95,5,37,6».\nМеста: ";
        // The escape character is replaced by U+FFFD, so the terminal never receives it; the rest
        // of the text is kept.
        QTest::newRow("a control character shown, not sent")
            << QStringList{"--place=mos\x1b[2Jkva"} << Action::Refuse << "" << 2 << "Неизвестное место «mos\uFFFD[2Jkva».";
        // The echo is cut to 79 characters of the argument plus an ellipsis, 80 in all.
        QTest::newRow("a long argument cut to 80 characters")
            << QStringList{"--place=" + QString(100000, QChar(u'ж'))} << Action::Refuse << "" << 2
            << "Неизвестное место «" + QString(79, QChar(u'ж')) + "…».\nМеста: ";
        // Here the 80 characters are "--", 77 x's and the ellipsis.
        QTest::newRow("a long unknown option cut to 80 characters")
            << QStringList{"--" + QString(100000, 'x')} << Action::Refuse << "" << 2
            << "Неизвестный параметр: --" + QString(77, 'x') + "…\nИспользование: ";
    }
    // Arguments go through the same two steps as at start-up: readArguments with the place
    // options, then readCommandLine in Russian.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, placeId);
        QFETCH(int, status);
        QFETCH(QString, message);
        std::vector<std::string> given;
        for (const QString& argument : arguments)
            given.push_back(argument.toStdString());
        const place::CommandLine command =
            place::readCommandLine(forms::qt::readArguments(given, place::options()), texts::Language::Russian);
        QCOMPARE(command.action, action);
        QCOMPARE(command.status(), status);
        const QString said = QString::fromStdString(command.message);
        // On failure, only the first 400 characters are printed, so the long rows stay readable.
        QVERIFY2(said.startsWith(message), qPrintable(said.left(400)));
        // This bound catches an echo of the 100000-character arguments that was not cut.
        QVERIFY2(said.size() < 2000, "an argument is never echoed whole");
        // Only refusals that list places are checked here; unknown-option refusals carry usage
        // instead.
        if (action == Action::Refuse && said.contains("Места:")) {
            // A place refused: every id there is, and how to write a point.
            for (const earth::Place& known : earth::places())
                QVERIFY2(said.contains(QString::fromStdString(known.id)), known.id.c_str());
            QVERIFY(said.contains("ШИРОТА,ДОЛГОТА"));
        }
        // A missing place compares as an empty QString, matching the empty ids in the rows.
        QCOMPARE(command.place ? QString::fromStdString(command.place->id) : QString(), placeId);
    }

    // The refusal in English names the same ids; the page says it at its foot, on one line,
    // with the bench it opened instead, and never passes a control character on.
    void refusalInEnglish()
    {
        const place::CommandLine command = place::readCommandLine(
            forms::qt::readArguments({"--place=atlantida"}, place::options()), texts::Language::English);
        QCOMPARE(command.action, Action::Refuse);
        // rfind with position 0 is a starts-with test on std::string.
        QVERIFY2(command.message.rfind("Unknown place \"atlantida\".\nPlaces: kaliningrad, ", 0) == 0, command.message.c_str());
        // The page note is the same refusal written on one line, followed by what the bench did
        // instead.
        const std::string note = place::pageNote("atlantida", texts::Language::English);
        QVERIFY2(note.rfind("Unknown place \"atlantida\". The bench is open in the laboratory, with no place. Places: kaliningrad, ", 0) == 0,
                 note.c_str());
        const place::CommandLine option = place::readCommandLine(
            forms::qt::readArguments({"--Place=moskva"}, place::options()), texts::Language::English);
        QVERIFY2(option.message.rfind("Unknown option: --Place=moskva\nUsage: tangent-galvanometer [--place=PLACE]", 0) == 0,
                 option.message.c_str());
        // queryParameter percent-decodes %00 into a NUL character. The dereference relies on the
        // parameter being found.
        const std::string nul = place::pageNote(*place::queryParameter("?place=%00x", "place"), texts::Language::Russian);
        QVERIFY2(nul.rfind("Неизвестное место «\uFFFDx». Стенд открыт в лаборатории, без места. Места: ", 0) == 0, nul.c_str());
        // The NUL must not survive into the note, since the byte itself could cut the text short.
        QVERIFY(nul.find('\0') == std::string::npos);
        // The decimal-comma suggestion carries over into the page note, again joined with spaces.
        const std::string comma = place::pageNote("55,7558,37,6173", texts::Language::Russian);
        QVERIFY2(comma.rfind("Неизвестное место «55,7558,37,6173». Дробную часть отделяйте точкой, используйте точку: "
                             "55.7558,37.6173 Стенд открыт в лаборатории",
                             0) == 0,
                 comma.c_str());
    }

    // Beyond the model's years the bench takes its last year and says so: the table's heading,
    // the plate's tip and what it reads out, the About box; within them it says nothing more.
    void modelYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("note");
        QTest::newRow("2026, within the model") << 2026 << "";
        QTest::newRow("2030, its last year") << 2030 << "";
        // 2031 and 2040 fall after the model's range and should both read as 1 January 2030.
        QTest::newRow("2031") << 2031 << "Модель WMM2025 действует до 2030 года: поле дано на 1 января 2030 г.";
        QTest::newRow("2040") << 2040 << "Модель WMM2025 действует до 2030 года: поле дано на 1 января 2030 г.";
        // A year before the range is brought forward to the model's first year.
        QTest::newRow("2024, a clock set back") << 2024 << "Модель WMM2025 действует с 2025 года: поле дано на 1 января 2025 г.";
    }
    void modelYears()
    {
        QFETCH(int, year);
        QFETCH(QString, note);
        // cleanup sets this forced year back.
        earth::setCurrentYear(year);
        // Per the rows, modelYear is expected to map 2040 to 2030 and 2024 to 2025, and to leave
        // 2026 as is.
        const int modelYear = int(earth::modelYear(year));
        // The table is asked for the forced current year, not modelYear, so the clamping inside
        // table is what gets checked.
        const QStringList lines = QString::fromStdString(place::table(texts::Language::Russian, earth::currentYear())).split('\n');
        QCOMPARE(lines[0], QString("Горизонтальная составляющая поля Земли Bг по модели WMM-2025 на 1 января %1 г.").arg(modelYear));
        // The second line is the note, or empty when the year lies within the model.
        QCOMPARE(lines[1], note);

        // findPlace's result is dereferenced; murmansk is expected to be a known id.
        const earth::Place murmansk = *earth::findPlace("murmansk");
        Form1 form;
        // The place is set before Show, as it is when it comes from the command line.
        form.setPlace(murmansk);
        form.Show();
        // The bench's field must be the one at the clamped year, not at the forced year.
        QCOMPARE(form.horizontalField(), earth::horizontalField(murmansk, modelYear));
        const std::string tip = form.Lbl_place->ToolTipText;
        QCOMPARE(QString::fromStdString(tip),
                 "Место измерения: поле Земли здесь по Мировой магнитной модели" + (note.isEmpty() ? "" : "\n" + note));
        // Screen readers get the name with the note after it, joined by ". ".
        QCOMPARE(QString::fromStdString(form.Lbl_place->Access.get().value), "Мурманск" + (note.isEmpty() ? "" : ". " + note));

        const QString about = aboutBox(form);
        // The field is printed to two decimals with the bench's decimal separator. For example,
        // 15.83 becomes "15,83" where the separator is a comma.
        const QString field = QString::number(earth::horizontalField(murmansk, modelYear), 'f', 2)
                                  .replace('.', QString::fromStdString(forms::decimalSeparator()));
        QVERIFY2(about.contains("горизонтальная составляющая поля Земли " + field + " мкТл\r\nв месте «Мурманск» по модели WMM-2025 на 1 января "
                                + QString::number(modelYear) + " г." + (note.isEmpty() ? "\r\n" : "\r\n" + note + "\r\n")),
                 qPrintable(about));
        // The laboratory's fixed 20,4 must not leak into a place's About box.
        QVERIFY(!about.contains("20,4"));
    }

    // The About box in the laboratory says what it always said.
    void aboutInLaboratory()
    {
        Form1 form;
        form.Show();
        const QString about = aboutBox(form);
        // Text lines in the About box are joined with "\r\n".
        QVERIFY2(about.contains("Модель прибора: поле катушки 35,07 мкТл на 1 А,\r\nгоризонтальная составляющая поля Земли 20,4 мкТл.\r\n"
                                "Значение для своего города можно узнать\r\n"),
                 qPrintable(about));
    }

    // The table: the model and the date, the columns' titles, and a line for every place with
    // its field, as the bench uses it, to 0.01 µT.
    void table_data()
    {
        QTest::addColumn<texts::Language>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("titles");
        // Titles are regular expressions: " +" stands for the run of spaces that pads each column.
        QTest::newRow("Russian") << texts::Language::Russian
                                 << "Горизонтальная составляющая поля Земли Bг по модели WMM-2025 на 1 января 2026 г."
                                 << "место +название +по-английски +широта +долгота +Bг, мкТл";
        QTest::newRow("English") << texts::Language::English
                                 << "Horizontal component of the Earth's field B_h by the model WMM-2025 on 1 January 2026"
                                 << "id +Russian name +English name +latitude +longitude +B_h, µT";
    }
    void table()
    {
        QFETCH(texts::Language, language);
        QFETCH(QString, heading);
        QFETCH(QString, titles);
        // SkipEmptyParts drops the empty note line of 2026, which is within the model. The titles
        // then sit at index 1 and places begin at index 2.
        const QStringList lines = QString::fromStdString(place::table(language, 2026)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(earth::places().size()) + 2);
        QCOMPARE(lines[0], heading);
        QVERIFY2(QRegularExpression("^" + titles + "$").match(lines[1]).hasMatch(), qPrintable(lines[1]));
        for (std::size_t i = 0; i < earth::places().size(); ++i) {
            const earth::Place& listed = earth::places()[i];
            // Splitting on two or more spaces keeps a name with single spaces, such as "Saint
            // Petersburg", as one field.
            const QStringList fields = lines[int(i) + 2].split(QRegularExpression(" {2,}"));
            QCOMPARE(fields.size(), 6);
            QCOMPARE(fields[0], QString::fromStdString(listed.id));
            QCOMPARE(fields[1], QString::fromStdString(listed.russian));
            QCOMPARE(fields[2], QString::fromStdString(listed.english));
            // QCOMPARE on doubles is fuzzy, so the printed coordinate need only round-trip
            // closely.
            QCOMPARE(fields[3].toDouble(), listed.latitude);
            QCOMPARE(fields[4].toDouble(), listed.longitude);
            // The table always uses a point and two decimals, regardless of locale.
            QCOMPARE(fields[5], QString::number(earth::horizontalField(listed, 2026), 'f', 2));
        }
    }

    void queryParameter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::newRow("a place") << "?place=murmansk" << true << "murmansk";
        QTest::newRow("after the language") << "?lang=en&place=sochi" << true << "sochi";
        // %2C decodes to a comma.
        QTest::newRow("a point, its comma encoded") << "?place=55.75%2C37.62&lang=en" << true << "55.75,37.62";
        // A plus sign decodes to a space.
        QTest::newRow("a point with a space") << "?place=55.75,+37.62" << true << "55.75, 37.62";
        // An empty value still counts as present, unlike an absent parameter.
        QTest::newRow("empty") << "?place=" << true << "";
        // An escape that is too short is left as written, not dropped.
        QTest::newRow("a broken escape kept") << "?place=%2" << true << "%2";
        QTest::newRow("not asked") << "?lang=en" << false << "";
        QTest::newRow("no query") << "" << false << "";
        // Only parameter names are matched, never values.
        QTest::newRow("another parameter's value") << "?x=place" << false << "";
    }
    void queryParameter()
    {
        QFETCH(QString, query);
        QFETCH(bool, present);
        QFETCH(QString, value);
        // The result is an optional, so "present but empty" and "absent" stay distinct.
        const std::optional<std::string> found = place::queryParameter(query.toStdString(), "place");
        QCOMPARE(found.has_value(), present);
        if (present)
            QCOMPARE(QString::fromStdString(*found), value);
    }

    // In the laboratory the bench is the one it always was: 20.4 µT, 1.7190657 per ampere, no
    // name on it, the thirty-one controls.
    void laboratory()
    {
        Form1 form;
        form.Show();
        QCOMPARE(form.horizontalField(), 20.4);
        // 35.068941 µT per ampere divided by 20.4 µT gives 1.7190657, the tangent of the needle's
        // angle per ampere.
        QCOMPARE(form.tangentPerAmpere(), 1.7190657);
        QCOMPARE(form.k_alpha, 1.7190657);
        // The place label exists only at a place; in the laboratory the pointer is null.
        QVERIFY(!form.Lbl_place);
        // The label is the thirty-second control and is added only when a place is set.
        QCOMPARE(form.controls().size(), size_t(31));
    }

    // At a place the needle turns by that place's field, the answers show it, and its name
    // stands beneath the voltammeter, clear of the answers and inside the window.
    void benchAtPlace_data()
    {
        QTest::addColumn<QString>("placeId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Murmansk") << "murmansk" << "Место: Мурманск";
        QTest::newRow("Singapore, near the magnetic equator") << "singapur" << "Место: Сингапур";
        // A point is named by its coordinates as given.
        QTest::newRow("a point") << "78.5,15" << "Место: 78.5,15";
    }
    void benchAtPlace()
    {
        QFETCH(QString, placeId);
        QFETCH(QString, shown);
        // findPlace also accepts a point written as text.
        const earth::Place chosen = *earth::findPlace(placeId.toStdString());
        // No year is forced here, because cleanup cleared it, so the real current year applies.
        const double field = earth::horizontalField(chosen, earth::currentYear());
        Form1 form;
        form.setPlace(chosen);
        form.Show();
        QCOMPARE(form.horizontalField(), field);
        QCOMPARE(form.tangentPerAmpere(), 35.068941 / field);
        // 0.5 is exact in float, so the angle below compares without float rounding.
        form.I = 0.5F;
        form.strelka();
        QCOMPARE(form.alpha, std::atan(0.5 * 35.068941 / field));
        // The field readout has two decimals, so rounding error is up to 0.005; the extra 0.0001
        // absorbs float error.
        QVERIFY2(std::fabs(numberIn(form.Lbl_b.Caption) - field) <= 0.0051, form.Lbl_b.Caption.get().c_str());
        // The angle readout is checked to three decimals, in degrees converted from alpha with the
        // pi value written here.
        QVERIFY2(std::fabs(numberIn(form.lbl_a.Caption) - form.alpha * 180 / 3.14159265) <= 0.00051,
                 form.lbl_a.Caption.get().c_str());
        QVERIFY(form.Lbl_place);
        QCOMPARE(QString::fromStdString(form.Lbl_place->Caption), shown);
        const QRectF name(form.Lbl_place->Left, form.Lbl_place->Top, form.Lbl_place->Width, form.Lbl_place->Height);
        // The name must lie wholly inside the window's client area.
        QVERIFY(QRectF(0, 0, form.ScaleWidth(), form.ScaleHeight()).contains(name));
        // The name must lie wholly below Image3's bottom edge.
        QVERIFY(name.top() >= form.Image3.Top + form.Image3.Height);
        for (const forms::Label* answer : {&form.lbl_a, &form.Lbl_b})
            QVERIFY(!name.intersects(QRectF(answer->Left, answer->Top, answer->Width, answer->Height)));
    }

    // The menu: the laboratory, checked, first; the places of the table under their groups'
    // headings, by name; «Другое место…» last. A choice moves the needle at once and the check
    // mark with it, and the laboratory takes the bench back to exactly what it was.
    void menu()
    {
        Form1 form;
        form.Show();
        const auto& items = form.mnuFilePlace.items();
        QStringList top;
        for (const forms::MenuItem* item : items)
            top << QString::fromStdString(item->Caption);
        // "-" captions are separators. Groups sit at indices 2, 3 and 4, the laboratory at 0 and
        // «Другое место…» at 6.
        QCOMPARE(top, (QStringList{"Лаборатория (по умолчанию)", "-", "Россия", "Соседние страны", "Мир", "-", "Другое место…"}));
        std::size_t listed = 0;
        for (const forms::MenuItem* group : {items[2], items[3], items[4]}) {
            QStringList names;
            for (const forms::MenuItem* item : group->items()) {
                names << QString::fromStdString(item->Caption);
                // Every place entry can carry a check mark, and none has one at start.
                QVERIFY(item->Checkable && !item->checked());
            }
            QStringList sorted = names;
            // std::sort on QString compares UTF-16 code units, so "by name" here means that order.
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(names, sorted);
            listed += group->items().size();
        }
        // The group sizes must add up to the number of places in the table.
        QCOMPARE(listed, earth::places().size());
        QCOMPARE(items[2]->items().front()->Caption, std::string("Анадырь"));
        QCOMPARE(items[4]->items().front()->Caption, std::string("Баренцбург (Шпицберген)"));
        QVERIFY(items[0]->checked());
        QVERIFY(items[6]->Checkable && !items[6]->checked());

        const forms::MenuItem* murmansk = menuItem(form, "Мурманск");
        QVERIFY(murmansk && murmansk->Click);
        // Turning the source on and moving the rheostat produces a current, so the needle stands
        // away from zero.
        form.istochnik = 1;
        form.HScroll2_Change();
        // The laboratory angle is saved so the return to the laboratory can be compared exactly.
        const double laboratoryAngle = form.alpha;
        QVERIFY(laboratoryAngle > 0);
        murmansk->Click();
        const double field = earth::horizontalField(*earth::findPlace("murmansk"), earth::currentYear());
        QCOMPARE(form.k_alpha, 35.068941 / field);
        // The needle must follow at once, with the same current and the new field.
        QCOMPARE(form.alpha, std::atan(double(form.I) * 35.068941 / field));
        QCOMPARE(form.Lbl_place->Caption.get(), std::string("Место: Мурманск"));
        // Choosing a place adds the name label, giving 32 controls.
        QCOMPARE(form.controls().size(), size_t(32));
        QVERIFY(murmansk->checked());
        QVERIFY(!items[0]->checked());

        // The laboratory item removes the label and restores the constant. The saved angle shows
        // that no state drifted.
        items[0]->Click();
        QVERIFY(!form.Lbl_place);
        QCOMPARE(form.controls().size(), size_t(31));
        QCOMPARE(form.k_alpha, 1.7190657);
        QCOMPARE(form.alpha, laboratoryAngle);
        QVERIFY(items[0]->checked());
        QVERIFY(!murmansk->checked());
        // The source is turned off again.
        form.istochnik = 0;
    }

    // A place set from the command line is the one checked when the menu opens.
    void menuChecksStartingPlace()
    {
        Form1 form;
        // setPlace is given findPlace's result as is, without the dereference used in modelYears.
        form.setPlace(earth::findPlace("Москва"));
        form.Show();
        // The pointer is dereferenced; the caption must be in the menu.
        QVERIFY(menuItem(form, "Москва")->checked());
        QVERIFY(!form.mnuFilePlace.items()[0]->checked());
    }

    // «Другое место…»: the two boxes, in degrees with a point or a comma, checked by the
    // command line's rules; a point the bench takes closes the dialog and sets the bench
    // there, with «Другое место…» checked; anything else is said in the dialog, which stays.
    void otherPlace_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<double>("expectedLatitude");
        QTest::addColumn<double>("expectedLongitude");
        QTest::newRow("Murmansk with decimal commas") << "68,9585" << "33,0827" << "" << 68.9585 << 33.0827;
        QTest::newRow("with points and spaces") << " 55.7558 " << "37.6173" << "" << 55.7558 << 37.6173;
        QTest::newRow("west and south") << "-33,9" << "-70,6" << "" << -33.9 << -70.6;
        // A longitude past 180 is wrapped by 360: 270 becomes −90.
        QTest::newRow("a longitude past 180") << "10" << "270" << "" << 10.0 << -90.0;
        QTest::newRow("no latitude") << "" << "33" << "Введите широту." << 0.0 << 0.0;
        QTest::newRow("no longitude") << "68" << "  " << "Введите долготу." << 0.0 << 0.0;
        QTest::newRow("past the pole") << "91" << "30" << "Неизвестное место «91,30»." << 0.0 << 0.0;
        // The refusal shows the longitude with its comma turned into a point, and 360.5 lies out
        // of range.
        QTest::newRow("too far east") << "50" << "360,5" << "Неизвестное место «50,360.5»." << 0.0 << 0.0;
        QTest::newRow("words") << "север" << "30" << "Неизвестное место «север,30»." << 0.0 << 0.0;
        // The comma inside the latitude also becomes a point, and the resulting "68.9585.33.0827"
        // is no number.
        QTest::newRow("both numbers in one box") << "68.9585,33.0827" << "33" << "Неизвестное место «68.9585.33.0827,33»." << 0.0 << 0.0;
    }
    void otherPlace()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, problem);
        QFETCH(double, expectedLatitude);
        QFETCH(double, expectedLongitude);
        Form1 form;
        form.Show();
        // The last menu item is «Другое место…».
        form.mnuFilePlace.items().back()->Click();
        FormPlace* dialog = form.formPlace();
        QVERIFY(dialog && dialog->isLoaded());
        // On first opening, the latitude box starts empty.
        QCOMPARE(dialog->TxtLatitude.Text.get(), std::string());
        // Opening the dialog changes nothing yet: the laboratory stays checked.
        QVERIFY(form.mnuFilePlace.items()[0]->checked());
        dialog->TxtLatitude.Text = latitude.toStdString();
        dialog->TxtLongitude.Text = longitude.toStdString();
        dialog->CmdOk.Click();
        // A refused input leaves the dialog open with the reason and sets no place, and Cancel
        // then closes the dialog without setting one.
        if (!problem.isEmpty()) {
            QCOMPARE(QString::fromStdString(dialog->LblProblem.Caption), problem);
            QVERIFY(dialog->isLoaded());
            QVERIFY(!form.chosenPlace());
            QVERIFY(form.mnuFilePlace.items()[0]->checked());
            dialog->CmdCancel.Click();
            QVERIFY(!dialog->isLoaded());
            QVERIFY(!form.chosenPlace());
            return;
        }
        // An accepted input closes the dialog and sets the point on the bench.
        QVERIFY(!dialog->isLoaded());
        QVERIFY(form.chosenPlace());
        QCOMPARE(form.chosenPlace()->latitude, expectedLatitude);
        QCOMPARE(form.chosenPlace()->longitude, expectedLongitude);
        const earth::Place point = *form.chosenPlace();
        QCOMPARE(form.horizontalField(), earth::horizontalField(point, earth::currentYear()));
        QVERIFY(form.mnuFilePlace.items().back()->checked());
        QVERIFY(!form.mnuFilePlace.items()[0]->checked());
        // Opened again, it shows the point the bench stands at.
        form.mnuFilePlace.items().back()->Click();
        // The box may show a decimal comma, so it is turned into a point before parsing.
        QCOMPARE(QString::fromStdString(dialog->TxtLatitude.Text).replace(',', '.').toDouble(), expectedLatitude);
        QCOMPARE(QString::fromStdString(dialog->TxtLongitude.Text).replace(',', '.').toDouble(), expectedLongitude);
        dialog->CmdCancel.Click();
        // Cancel on the reopened dialog keeps the point already chosen.
        QCOMPARE(form.chosenPlace()->id, point.id);
    }

    // Where the horizontal field is under 2 µT the choice is warned of, once, and kept; a
    // place where the experiment works is chosen without a word.
    void weakField()
    {
        Form1 form;
        form.Show();
        QStringList said;
        forms::setMessageBoxFunction([&](const std::string& text, int style, const std::string& title) {
            said << QString::fromStdString(title + ": " + text);
            // OK-only boxes get OK. Any other box is answered No, so the kept place shows that the
            // warning asks nothing.
            return style == forms::vbOKOnly ? forms::vbOK : forms::vbNo;
        });
        // This place is expected to pass with no message at all.
        menuItem(form, "Резольют (Канада)")->Click();
        QCOMPARE(said, QStringList{});
        form.mnuFilePlace.items().back()->Click();
        form.formPlace()->TxtLatitude.Text = "-64";
        form.formPlace()->TxtLongitude.Text = "136";
        // The point entered here is expected to give the weak-field warning.
        form.formPlace()->CmdOk.Click();
        forms::setMessageBoxFunction({});
        // The title comes first, then the text. The field is shown with one decimal and the
        // bench's separator.
        QCOMPARE(said, QStringList{"Место измерения: Здесь горизонтальная составляющая очень мала (0"
                                   + QString::fromStdString(forms::decimalSeparator())
                                   + "3 мкТл): стрелка встанет почти поперёк меридиана при любом токе."});
        // Below 0.35 µT is what rounds to the 0.3 in the warning.
        QVERIFY(form.horizontalField() < 0.35);
        // A point's id is its latitude and longitude as text.
        QCOMPARE(form.chosenPlace()->id, std::string("-64,136"));
    }
};

// QTEST_MAIN supplies main and runs every test slot. The class is declared in this source file, so
// its moc output is included at the end.
QTEST_MAIN(TestPlace)
#include "tst_place.moc"
