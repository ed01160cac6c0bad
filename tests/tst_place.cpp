// The bench set in a place: what the command line and the page's address ask for, the table a
// teacher checks answers by, and the bench itself there — the needle and the answers by the
// place's field, its name on the bench, the menu of places — and unchanged in the laboratory.
#include "support/bench_test.h"

#include "earth/magnetic_model.h"
#include "earth/places.h"
#include "window/form1.h"
#include "window/place_choice.h"

#include <QtTest>

#include <cmath>

using Action = place::CommandLine::Action;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(texts::Language)

namespace {

// The number in an answer's caption ("Bг=15.83 мкТл" gives 15.83).
double numberIn(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    const QRegularExpressionMatch number = QRegularExpression("-?[0-9]+[.,][0-9]+").match(text);
    return number.captured(0).replace(',', '.').toDouble();
}

const forms::MenuItem* menuItem(const Form1& form, const std::string& caption)
{
    for (const forms::MenuItem* item : form.mnuFilePlace.items())
        if (item->Caption == caption)
            return item;
    return nullptr;
}

} // namespace

class TestPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("placeId");
        QTest::newRow("nothing asked: the laboratory") << QStringList{} << Action::Bench << "";
        QTest::newRow("a place by its id") << QStringList{"--place=murmansk"} << Action::Bench << "murmansk";
        QTest::newRow("the id as the next argument") << QStringList{"--place", "moskva"} << Action::Bench << "moskva";
        QTest::newRow("a point") << QStringList{"--place=64.5,40.5"} << Action::Bench << "64.5,40.5";
        QTest::newRow("the toolkit's own arguments left alone")
            << QStringList{"-platform", "offscreen", "--place=sochi"} << Action::Bench << "sochi";
        QTest::newRow("the last place counts") << QStringList{"--place=sochi", "--place=omsk"} << Action::Bench << "omsk";
        QTest::newRow("the table") << QStringList{"--places"} << Action::PrintPlaces << "";
        QTest::newRow("an unknown id") << QStringList{"--place=atlantida"} << Action::Refuse << "";
        QTest::newRow("an empty place") << QStringList{"--place="} << Action::Refuse << "";
        QTest::newRow("no place after the option") << QStringList{"--place"} << Action::Refuse << "";
        QTest::newRow("a latitude past the pole") << QStringList{"--place=91,30"} << Action::Refuse << "";
        QTest::newRow("a longitude out of range") << QStringList{"--place=50,-200"} << Action::Refuse << "";
        QTest::newRow("a known place, then an unknown one")
            << QStringList{"--place=omsk", "--place=omskk"} << Action::Refuse << "";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, placeId);
        std::vector<std::string> given;
        for (const QString& argument : arguments)
            given.push_back(argument.toStdString());
        const place::CommandLine command = place::readCommandLine(given, texts::Language::Russian);
        QCOMPARE(command.action, action);
        if (action == Action::Refuse) {
            // The message says what was asked and every id there is, and how to write a point.
            const QString message = QString::fromStdString(command.message);
            QVERIFY2(message.startsWith("Неизвестное место «"), qPrintable(message));
            for (const earth::Place& known : earth::places())
                QVERIFY2(message.contains(QString::fromStdString(known.id)), known.id.c_str());
            QVERIFY(message.contains("ШИРОТА,ДОЛГОТА"));
            return;
        }
        QCOMPARE(command.place ? QString::fromStdString(command.place->id) : QString(), placeId);
    }

    // The refusal in English names the same ids.
    void refusalInEnglish()
    {
        const place::CommandLine command = place::readCommandLine({"--place=atlantida"}, texts::Language::English);
        QCOMPARE(command.action, Action::Refuse);
        QVERIFY2(command.message.rfind("Unknown place \"atlantida\".\nPlaces: kaliningrad, ", 0) == 0, command.message.c_str());
        // The page says it at its foot, on one line, with the bench it opened instead.
        const std::string note = place::pageNote("atlantida", texts::Language::English);
        QVERIFY2(note.rfind("Unknown place \"atlantida\". The bench is open in the laboratory, with no place. Places: kaliningrad, ", 0) == 0,
                 note.c_str());
    }

    // The table: the model and the date, the columns' titles, and a line for every place with
    // its field, as the bench uses it, to 0.01 µT.
    void table_data()
    {
        QTest::addColumn<texts::Language>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("titles");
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
        const QStringList lines = QString::fromStdString(place::table(language, 2026)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(earth::places().size()) + 2);
        QCOMPARE(lines[0], heading);
        QVERIFY2(QRegularExpression("^" + titles + "$").match(lines[1]).hasMatch(), qPrintable(lines[1]));
        for (std::size_t i = 0; i < earth::places().size(); ++i) {
            const earth::Place& listed = earth::places()[i];
            const QStringList fields = lines[int(i) + 2].split(QRegularExpression(" {2,}"));
            QCOMPARE(fields.size(), 6);
            QCOMPARE(fields[0], QString::fromStdString(listed.id));
            QCOMPARE(fields[1], QString::fromStdString(listed.russian));
            QCOMPARE(fields[2], QString::fromStdString(listed.english));
            QCOMPARE(fields[3].toDouble(), listed.latitude);
            QCOMPARE(fields[4].toDouble(), listed.longitude);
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
        QTest::newRow("a point, its comma encoded") << "?place=55.75%2C37.62&lang=en" << true << "55.75,37.62";
        QTest::newRow("a point with a space") << "?place=55.75,+37.62" << true << "55.75, 37.62";
        QTest::newRow("empty") << "?place=" << true << "";
        QTest::newRow("a broken escape kept") << "?place=%2" << true << "%2";
        QTest::newRow("not asked") << "?lang=en" << false << "";
        QTest::newRow("no query") << "" << false << "";
        QTest::newRow("another parameter's value") << "?x=place" << false << "";
    }
    void queryParameter()
    {
        QFETCH(QString, query);
        QFETCH(bool, present);
        QFETCH(QString, value);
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
        QCOMPARE(form.tangentPerAmpere(), 1.7190657);
        QCOMPARE(form.k_alpha, 1.7190657);
        QVERIFY(!form.Lbl_place);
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
        QTest::newRow("a point") << "78.5,15" << "Место: 78.5,15";
    }
    void benchAtPlace()
    {
        QFETCH(QString, placeId);
        QFETCH(QString, shown);
        const earth::Place chosen = *earth::findPlace(placeId.toStdString());
        const double field = earth::horizontalField(chosen, earth::currentYear());
        Form1 form;
        form.setPlace(chosen);
        form.Show();
        QCOMPARE(form.horizontalField(), field);
        QCOMPARE(form.tangentPerAmpere(), 35.068941 / field);
        form.I = 0.5F;
        form.strelka();
        QCOMPARE(form.alpha, std::atan(0.5 * 35.068941 / field));
        QVERIFY2(std::fabs(numberIn(form.Lbl_b.Caption) - field) <= 0.0051, form.Lbl_b.Caption.get().c_str());
        QVERIFY2(std::fabs(numberIn(form.lbl_a.Caption) - form.alpha * 180 / 3.14159265) <= 0.00051,
                 form.lbl_a.Caption.get().c_str());
        QVERIFY(form.Lbl_place);
        QCOMPARE(QString::fromStdString(form.Lbl_place->Caption), shown);
        const QRectF name(form.Lbl_place->Left, form.Lbl_place->Top, form.Lbl_place->Width, form.Lbl_place->Height);
        QVERIFY(QRectF(0, 0, form.ScaleWidth(), form.ScaleHeight()).contains(name));
        QVERIFY(name.top() >= form.Image3.Top + form.Image3.Height);
        for (const forms::Label* answer : {&form.lbl_a, &form.Lbl_b})
            QVERIFY(!name.intersects(QRectF(answer->Left, answer->Top, answer->Width, answer->Height)));
    }

    // The menu: the laboratory, then every place; a choice moves the needle at once, and the
    // laboratory takes the bench back to exactly what it was.
    void menu()
    {
        Form1 form;
        form.Show();
        const auto& items = form.mnuFilePlace.items();
        QCOMPARE(items.size(), earth::places().size() + 2);
        QCOMPARE(items[0]->Caption, std::string("Лаборатория (по умолчанию)"));
        QCOMPARE(items[1]->Caption, std::string("-"));
        const forms::MenuItem* murmansk = menuItem(form, "Мурманск");
        QVERIFY(murmansk && murmansk->Click);

        form.istochnik = 1;
        form.HScroll2_Change();
        const double laboratoryAngle = form.alpha;
        QVERIFY(laboratoryAngle > 0);
        murmansk->Click();
        const double field = earth::horizontalField(*earth::findPlace("murmansk"), earth::currentYear());
        QCOMPARE(form.k_alpha, 35.068941 / field);
        QCOMPARE(form.alpha, std::atan(double(form.I) * 35.068941 / field));
        QCOMPARE(form.Lbl_place->Caption.get(), std::string("Место: Мурманск"));
        QCOMPARE(form.controls().size(), size_t(32));

        items[0]->Click();
        QVERIFY(!form.Lbl_place);
        QCOMPARE(form.controls().size(), size_t(31));
        QCOMPARE(form.k_alpha, 1.7190657);
        QCOMPARE(form.alpha, laboratoryAngle);
        form.istochnik = 0;
    }
};

QTEST_MAIN(TestPlace)
#include "tst_place.moc"
