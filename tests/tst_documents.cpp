// Checks the course documents as they are installed for the program:
// the reference (spravka1.pdf), the description of the controls
// (uprav.pdf) and the plain-text instruction (instruction.txt), in Russian
// and, beside them, in English (spravka1.en.pdf, uprav.en.pdf,
// instruction.en.txt).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtTest>

#include <cmath>

#ifndef DOCS_DIR
#error "DOCS_DIR must name the directory that holds the built course documents"
#endif

namespace {

// The model of the bench: field at the centre of the coil per ampere.
constexpr double kCoilFieldPerAmpere = 35.068941e-6; // Т/А
// The magnetic constant in H/m, used by coilDataMatchesTheModel to recompute the coil's field per
// ampere from the turns and radius the reference states.
constexpr double kMu0 = 4e-7 * 3.14159265358979323846; // Гн/м

// Every document is looked up by bare file name under the DOCS_DIR directory fixed at compile
// time; the #error above stops the build when that macro is not given.
QString docPath(const QString &name)
{
    return QDir(QStringLiteral(DOCS_DIR)).filePath(name);
}

// Joins words that the layout split at a hyphen, folds all white space to
// single blanks and lowers the case, so that a phrase is found wherever
// the lines of the page happened to break.
QString normalized(QString text)
{
    // Matches a hyphen, optional blanks, a line break and the blanks that open the next line. It
    // is static, so it is compiled once for all calls.
    static const QRegularExpression brokenAtHyphen(QStringLiteral("-\\s*\\n\\s*"));
    // The hyphen is kept and only the break is removed: "тангенс-\n  гальванометр" becomes
    // "тангенс-гальванометр", so a hyphenated term split over two lines still matches its one-line
    // form.
    text.replace(brokenAtHyphen, QStringLiteral("-"));
    // simplified() trims the ends and turns every run of white space (blanks, newlines, form
    // feeds) into one blank. Lowering the case lets the patterns in nothingGivesTheResultAway be
    // written in lower case only.
    return text.simplified().toLower();
}

// Accepts both decimal commas and decimal points, so the Russian "0,215" and the English "0.215"
// both give 0.215.
double parseDecimal(QString text)
{
    bool ok = false;
    const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Unparsable text gives NaN instead of 0. Every comparison with NaN is false, so the tolerance
    // checks in coilDataMatchesTheModel fail rather than pass on a bad capture.
    return ok ? value : std::nan("");
}

} // namespace

// One QtTest object runs every slot below in turn. Each name_data slot fills a table of rows, and
// the matching test slot then runs once per row. The PDFs are read twice: as raw bytes, for their
// structure and fonts, and as text extracted by pdftotext, for their wording. The text of each
// document is fetched once through textOf and kept for all later rows.
class TestDocuments : public QObject
{
    Q_OBJECT

private:
    // The text of a document: a PDF through pdftotext, the instruction as
    // it is.  Returns a null string (and sets *why) when it cannot be had.
    QString textOf(const QString &name, QString *why);
    // Cache of extracted text, keyed by file name. It lives on the single test object, so it is
    // shared by every row of every test function in the run.
    QHash<QString, QString> m_texts;

private slots:
    void pdfIsComplete_data();
    void pdfIsComplete();
    void keyTerms_data();
    void keyTerms();
    void coilDataMatchesTheModel_data();
    void coilDataMatchesTheModel();
    void instructionHasNumberedSteps_data();
    void instructionHasNumberedSteps();
    void nothingGivesTheResultAway_data();
    void nothingGivesTheResultAway();
    void pageBreaksRepeatNoLine_data();
    void pageBreaksRepeatNoLine();
};

QString TestDocuments::textOf(const QString &name, QString *why)
{
    // A cached entry is returned at once. Only successful reads are inserted (see the insert
    // further down), so a document that failed is tried again on each row and sets *why again.
    if (const auto it = m_texts.constFind(name); it != m_texts.constEnd())
        return it.value();

    const QString path = docPath(name);
    // A missing file is reported as "missing: …". DOCUMENT_TEXT skips only on "not installed", so
    // an absent document fails the test.
    if (!QFileInfo::exists(path)) {
        *why = QStringLiteral("missing: %1").arg(path);
        return QString();
    }

    QString text;
    // The extension check is case-sensitive: only names ending in lower-case ".pdf" go through
    // pdftotext, and anything else is read as text.
    if (name.endsWith(QLatin1String(".pdf"))) {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // This message alone contains "not installed", which is the wording DOCUMENT_TEXT looks
        // for to skip instead of fail. A machine without pdftotext therefore skips the PDF rows
        // but still runs the instruction rows.
        if (pdftotext.isEmpty()) {
            *why = QStringLiteral("pdftotext is not installed");
            return QString();
        }
        QProcess process;
        // "-enc UTF-8" fixes the output encoding, and "-" sends the text to standard output
        // instead of a file. pdftotext ends each page with a form feed, which
        // pageBreaksRepeatNoLine splits on.
        process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                  QStringLiteral("-")});
        // waitForFinished returns false both on a 60000 ms timeout and when the program cannot
        // start. A crash shows as a non-normal exit, and a refusal shows as a non-zero exit code.
        // Each case is a failure, and pdftotext's own error output is added to the message.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            *why = QStringLiteral("pdftotext failed on %1: %2")
                       .arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
            return QString();
        }
        // Decoded as UTF-8 to match the "-enc UTF-8" requested above.
        text = QString::fromUtf8(process.readAllStandardOutput());
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read %1").arg(path);
            return QString();
        }
        // Bytes that are not valid UTF-8 are replaced here without any error. The strict encoding
        // check is done separately in instructionHasNumberedSteps.
        text = QString::fromUtf8(file.readAll());
    }
    m_texts.insert(name, text);
    return text;
}

// The document's text in `text`; the test is skipped where the documents are not installed and
// fails where one cannot be read.
#define DOCUMENT_TEXT(text, name)                                                                \
    QString text;                                                                                \
    do {                                                                                         \
        QString why;                                                                             \
        text = textOf(name, &why);                                                               \
        if (text.isNull()) {                                                                     \
            if (why.contains(QLatin1String("not installed")))                                    \
                QSKIP(qPrintable(why));                                                          \
            QFAIL(qPrintable(why));                                                              \
        }                                                                                        \
    } while (false)

// Each row gives a PDF and the fewest page objects it may contain.
void TestDocuments::pdfIsComplete_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minPages");

    QTest::newRow("reference") << QStringLiteral("spravka1.pdf") << 4;
    QTest::newRow("controls") << QStringLiteral("uprav.pdf") << 2;
    QTest::newRow("reference, English") << QStringLiteral("spravka1.en.pdf") << 4;
    QTest::newRow("controls, English") << QStringLiteral("uprav.en.pdf") << 2;
}

void TestDocuments::pdfIsComplete()
{
    QFETCH(QString, name);
    QFETCH(int, minPages);

    // The file is opened directly, not through textOf, so this test needs no pdftotext and fails
    // at once when the file is absent.
    QFile file(docPath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray pdf = file.readAll();

    // The floor is 10 * 1024 = 10240 bytes; the message shows the actual size.
    QVERIFY2(pdf.size() > 10 * 1024, qPrintable(QStringLiteral("only %1 bytes").arg(pdf.size())));
    QVERIFY(pdf.startsWith("%PDF-"));
    // trimmed() drops the newline that usually follows the final "%%EOF" marker. A file whose
    // writing stopped early lacks the marker and fails here.
    QVERIFY2(pdf.trimmed().endsWith("%%EOF"), "the file is cut short");

    // The page objects of the PDF; a short count means lost content.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // fromLatin1 maps each byte to exactly one character, so binary stream data cannot break the
    // decoding. The negative lookahead counts "/Type /Page" and "/Type/Page>>" but not the
    // page-tree nodes "/Type /Pages".
    const qsizetype pages = QString::fromLatin1(pdf).count(pageObject);
    QVERIFY2(pages >= minPages, qPrintable(QStringLiteral("%1 pages").arg(pages)));

    // The text is typeset with the bundled font only, embedded in the file:
    // any other font means a substitute was drawn for some characters.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)"));
    // fonts counts the /BaseFont entries seen. The loop's ++fonts runs once per match, after that
    // match has been checked.
    int fonts = 0;
    for (auto it = baseFont.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); ++fonts) {
        const QString font = it.next().captured(1);
        // The check is a substring match, so a subset name with its six-letter tag such as
        // "ABCDEF+LiberationSerif-Bold" passes. Any font whose name lacks "LiberationSerif" fails
        // and is named in the message.
        QVERIFY2(font.contains(QLatin1String("LiberationSerif")), qPrintable(font));
    }
    // A PDF with no /BaseFont entry at all also fails, so the loop above cannot pass on an empty
    // set.
    QVERIFY2(fonts > 0, "no embedded font");
}

void TestDocuments::keyTerms_data()
{
    // Each row pairs a document with a phrase that must appear in it. Case and line layout are
    // ignored, but every other character must match exactly, including subscripts, quotation marks
    // and dashes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("term");

    const QString reference = QStringLiteral("spravka1.pdf");
    QTest::newRow("reference: instrument") << reference << QStringLiteral("тангенс-гальванометр");
    QTest::newRow("reference: horizontal component")
        << reference << QStringLiteral("горизонтальной составляющей индукции");
    QTest::newRow("reference: magnetic constant") << reference << QStringLiteral("μ₀ = 4π·10−7 Гн/м");
    QTest::newRow("reference: field at the centre") << reference << QStringLiteral("μ₀NI / (2R)");
    QTest::newRow("reference: tangent law") << reference << QStringLiteral("tg α = Bк / Bг");
    QTest::newRow("reference: coil constant") << reference << QStringLiteral("35,068941 мкТл/А");
    QTest::newRow("reference: averaged angle") << reference << QStringLiteral("αср = (α₁ + α₂) / 2");
    // The table's column headings are written as one string with single blanks. It matches only if
    // pdftotext emits the header cells in this order on consecutive lines or one line, since
    // normalized() then folds the gaps to single blanks.
    QTest::newRow("reference: readings table")
        << reference << QStringLiteral("№ ε, В r, Ом R, Ом I, А α₁, ° α₂, ° αср, ° Bг, мкТл");
    QTest::newRow("reference: processing") << reference << QStringLiteral("Обработка результатов");
    QTest::newRow("reference: Student's coefficient") << reference << QStringLiteral("коэффициент Стьюдента");
    QTest::newRow("reference: worked example") << reference << QStringLiteral("Пример расчёта");
    QTest::newRow("reference: errors") << reference << QStringLiteral("Источники погрешностей");
    QTest::newRow("reference: questions") << reference << QStringLiteral("Контрольные вопросы");

    const QString controls = QStringLiteral("uprav.pdf");
    QTest::newRow("controls: source") << controls << QStringLiteral("зелёная лампа");
    QTest::newRow("controls: emf range") << controls << QStringLiteral("от 4 до 12 В");
    QTest::newRow("controls: internal resistance") << controls << QStringLiteral("от 0 до 20 Ом");
    QTest::newRow("controls: rheostat") << controls << QStringLiteral("Реостат");
    QTest::newRow("controls: rheostat range") << controls << QStringLiteral("от 0 до 100 Ом");
    QTest::newRow("controls: switch") << controls << QStringLiteral("Ключ");
    QTest::newRow("controls: ammeter") << controls << QStringLiteral("Амперметр");
    QTest::newRow("controls: voltammeter") << controls << QStringLiteral("М2044");
    QTest::newRow("controls: slowdown") << controls << QStringLiteral("Замедление времени");
    QTest::newRow("controls: needle colours")
        << controls << QStringLiteral("Синяя половина стрелки — северный конец, красная — южный");
    QTest::newRow("controls: window lock")
        << controls << QStringLiteral("«При работе размер окна изменить нельзя!»");
    QTest::newRow("controls: current limit")
        << controls
        << QStringLiteral("«Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!»");
    QTest::newRow("controls: reference menu") << controls << QStringLiteral("Файл Справка");
    QTest::newRow("controls: instruction menu") << controls << QStringLiteral("Помощь Инструкция");
    QTest::newRow("controls: about menu") << controls << QStringLiteral("Помощь О программе");
    QTest::newRow("controls: keyboard") << controls << QStringLiteral("Управление с клавиатуры");
    QTest::newRow("controls: screen reader") << controls << QStringLiteral("«Амперметр, 0,094 ампера»");

    const QString instruction = QStringLiteral("instruction.txt");
    QTest::newRow("instruction: coil constant") << instruction << QStringLiteral("35,068941 мкТл/А");
    QTest::newRow("instruction: switch") << instruction << QStringLiteral("Щёлкните по ключу");
    QTest::newRow("instruction: current limit") << instruction << QStringLiteral("не должен превышать 1 А");

    const QString referenceEn = QStringLiteral("spravka1.en.pdf");
    QTest::newRow("reference, English: instrument") << referenceEn << QStringLiteral("tangent galvanometer");
    QTest::newRow("reference, English: horizontal component")
        << referenceEn << QStringLiteral("horizontal component of the Earth's magnetic field");
    QTest::newRow("reference, English: magnetic constant") << referenceEn << QStringLiteral("μ₀ = 4π·10−7 H/m");
    // R is the rheostat's resistance; the coil's radius is R_c.
    QTest::newRow("reference, English: field at the centre") << referenceEn << QStringLiteral("μ₀NI / (2Rc)");
    QTest::newRow("reference, English: rheostat") << referenceEn << QStringLiteral("rheostat whose resistance R");
    QTest::newRow("reference, English: switch") << referenceEn << QStringLiteral("a double-pole reversing switch");
    QTest::newRow("reference, English: tangent law") << referenceEn << QStringLiteral("tan α = Bc / Bh");
    QTest::newRow("reference, English: coil constant") << referenceEn << QStringLiteral("35.068941 µT/A");
    QTest::newRow("reference, English: averaged angle")
        << referenceEn << QStringLiteral("αav = (α₁ + α₂) / 2");
    QTest::newRow("reference, English: readings table")
        << referenceEn << QStringLiteral("No. ε, V r, Ω R, Ω I, A α₁, ° α₂, ° αav, ° Bh, µT");
    QTest::newRow("reference, English: processing") << referenceEn << QStringLiteral("Processing the results");
    QTest::newRow("reference, English: Student's t-factor") << referenceEn << QStringLiteral("Student's t-factor");
    QTest::newRow("reference, English: worked example") << referenceEn << QStringLiteral("Worked example");
    QTest::newRow("reference, English: errors") << referenceEn << QStringLiteral("Sources of error");
    QTest::newRow("reference, English: questions") << referenceEn << QStringLiteral("Questions");

    const QString controlsEn = QStringLiteral("uprav.en.pdf");
    QTest::newRow("controls, English: source") << controlsEn << QStringLiteral("green lamp");
    QTest::newRow("controls, English: emf range") << controlsEn << QStringLiteral("from 4 to 12 V");
    QTest::newRow("controls, English: internal resistance") << controlsEn << QStringLiteral("from 0 to 20 Ω");
    QTest::newRow("controls, English: rheostat") << controlsEn << QStringLiteral("The rheostat");
    QTest::newRow("controls, English: rheostat range") << controlsEn << QStringLiteral("from 0 to 100 Ω");
    QTest::newRow("controls, English: switch") << controlsEn << QStringLiteral("The reversing switch");
    QTest::newRow("controls, English: double-pole switch")
        << controlsEn << QStringLiteral("The double-pole reversing switch (“Switch”, «Ключ»)");
    QTest::newRow("controls, English: ammeter") << controlsEn << QStringLiteral("The ammeter");
    QTest::newRow("controls, English: voltammeter") << controlsEn << QStringLiteral("M2044");
    QTest::newRow("controls, English: slowdown") << controlsEn << QStringLiteral("“Slow motion” («Замедление времени»)");
    QTest::newRow("controls, English: needle colours")
        << controlsEn << QStringLiteral("The blue half of the needle is the north end, the red half the south end");
    QTest::newRow("controls, English: compass marks")
        << controlsEn << QStringLiteral("N for north (at the top), E for east, S for south and W for west");
    QTest::newRow("controls, English: compass marks in Russian")
        << controlsEn << QStringLiteral("«С» is north, «В» east, «Ю» south and «З» west");
    QTest::newRow("controls, English: window lock")
        << controlsEn
        << QStringLiteral("“The window cannot be resized while the circuit is on!” "
                          "(«При работе размер окна изменить нельзя!»)");
    QTest::newRow("controls, English: current limit")
        << controlsEn
        << QStringLiteral("“Such a current would burn out the tangent galvanometer! Change the resistance!” "
                          "(«Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!»)");
    QTest::newRow("controls, English: keyboard") << controlsEn << QStringLiteral("Working from the keyboard");
    QTest::newRow("controls, English: Tab cycle")
        << controlsEn << QStringLiteral("the source, the switch, the voltammeter, the compass, and back to the rheostat");
    QTest::newRow("controls, English: screen reader") << controlsEn << QStringLiteral("\"Ammeter, 0.094 amperes\"");
    QTest::newRow("controls, English: access keys") << controlsEn << QStringLiteral("Alt+F, Alt+H");
    QTest::newRow("controls, English: access keys in Russian")
        << controlsEn << QStringLiteral("Alt+Ф and Alt+П open «Файл» and «Помощь»");
    QTest::newRow("controls, English: reference menu")
        << controlsEn << QStringLiteral("File («Файл») Reference («Справка»)");
    QTest::newRow("controls, English: instruction menu")
        << controlsEn << QStringLiteral("Help («Помощь») Instructions («Инструкция»)");
    QTest::newRow("controls, English: about menu")
        << controlsEn << QStringLiteral("Help («Помощь») About («О программе»)");

    const QString instructionEn = QStringLiteral("instruction.en.txt");
    QTest::newRow("instruction, English: coil constant") << instructionEn << QStringLiteral("35.068941 µT/A");
    QTest::newRow("instruction, English: switch")
        << instructionEn << QStringLiteral("Click on the reversing switch");
    QTest::newRow("instruction, English: current limit")
        << instructionEn << QStringLiteral("the current must not exceed 1 A");
    QTest::newRow("instruction, English: coil's radius") << instructionEn << QStringLiteral("R_c = 0.215 m its radius");
    QTest::newRow("instruction, English: readings table") << instructionEn << QStringLiteral("r (Ω), R (Ω), I (A)");
    QTest::newRow("instruction, English: Student's t-factor") << instructionEn << QStringLiteral("Student's t-factor");
}

void TestDocuments::keyTerms()
{
    QFETCH(QString, name);
    QFETCH(QString, term);

    DOCUMENT_TEXT(text, name);
    // Both sides pass through normalized(), so a phrase typed on one line here matches text that
    // the PDF broke over several lines or hyphenated at a line end.
    QVERIFY2(normalized(text).contains(normalized(term)),
             qPrintable(QStringLiteral("\"%1\" not found in %2").arg(term, name)));
}

// Each row gives a document, the titles that open and close its coil-data section, and patterns
// for the radius in metres and the stated constant. The Russian patterns expect decimal commas,
// the English ones decimal points.
void TestDocuments::coilDataMatchesTheModel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sectionStart");
    QTest::addColumn<QString>("sectionEnd");
    QTest::addColumn<QString>("radiusPattern");
    QTest::addColumn<QString>("constantPattern");

    QTest::newRow("reference") << QStringLiteral("spravka1.pdf") << QStringLiteral("Данные катушки")
                               << QStringLiteral("Порядок выполнения работы")
                               << QStringLiteral("R = [\\d,]+ см = ([\\d,]+) м")
                               << QStringLiteral("= ([\\d,]+) мкТл/А");
    QTest::newRow("reference, English") << QStringLiteral("spravka1.en.pdf") << QStringLiteral("Coil data")
                                        << QStringLiteral("Procedure")
                                        << QStringLiteral("Rc = [\\d.]+ cm = ([\\d.]+) m")
                                        << QStringLiteral("= ([\\d.]+) µT/A");
}

// The reference states the number of turns and the radius of the bench's
// coil; with them μ₀N/(2R) must give the field per ampere that the program
// uses, and the constant printed next to them must agree.
void TestDocuments::coilDataMatchesTheModel()
{
    QFETCH(QString, name);
    QFETCH(QString, sectionStart);
    QFETCH(QString, sectionEnd);
    QFETCH(QString, radiusPattern);
    QFETCH(QString, constantPattern);

    DOCUMENT_TEXT(text, name);
    // Only white space is folded; the case is kept, so the section titles must match exactly in
    // case.
    const QString all = text.simplified();
    const qsizetype from = all.indexOf(sectionStart);
    // The end title is searched for from the start title onwards, so an earlier mention of it is
    // ignored. If the start is missing, from is -1 and the check below fails.
    const qsizetype to = all.indexOf(sectionEnd, from);
    QVERIFY2(from >= 0 && to > from, "no section with the coil data");
    // The regexes are confined to this section, so an "N = …" or "= … мкТл/А" elsewhere in the
    // reference cannot be picked up.
    const QString section = all.mid(from, to - from);

    const QRegularExpressionMatch turns =
        QRegularExpression(QStringLiteral("N = (\\d+)")).match(section);
    // For text like "R = 21,5 см = 0,215 м" the pattern captures "0,215", the value in metres,
    // which is what the formula needs.
    const QRegularExpressionMatch radius = QRegularExpression(radiusPattern).match(section);
    const QRegularExpressionMatch constant = QRegularExpression(constantPattern).match(section);
    QVERIFY2(turns.hasMatch(), "number of turns not stated");
    QVERIFY2(radius.hasMatch(), "radius not stated");
    QVERIFY2(constant.hasMatch(), "coil constant not stated");

    // Any capture that does not parse becomes NaN, which makes both tolerance checks below fail.
    const double n = parseDecimal(turns.captured(1));
    const double r = parseDecimal(radius.captured(1));
    // The stated constant is in µT/A; multiplying by 1e-6 gives T/A, the unit of
    // kCoilFieldPerAmpere.
    const double k = parseDecimal(constant.captured(1)) * 1e-6;
    // Field at the centre of a flat coil per ampere, μ₀N/(2R), from the turns and radius just
    // read.
    const double fromCoil = kMu0 * n / (2.0 * r);

    // The relative tolerance is 5e-8. A constant printed with six decimals in µT/A and rounded in
    // its last place is off by at most 0.0000005/35.068941 ≈ 1.4e-8, which passes. An error of two
    // units in that place, about 5.7e-8, fails.
    QVERIFY2(std::abs(fromCoil / kCoilFieldPerAmpere - 1.0) < 5e-8,
             qPrintable(QStringLiteral("μ₀N/(2R) = %1 µT/A").arg(fromCoil * 1e6, 0, 'f', 6)));
    QVERIFY2(std::abs(k / kCoilFieldPerAmpere - 1.0) < 5e-8,
             qPrintable(QStringLiteral("stated k = %1 µT/A").arg(k * 1e6, 0, 'f', 6)));
}

void TestDocuments::instructionHasNumberedSteps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("instrument");

    QTest::newRow("Russian") << QStringLiteral("instruction.txt") << QStringLiteral("тангенс-гальванометр");
    QTest::newRow("English") << QStringLiteral("instruction.en.txt") << QStringLiteral("tangent galvanometer");
}

void TestDocuments::instructionHasNumberedSteps()
{
    QFETCH(QString, name);
    QFETCH(QString, instrument);

    // The instruction is read as raw bytes here, not through textOf, because textOf's fromUtf8
    // would hide invalid bytes that this test must catch.
    QFile file(docPath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // hasError() reports whether any byte sequence in the whole buffer was not valid UTF-8.
    QVERIFY2(!decoder.hasError(), qPrintable(name + " is not valid UTF-8"));
    // EF BB BF is the UTF-8 byte order mark. It is looked for in the raw bytes because the
    // decoder, with its default flags, drops a leading mark from its output.
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), qPrintable(name + " starts with a byte order mark"));
    // This is a plain, case-sensitive search of the decoded text, with no normalization.
    QVERIFY(text.contains(instrument));

    // Steps are numbered 1, 2, 3 ... at the start of a line, in order.
    static const QRegularExpression step(QStringLiteral("^\\s*(\\d+)\\.\\s+\\S"),
                                         QRegularExpression::MultilineOption);
    QList<int> numbers;
    // With MultilineOption, ^ matches at each line start. A step is digits, a point, white space
    // and then visible text, so "1. Connect" counts but "1.5" and a bare "3." do not.
    for (auto it = step.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    // At least eight numbered lines must be found.
    QVERIFY2(numbers.size() >= 8, qPrintable(QStringLiteral("%1 steps").arg(numbers.size())));
    // The numbers must run 1, 2, 3 … with no gap or restart. For 1, 2, 4 the third comparison sees
    // 4 against 3 and fails. Any line shaped like a step counts, including one inside a sub-list.
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(numbers.at(i), i + 1);
}

// All six documents are checked, both PDFs and plain text, in both languages.
void TestDocuments::nothingGivesTheResultAway_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("reference") << QStringLiteral("spravka1.pdf");
    QTest::newRow("controls") << QStringLiteral("uprav.pdf");
    QTest::newRow("instruction") << QStringLiteral("instruction.txt");
    QTest::newRow("reference, English") << QStringLiteral("spravka1.en.pdf");
    QTest::newRow("controls, English") << QStringLiteral("uprav.en.pdf");
    QTest::newRow("instruction, English") << QStringLiteral("instruction.en.txt");
}

// The student has to find B_г (B_h); no document may state the value the bench
// is built with, nor point at a way to have the program show it.
void TestDocuments::nothingGivesTheResultAway()
{
    QFETCH(QString, name);

    DOCUMENT_TEXT(text, name);
    // The text is lower-cased and white space folded, so the patterns below need no case flag and
    // match across line breaks.
    const QString plain = normalized(text);

    // Russian and English patterns are applied to every document alike. The lookbehinds keep a
    // pattern from matching inside a longer number; for example, "120,4" is not matched. In the
    // first pattern, "0*" with the trailing lookahead accepts "20,4", "20,40" and "20,400" but not
    // "20,41" or "20,401". "\\bhint" needs a word start, so "hints" matches but not a word that
    // only contains "hint".
    const QList<QRegularExpression> forbidden{
        // The bench's own horizontal component and its tan α per ampere.
        QRegularExpression(QStringLiteral("(?<![\\d,.])20[,.]40*(?![\\d])")),
        QRegularExpression(QStringLiteral("(?<![\\d,.])1[,.]719")),
        QRegularExpression(QStringLiteral("подсказ")),
        QRegularExpression(QStringLiteral("ответ появ")),
        QRegularExpression(QStringLiteral("(правильн|верн)\\w* (ответ|значени)")),
        QRegularExpression(QStringLiteral("для преподавател")),
        QRegularExpression(QStringLiteral("для учител")),
        // The same in the English documents.
        QRegularExpression(QStringLiteral("\\bhint")),
        QRegularExpression(QStringLiteral("hidden (check|aid|answer|value)")),
        QRegularExpression(QStringLiteral("answer (appears|is shown|shows)")),
        QRegularExpression(QStringLiteral("(correct|right|exact|built-in) (answer|value)")),
        QRegularExpression(QStringLiteral("(for|to) (the )?teacher")),
        QRegularExpression(QStringLiteral("teachers?'?s? note")),
    };
    // The test stops at the first pattern that matches. A document with several forbidden phrases
    // shows them one at a time.
    for (const QRegularExpression &pattern : forbidden) {
        const QRegularExpressionMatch match = pattern.match(plain);
        // The message quotes the match and about 100 characters of the normalized text, starting
        // 40 characters before it and clamped at the start of the text.
        QVERIFY2(!match.hasMatch(),
                 qPrintable(QStringLiteral("%1 contains \"%2\" near: %3")
                                .arg(name, match.captured(0),
                                     plain.mid(qMax<qsizetype>(0, match.capturedStart() - 40), 100))));
    }
}

// Only the PDFs are listed, since the page breaks come from pdftotext's form feeds.
void TestDocuments::pageBreaksRepeatNoLine_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("reference") << QStringLiteral("spravka1.pdf");
    QTest::newRow("controls") << QStringLiteral("uprav.pdf");
    QTest::newRow("reference, English") << QStringLiteral("spravka1.en.pdf");
    QTest::newRow("controls, English") << QStringLiteral("uprav.en.pdf");
}

// A screen reader reads a PDF's text, seen or not: a line that ends one
// page must not be there again, cut off by the page's edge, at the start
// of the next one (nor the first lines of a page at the foot of the one
// before).
void TestDocuments::pageBreaksRepeatNoLine()
{
    QFETCH(QString, name);

    DOCUMENT_TEXT(text, name);
    // Matches a whole line like "2 / 5". Such footers are removed so that the three-line windows
    // below hold body text.
    static const QRegularExpression pageNumber(QStringLiteral("^\\d+ / \\d+$"));
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so each chunk here is one page.
    for (const QString &page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            // Lines are trimmed, and blank lines are dropped, so indentation or spacing
            // differences do not hide a repeated line.
            if (!trimmed.isEmpty() && !pageNumber.match(trimmed).hasMatch())
                lines << trimmed;
        }
        // The empty chunk after the last form feed, and any page with no text, is skipped. The
        // pages are then compared in the order that remains.
        if (!lines.isEmpty())
            pages << lines;
    }
    // At least two pages with text are needed; otherwise there is no break to check.
    QVERIFY(pages.size() > 1);
    // Only the last three lines of one page and the first three of the next are compared.
    constexpr int nearTheBreak = 3;
    for (qsizetype page = 0; page + 1 < pages.size(); ++page) {
        const QStringList end = pages.at(page).mid(qMax<qsizetype>(0, pages.at(page).size() - nearTheBreak));
        // mid() with a length past the end returns what is there, so a short next page is also
        // taken whole.
        const QStringList start = pages.at(page + 1).mid(0, nearTheBreak);
        // Lines must be equal after trimming. A partial overlap, such as half a cut-off line, is
        // not detected.
        for (const QString &line : end)
            QVERIFY2(!start.contains(line), qPrintable(QStringLiteral("%1, pages %2 and %3 both have: %4")
                                                           .arg(name).arg(page + 1).arg(page + 2).arg(line)));
    }
}

// Runs the slots with a QCoreApplication and no GUI. The .moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
