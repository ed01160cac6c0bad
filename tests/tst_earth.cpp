// The Earth's field where the bench is set: the World Magnetic Model against its published
// check values, the table of places, and the places a teacher can ask for.
#include "earth/magnetic_model.h"
#include "earth/places.h"

#include <QtTest>

#include <cmath>
#include <set>

// Each private slot is one QtTest case, and each slot ending in _data supplies the rows for the
// slot of the same name without the suffix, which QFETCH reads by column name.
class TestEarth : public QObject {
    Q_OBJECT

private slots:
    // The model's own check values (rounded to 0.1 nT and 0.01°): the field at the ground and
    // 100 km up, at the epoch and halfway through the model's years.
    void checkValues_data()
    {
        // Columns are filled by newRow in this order, so every row must give nine doubles in
        // exactly this sequence; height is in km and longitude runs east from 0 to 360.
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("inclination");
        QTest::addColumn<double>("declination");
        // Longitudes such as 240 are passed to magneticField unchanged, so these rows also check
        // that it accepts east longitudes past 180.
        QTest::newRow("2025.0, ground, 80 N 0 E") << 2025.0 << 0.0 << 80.0 << 0.0 << 6521.6 << 145.9 << 54791.5 << 83.21 << 1.28;
        QTest::newRow("2025.0, ground, equator 120 E") << 2025.0 << 0.0 << 0.0 << 120.0 << 39677.8 << -109.6 << -10580.2 << -14.93 << -0.16;
        QTest::newRow("2025.0, ground, 80 S 240 E") << 2025.0 << 0.0 << -80.0 << 240.0 << 6117.5 << 15751.9 << -52022.5 << -72.00 << 68.78;
        QTest::newRow("2025.0, 100 km, 80 N 0 E") << 2025.0 << 100.0 << 80.0 << 0.0 << 6216.0 << 92.4 << 52598.8 << 83.26 << 0.85;
        QTest::newRow("2025.0, 100 km, equator 120 E") << 2025.0 << 100.0 << 0.0 << 120.0 << 37688.6 << -96.2 << -10152.1 << -15.08 << -0.15;
        QTest::newRow("2025.0, 100 km, 80 S 240 E") << 2025.0 << 100.0 << -80.0 << 240.0 << 5907.6 << 14780.3 << -49540.7 << -72.19 << 68.21;
        QTest::newRow("2027.5, ground, 80 N 0 E") << 2027.5 << 0.0 << 80.0 << 0.0 << 6500.8 << 294.5 << 54869.4 << 83.24 << 2.59;
        QTest::newRow("2027.5, ground, equator 120 E") << 2027.5 << 0.0 << 0.0 << 120.0 << 39701.6 << -167.4 << -10381.8 << -14.65 << -0.24;
        QTest::newRow("2027.5, ground, 80 S 240 E") << 2027.5 << 0.0 << -80.0 << 240.0 << 6200.7 << 15730.3 << -51783.7 << -71.92 << 68.49;
        QTest::newRow("2027.5, 100 km, 80 N 0 E") << 2027.5 << 100.0 << 80.0 << 0.0 << 6196.7 << 233.8 << 52670.5 << 83.29 << 2.16;
        QTest::newRow("2027.5, 100 km, equator 120 E") << 2027.5 << 100.0 << 0.0 << 120.0 << 37711.5 << -148.7 << -9969.8 << -14.81 << -0.23;
        QTest::newRow("2027.5, 100 km, 80 S 240 E") << 2027.5 << 100.0 << -80.0 << 240.0 << 5984.0 << 14760.1 << -49317.7 << -72.10 << 67.93;
    }
    void checkValues()
    {
        QFETCH(double, year);
        QFETCH(double, height);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, inclination);
        QFETCH(double, declination);
        // The arguments go in the order latitude, longitude, height, year, which is not the order
        // of the columns.
        const earth::MagneticField field = earth::magneticField(latitude, longitude, height, year);
        // QVERIFY2 returns from this lambda and not from checkValues, so all six comparisons below
        // still run after one of them fails.
        const auto near = [](const char* what, double got, double expected, double tolerance) {
            QVERIFY2(std::fabs(got - expected) <= tolerance,
                     qPrintable(QString("%1 = %2, expected %3 ± %4").arg(what).arg(got, 0, 'f', 4).arg(expected).arg(tolerance)));
        };
        // The tolerances match the rounding of the check values: 0.1 for components in nT and 0.01
        // for angles in degrees.
        near("X", field.north, x, 0.1);
        near("Y", field.east, y, 0.1);
        near("Z", field.down, z, 0.1);
        // H has no column of its own and is derived from the rounded X and Y; for the first row,
        // hypot(6521.6, 145.9) is about 6523.2.
        near("H", field.horizontal, std::hypot(x, y), 0.1);
        near("I", field.inclination, inclination, 0.01);
        near("D", field.declination, declination, 0.01);
    }

    // The model at a pole: the point is taken just off it, the field there finite and steep.
    void poles()
    {
        // At exactly ±90° north and east are undefined, so the test asks only for a finite east
        // component, a horizontal field between 1000 and 20000 nT and an inclination steeper than
        // 70°.
        for (const double latitude : {90.0, -90.0}) {
            const earth::MagneticField field = earth::magneticField(latitude, 0, 0, 2026);
            QVERIFY(std::isfinite(field.east));
            QVERIFY(field.horizontal > 1000 && field.horizontal < 20000);
            QVERIFY(std::fabs(field.inclination) > 70);
        }
    }

    void modelYears_data()
    {
        QTest::addColumn<int>("calendarYear");
        QTest::addColumn<double>("expected");
        // modelYear clamps a calendar year into 2025..2030; for example, 2024 gives 2025 and 2042
        // gives 2030.
        QTest::newRow("before the model") << 2024 << 2025.0;
        QTest::newRow("the epoch") << 2025 << 2025.0;
        QTest::newRow("within") << 2027 << 2027.0;
        QTest::newRow("the last year") << 2030 << 2030.0;
        QTest::newRow("after the model") << 2042 << 2030.0;
    }
    void modelYears()
    {
        QFETCH(int, calendarYear);
        QFETCH(double, expected);
        QCOMPARE(earth::modelYear(calendarYear), expected);
        // modelHolds must be true exactly when no clamping happened, which is when the clamped
        // double equals the int year.
        QCOMPARE(earth::modelHolds(calendarYear), expected == calendarYear);
        QCOMPARE(QString::fromStdString(earth::modelName()), QString("WMM-2025"));
    }

    // The year the bench takes the field for is the clock's, unless a test has set one.
    void currentYear()
    {
        // This assumes the machine's clock reads 2026 or later.
        const int clock = earth::currentYear();
        QVERIFY(clock >= 2026);
        // An override of 2040 lies past the model, so the field at Moscow must then equal the one
        // for 2030, its last year.
        earth::setCurrentYear(2040);
        QCOMPARE(earth::currentYear(), 2040);
        const earth::Place moscow = *earth::findPlace("moskva");
        QCOMPARE(earth::horizontalField(moscow, earth::currentYear()), earth::horizontalField(moscow, 2030));
        // Passing nullopt removes the override; without this step, later tests would see 2040
        // instead of the clock's year.
        earth::setCurrentYear(std::nullopt);
        QCOMPARE(earth::currentYear(), clock);
    }

    // Every place has an id of small Latin letters of its own, both names, a point on the Earth
    // and a field; the table reaches from the strong equatorial field to the weak polar one.
    void table()
    {
        const auto& places = earth::places();
        // insert returns false in .second for an id already seen, which reports the duplicate by
        // name.
        QVERIFY(places.size() >= 30);
        std::set<std::string> ids;
        // weakest starts far above any real field, so the first place replaces it.
        double weakest = 1e9;
        double strongest = 0;
        for (const earth::Place& place : places) {
            QVERIFY2(ids.insert(place.id).second, place.id.c_str());
            // find_first_not_of returns npos only when every character is a small Latin letter;
            // the empty check is needed because an empty id would also give npos.
            QVERIFY2(!place.id.empty() && place.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
                     place.id.c_str());
            QVERIFY(!place.russian.empty() && !place.english.empty());
            QVERIFY(std::fabs(place.latitude) <= 90 && std::fabs(place.longitude) <= 180);
            const double field = earth::horizontalField(place, 2026);
            weakest = std::min(weakest, field);
            strongest = std::max(strongest, field);
        }
        // horizontalField is in µT (compare placeField), so the table must span from above 39 µT
        // down to below 5 µT.
        QVERIFY2(strongest > 39, qPrintable(QString::number(strongest)));
        QVERIFY2(weakest < 5, qPrintable(QString::number(weakest)));
        // These ids must exist because other code and tests ask for them by name.
        for (const char* id : {"moskva", "murmansk", "kaliningrad", "vladivostok", "sochi"})
            QVERIFY2(ids.count(id) == 1, id);
    }

    void findPlace_data()
    {
        // When found is false, latitude and longitude are ignored.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Moscow by its id") << "moskva" << true << 55.7558 << 37.6173;
        QTest::newRow("Murmansk by its id") << "murmansk" << true << 68.9585 << 33.0827;
        QTest::newRow("a point") << "55.75,37.62" << true << 55.75 << 37.62;
        QTest::newRow("a point with spaces and signs") << " -33.9 , +18.4 " << true << -33.9 << 18.4;
        // Longitudes from 180 up to 360 are folded west: 270 gives -90 and 360 gives 0, while -180
        // itself is kept.
        QTest::newRow("a longitude past 180 taken west") << "10,270" << true << 10.0 << -90.0;
        QTest::newRow("the edges") << "-90,-180" << true << -90.0 << -180.0;
        QTest::newRow("the far edges") << "90,360" << true << 90.0 << 0.0;
        QTest::newRow("an id in capitals") << "MOSKVA" << true << 55.7558 << 37.6173;
        QTest::newRow("the Russian name") << "Москва" << true << 55.7558 << 37.6173;
        QTest::newRow("the Russian name in capitals, spaces round it") << "  МОСКВА " << true << 55.7558 << 37.6173;
        QTest::newRow("the English name") << "moscow" << true << 55.7558 << 37.6173;
        // A name is matched whole, after trimming and ignoring case in both alphabets; a start of
        // a name alone, like "Санкт", is not enough.
        QTest::newRow("a name of words and hyphens") << "petropavlovsk kamchatsky" << true << 53.0452 << 158.6483;
        QTest::newRow("a Russian name with hyphens, in capitals") << "САНКТ-ПЕТЕРБУРГ" << true << 59.9386 << 30.3141;
        // A table name with brackets matches both by its part before the brackets and by the whole
        // text.
        QTest::newRow("the name before its brackets") << "Мирный" << true << -66.5533 << 93.0097;
        QTest::newRow("the whole name with its brackets") << "resolute (canada)" << true << 74.6973 << -94.8297;
        QTest::newRow("a name's start alone") << "Санкт" << false << 0.0 << 0.0;
        // The first letter here is Cyrillic and the rest Latin, so no name or id matches.
        QTest::newRow("letters of another alphabet alike") << "МOSKVA" << false << 0.0 << 0.0;
        QTest::newRow("an unknown id") << "atlantida" << false << 0.0 << 0.0;
        QTest::newRow("nothing") << "" << false << 0.0 << 0.0;
        QTest::newRow("latitude past the pole") << "90.5,10" << false << 0.0 << 0.0;
        QTest::newRow("longitude too far west") << "10,-180.1" << false << 0.0 << 0.0;
        QTest::newRow("longitude too far east") << "10,360.5" << false << 0.0 << 0.0;
        // A point needs exactly two plain decimal numbers separated by one comma, so a decimal
        // comma gives four fields and fails.
        QTest::newRow("one number") << "55.75" << false << 0.0 << 0.0;
        QTest::newRow("three numbers") << "55,37,1" << false << 0.0 << 0.0;
        QTest::newRow("a decimal comma") << "55,75,37,62" << false << 0.0 << 0.0;
        QTest::newRow("words for numbers") << "north,east" << false << 0.0 << 0.0;
        // nan and exponents are refused even though a general double parser would accept them.
        QTest::newRow("not a number") << "nan,10" << false << 0.0 << 0.0;
        QTest::newRow("an exponent") << "5e1,10" << false << 0.0 << 0.0;
        QTest::newRow("two points") << "55.7.5,10" << false << 0.0 << 0.0;
        QTest::newRow("a sign alone") << "-,10" << false << 0.0 << 0.0;
        QTest::newRow("a point alone") << ".,10" << false << 0.0 << 0.0;
        // A number needs at least one digit, but it may sit on either side of the point.
        QTest::newRow("a point at either end") << "55.,.5" << true << 55.0 << 0.5;
        QTest::newRow("the digits of a double") << "-33.868820,151.209295" << true << -33.86882 << 151.209295;
    }
    void findPlace()
    {
        QFETCH(QString, asked);
        QFETCH(bool, found);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        // toStdString yields UTF-8, so the Cyrillic rows reach findPlace as UTF-8 bytes.
        const std::optional<earth::Place> place = earth::findPlace(asked.toStdString());
        QCOMPARE(place.has_value(), found);
        if (!found)
            return;
        // QCOMPARE on doubles is a fuzzy comparison, so the parsed and folded values need not be
        // bit-identical to the expected ones.
        QCOMPARE(place->latitude, latitude);
        QCOMPARE(place->longitude, longitude);
    }

    // A place's field at the ground on 1 January, the same as the model's; years outside the
    // model take its nearest year.
    void placeField()
    {
        const earth::Place moscow = *earth::findPlace("moskva");
        // magneticField gives nT, so dividing by 1000 gives µT; an integer year is taken as 1
        // January, meaning year.0.
        QCOMPARE(earth::horizontalField(moscow, 2026),
                 earth::magneticField(55.7558, 37.6173, 0, 2026.0).horizontal / 1000);
        // 2020 lies before the model and clamps to 2025, and 2035 likewise clamps to 2030.
        QCOMPARE(earth::horizontalField(moscow, 2020), earth::horizontalField(moscow, 2025));
        QCOMPARE(earth::horizontalField(moscow, 2035), earth::horizontalField(moscow, 2030));
        QVERIFY(earth::horizontalField(moscow, 2026) > 14 && earth::horizontalField(moscow, 2026) < 17);
        QVERIFY(earth::horizontalField(*earth::findPlace("singapur"), 2026) > 39);
    }
};

// No QApplication is created. The moc output is included here because the Q_OBJECT class lives in
// this .cpp file.
QTEST_APPLESS_MAIN(TestEarth)
#include "tst_earth.moc"
