// The measurement journal's window over a bench: readings recorded as the bench shows them (and
// not while the source is off), angles typed into the table and refused with a note, rows
// deleted, the calculation on request, saving and opening, the unsaved rows' question before a
// file is opened in their place and before the program ends, a save that fails leaving the old
// file, the draft of unsaved rows offered back, and the journal's place.
#include "support/bench_test.h"

#include "forms/files.h"
#include "forms/qt/files.h"
#include "forms/qt/input_widgets.h"
#include "forms/runtime.h"
#include "journal/draft.h"
#include "window/form1.h"
#include "window/form3.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QtTest>

namespace {

// Saving and opening answered without a dialog: what was saved is kept, what is opened is given.
class FileRecorder {
public:
    FileRecorder()
    {
        forms::setSaveFunction([this](const std::string&, const std::string& name, const std::string&,
                                      const std::string& content) {
            suggested = name;
            saved.push_back(content);
            return forms::FileResult{saveOutcome, name, {}};
        });
        forms::setOpenFileFunction([this](const std::string&, const std::string&, std::string& content, std::uint64_t) {
            ++opens;
            content = toOpen;
            return forms::FileResult{forms::FileOutcome::Done, "runs.csv", {}};
        });
    }
    ~FileRecorder()
    {
        forms::setSaveFunction({});
        forms::setOpenFileFunction({});
    }
    std::vector<std::string> saved;
    std::string suggested;
    std::string toOpen;
    int opens = 0;
    forms::FileOutcome saveOutcome = forms::FileOutcome::Done;
};

void setCircuit(Form1& bench, int emf, int internal, int rheostat)
{
    bench.istochnik = 0;
    bench.HScroll3.Value = std::int16_t(emf);
    bench.HScroll4.Value = std::int16_t(internal);
    bench.HScroll2.Value = std::int16_t(rheostat);
    bench.istochnik = 1;
    bench.HScroll2_Change();
}

QTableWidget* table(Form3& journal)
{
    return dynamic_cast<QTableWidget*>(journal.Grid1.controlPeer());
}

QStringList row(Form3& journal, int index)
{
    QStringList cells;
    for (const std::string& cell : journal.Grid1.Cells.get()[std::size_t(index)])
        cells << QString::fromStdString(cell);
    return cells;
}

// Types into a table cell as the student does: the cell chosen, Enter, the text, Enter.
void typeInto(Form3& journal, int rowIndex, int column, const QString& text)
{
    QTableWidget* grid = table(journal);
    journal.Grid1.setFocus();
    journal.Grid1.setCurrentCell(rowIndex, column);
    QTest::keyClick(grid, Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == grid);
}

// Mounts a small file system of its own at `folder`, as a nearly full or read-only disk; false
// where mounting is not allowed (the tests are not run as root).
bool mountSmall(const QString& folder, const QString& options)
{
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}) == 0;
}

// Fills the file system the folder lies on to its last byte.
void fill(const QString& folder)
{
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.write("x", 1);
}

// The report printed to a PDF file, as the print dialog's "print to file" does, and read back as
// the text of each page (poppler's pdftotext).
class PrintedPdf {
public:
    PrintedPdf()
    {
        forms::setPrintFunction([this](const std::string&, const std::string& report) {
            html = report;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setOutputFileName(path());
            forms::qt::printOn(printer, report);
            return forms::FileOutcome::Done;
        });
    }
    ~PrintedPdf() { forms::setPrintFunction(forms::qt::printWithDialog); }
    QString path() const { return folder_.filePath("report.pdf"); }
    QByteArray bytes() const
    {
        QFile pdf(path());
        return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    }
    QStringList pages() const
    {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path(), "-"});
        if (!pdftotext.waitForFinished(30000))
            return {};
        QStringList texts = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
        if (!texts.isEmpty() && texts.back().trimmed().isEmpty())
            texts.removeLast();
        return texts;
    }
    std::string html;

private:
    QTemporaryDir folder_;
};

} // namespace

class TestJournalWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Drafts go to the test's own folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        benchtest::installFrontEnd();
    }
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        forms::KeepDraft("");
    }

    // Two runs at different rheostat settings, recorded from the bench's menu, angles typed; the
    // calculation hidden until asked for.
    void recordTypeAndProcess()
    {
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        QVERIFY(bench.form3Loaded());
        Form3& journal = bench.Form3();
        QWidget* window = table(journal)->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(row(journal, 0), QStringList({"1", "8", "2", "10", "0,667", "", "", "", ""}));
        setCircuit(bench, 8, 2, 30);
        bench.mnuFileRecord_Click();
        QCOMPARE(row(journal, 1), QStringList({"2", "8", "2", "30", "0,250", "", "", "", ""}));

        typeInto(journal, 0, 5, "48");
        typeInto(journal, 0, 6, "48,5");
        typeInto(journal, 1, 5, "23.5");
        typeInto(journal, 1, 6, "23");
        QCOMPARE(row(journal, 0).mid(5), QStringList({"48", "48,5", "", ""}));
        QVERIFY2(journal.TxtCalculation.Text.get().find("Показать расчёт") != std::string::npos,
                 "the calculation waits to be asked for");

        journal.CmdCalculation.Click();
        // 35.068941 · 0.667 / tg 48.25° = 20.88; 35.068941 · 0.25 / tg 23.25° = 20.41.
        QCOMPARE(row(journal, 0).mid(7), QStringList({"48,25", "20,9"}));
        QCOMPARE(row(journal, 1).mid(7), QStringList({"23,25", "20,4"}));
        // As the box shows it: the letters of the indices set below the line, the text read
        // out and copied without marks.
        auto* box = dynamic_cast<QPlainTextEdit*>(journal.TxtCalculation.controlPeer());
        QVERIFY(box);
        const QString calculation = box->toPlainText();
        QVERIFY2(calculation.contains("Среднее B̄г = 20,65 мкТл"), qPrintable(calculation));
        QVERIFY2(!calculation.contains('_'), qPrintable(calculation));
        for (const QString& index : {QStringLiteral("Среднее B̄г"), QStringLiteral("ΔBсл"), QStringLiteral("ΔBпр")}) {
            QTextCursor cursor = box->document()->find(index);
            QVERIFY2(!cursor.isNull(), qPrintable(index));
            cursor.setPosition(cursor.selectionEnd());
            QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
            cursor.setPosition(cursor.block().position());
            QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
        }
        QVERIFY2(calculation.contains("t·S = 12,71 · 0,25 = 3,2 мкТл"), qPrintable(calculation));
        QVERIFY2(calculation.contains("Bг = (21 ± 3) мкТл, P = 0,95; 16 %"), qPrintable(calculation));
        QVERIFY2(calculation.contains("Bг = k/s ="), qPrintable(calculation));
    }

    // An angle typed is kept however the student leaves its cell: a click on the next cell,
    // Tab out of the table, Enter.
    void typedAngleKept_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("a click on the next cell") << "click";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Enter") << "enter";
    }
    void typedAngleKept()
    {
        QFETCH(QString, leave);
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        QTableWidget* grid = table(journal);
        grid->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(grid->window()));
        const auto clickCell = [grid](int column) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, column)).center());
        };
        // Each key to the widget that has the keyboard when it comes, as the window system sends it.
        const auto type = [](const QString& text) {
            for (const QChar key : text)
                QTest::keyClicks(QApplication::focusWidget(), key);
        };
        clickCell(5);
        type("9");
        QVERIFY2(QApplication::focusWidget() != grid, "typing opens the cell");
        if (leave == "click") {
            clickCell(6);
            type("9,5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), leave == "tab" ? Qt::Key_Tab : Qt::Key_Return);
        }
        QTRY_COMPARE(row(journal, 0).mid(5, 2), QStringList({"9", leave == "click" ? "9,5" : ""}));
        QCOMPARE(journal.log.rows()[0].alpha1, std::optional<double>(9));
    }

    // The calculation says what it left out and why it gives no result, and shows equal runs'
    // scatter as 0.
    void calculationSaysWhy_data()
    {
        QTest::addColumn<QStringList>("angles"); // α₁ = α₂ of each run, at 0.9 A
        QTest::addColumn<QStringList>("says");
        QTest::newRow("equal runs") << QStringList({"45", "45", "45", "45", "45", "45"})
                                    << QStringList({"/ (n(n − 1))) = 0 мкТл", "t·S = 2,57 · 0 = 0 мкТл"});
        QTest::newRow("close to 90°, one at 90°")
            << QStringList({"89,5", "89,6", "90"})
            << QStringList({"Не учтены опыты 3: средний угол 0 или 90° не даёт поля.", "Результат не получен: погрешность",
                            "Углы близки к 90°: уменьшите ток (больше сопротивление реостата или меньше ЭДС)."});
    }
    void calculationSaysWhy()
    {
        QFETCH(QStringList, angles);
        QFETCH(QStringList, says);
        Form1 bench;
        bench.mnuFileJournal_Click();
        Form3& journal = bench.Form3();
        for (const QString& angle : angles) {
            const std::size_t row = journal.log.add({12, 0, 13.333, 0.9});
            journal.log.setAngle(row, 1, angle.toStdString());
            journal.log.setAngle(row, 2, angle.toStdString());
        }
        journal.CmdCalculation.Click();
        const QString text = QString::fromStdString(journal.TxtCalculation.Text);
        for (const QString& part : says)
            QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY2(!text.contains("(0,0 ± 0,0)") && !text.contains("(0,00 ± 0,00)"), qPrintable(text));
    }

    // A refused angle leaves the cell and the row as they were and says why beside the table.
    void refusedAngles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("beyond the dial") << "120" << "Опыт 1, α₁, °: угол должен быть от 0 до 90°.";
        QTest::newRow("words") << "forty" << "Опыт 1, α₁, °: введите число градусов, например 45 или 44,5.";
    }
    void refusedAngles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, note);
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        QWidget* window = table(journal)->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeInto(journal, 0, 5, "40");
        typeInto(journal, 0, 5, typed);
        QCOMPARE(QString::fromStdString(journal.LblNote.Caption), note);
        QCOMPARE(table(journal)->item(0, 5)->text(), QString("40"));
        QCOMPARE(*journal.log.rows()[0].alpha1, 40.0);
        typeInto(journal, 0, 5, "41");
        QCOMPARE(QString::fromStdString(journal.LblNote.Caption), QString());
    }

    // With the source off nothing is recorded, and the note says to switch it on.
    void sourceOffRecordsNothing()
    {
        Form1 bench;
        bench.Show();
        bench.mnuFileJournal_Click();
        Form3& journal = bench.Form3();
        journal.CmdRecord.Click();
        QCOMPARE(journal.log.size(), std::size_t(0));
        QCOMPARE(QString::fromStdString(journal.LblNote.Caption),
                 QString("Источник выключен: включите его, чтобы записать показания."));
    }

    // Deleting a row renumbers the rest.
    void deletingRenumbers()
    {
        Form1 bench;
        bench.Show();
        for (int rheostat : {10, 20, 30}) {
            setCircuit(bench, 8, 2, rheostat);
            bench.mnuFileRecord_Click();
        }
        Form3& journal = bench.Form3();
        journal.Grid1.setCurrentCell(0, 1);
        journal.CmdDelete.Click();
        QCOMPARE(journal.Grid1.rowCount(), 2);
        QCOMPARE(row(journal, 0).mid(0, 4), QStringList({"1", "8", "2", "20"}));
        QCOMPARE(row(journal, 1).mid(0, 4), QStringList({"2", "8", "2", "30"}));
    }

    // What is saved opens as the same table; a damaged file leaves the journal as it was.
    void saveAndOpen()
    {
        FileRecorder files;
        benchtest::MessageRecorder boxes;
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        journal.log.setAngle(0, 1, "48");
        journal.log.setAngle(0, 2, "49");
        journal.refresh();
        QVERIFY(journal.log.unsaved());
        QVERIFY(journal.saveJournal());
        QVERIFY(!journal.log.unsaved());
        QCOMPARE(files.suggested, std::string("журнал.csv"));
        QVERIFY2(files.saved.back().find("1;8;2;10;0,667;48;49;") != std::string::npos, files.saved.back().c_str());

        Form1 other;
        other.Show();
        other.mnuFileJournal_Click();
        files.toOpen = files.saved.back();
        other.Form3().openJournal();
        QCOMPARE(other.Form3().Grid1.Cells.get(), journal.Grid1.Cells.get());
        QVERIFY(boxes.messages.empty());

        files.toOpen = "Место;x\nДата;y\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n1;8;2;10;0,667;48;490;;\n";
        other.Form3().openJournal();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text, std::string("Файл не открыт: строка 4 (опыт 1) повреждена. Журнал остался прежним."));
        QCOMPARE(other.Form3().Grid1.Cells.get(), journal.Grid1.Cells.get());
    }

    // Opening a file over unsaved rows asks first: Yes saves them and opens, No opens without
    // saving, Cancel (or a save that did not happen) keeps the rows and opens nothing.
    void openOverUnsavedRows_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDone");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("opened");
        QTest::newRow("yes, saved") << forms::vbYes << true << 1 << true;
        QTest::newRow("yes, save cancelled") << forms::vbYes << false << 1 << false;
        QTest::newRow("no") << forms::vbNo << true << 0 << true;
        QTest::newRow("cancel") << forms::vbCancel << true << 0 << false;
    }
    void openOverUnsavedRows()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveDone);
        QFETCH(int, saves);
        QFETCH(bool, opened);
        FileRecorder files;
        files.toOpen = "Место;x\nДата;y\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n1;4;0;20;0,2;30;31;;\n";
        files.saveOutcome = saveDone ? forms::FileOutcome::Done : forms::FileOutcome::Cancelled;
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        benchtest::MessageRecorder recorder(answer);
        journal.CmdOpen.Click();
        QCOMPARE(int(recorder.messages.size()), 1);
        QCOMPARE(recorder.messages[0].text, std::string("В журнале есть несохранённые измерения. Сохранить их?"));
        QCOMPARE(recorder.messages[0].style, forms::vbYesNoCancel);
        QCOMPARE(int(files.saved.size()), saves);
        QCOMPARE(files.opens, opened ? 1 : 0);
        QCOMPARE(row(journal, 0).mid(0, 4), opened ? QStringList({"1", "4", "0", "20"}) : QStringList({"1", "8", "2", "10"}));

        // The rows opened from a file are not asked about again.
        if (opened) {
            journal.CmdOpen.Click();
            QCOMPARE(int(recorder.messages.size()), 1);
        }
    }

    // A save that fails in any way says why, leaves the file that was there byte for byte, and
    // keeps the runs unsaved: the bench still asks before it closes.
    void failedSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason"); // a word of the system's reason
        QTest::newRow("full disk") << "full" << "space";
        QTest::newRow("read-only folder") << "read-only" << "not writable";
        QTest::newRow("folder gone") << "gone" << "No such file";
    }
    void failedSave()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir work;
        const QString folder = work.filePath("disk");
        QVERIFY(QDir().mkpath(folder));
        const bool mounted = fault != "gone";
        if (mounted && !mountSmall(folder, "size=64k"))
            QSKIP("mounting a small file system is not allowed here (the test is not run as root)");
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                QProcess::execute("umount", {folder});
        });
        const QString path = folder + "/journal.csv";
        const QByteArray before = "Место;Лаборатория\r\nДата;13.12.2026\r\n1;8;2;10;0,667;48;49;;\r\n";
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(before), before.size());
        }
        if (fault == "full")
            fill(folder);
        else if (fault == "read-only")
            QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", folder}), 0);
        else
            QVERIFY(QDir(folder).removeRecursively());
        forms::setSaveFunction([&](const std::string&, const std::string&, const std::string&, const std::string& content) {
            return forms::qt::writeWhole(path, content);
        });
        const auto restore = qScopeGuard([] { forms::setSaveFunction(forms::qt::saveWithDialog); });

        Form1 bench;
        bench.Show();
        for (int rheostat = 10; rheostat < 70; ++rheostat) {
            setCircuit(bench, 8, 2, rheostat);
            bench.mnuFileRecord_Click();
        }
        Form3& journal = bench.Form3();
        benchtest::MessageRecorder boxes;
        QVERIFY(!journal.saveJournal());
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(boxes.messages[0].text);
        QVERIFY2(message.startsWith("Не удалось сохранить журнал: ") && message.endsWith(". Файл journal.csv не изменён.")
                     && message.contains(reason),
                 qPrintable(message));
        if (fault != "gone") {
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), before);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("journal"), QStringList({"journal.csv"}));
        }
        QVERIFY2(journal.log.unsaved(), "the runs are still unsaved");
        benchtest::EndRecorder end;
        boxes.answer = forms::vbCancel;
        std::int16_t cancel = 0;
        bench.Form_Unload(cancel);
        QCOMPARE(boxes.messages.back().text, std::string("В журнале есть несохранённые измерения. Сохранить их?"));
        QCOMPARE(int(cancel), 1);
    }

    // While the runs are unsaved a draft of them is kept; saved, it goes. The next start offers
    // it: Yes puts the runs back exactly, still unsaved, in their place; No lets it go.
    void draftOfUnsavedRuns_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restored") << forms::vbYes;
        QTest::newRow("let go") << forms::vbNo;
    }
    void draftOfUnsavedRuns()
    {
        QFETCH(int, answer);
        FileRecorder files;
        std::vector<journal::Row> rows;
        {
            Form1 bench;
            bench.Show();
            QVERIFY2(forms::KeptDraft().empty(), "nothing is kept while nothing is unsaved");
            bench.setPlace(earth::findPlace("murmansk"));
            setCircuit(bench, 8, 2, 10);
            bench.mnuFileRecord_Click();
            Form3& journal = bench.Form3();
            QVERIFY(journal::readDraft(forms::KeptDraft()));
            QVERIFY(journal.saveJournal());
            QVERIFY2(forms::KeptDraft().empty(), "a saved journal keeps no draft");
            setCircuit(bench, 8, 2, 30);
            bench.mnuFileRecord_Click();
            journal.log.setAngle(1, 1, "23,5");
            journal.refresh();
            rows = journal.log.rows();
            const auto draft = journal::readDraft(forms::KeptDraft());
            QVERIFY(draft);
            QVERIFY(draft->document.rows == rows);
            QCOMPARE(draft->document.place.name, std::string("Мурманск"));
        }
        Form1 next;
        next.Show();
        benchtest::MessageRecorder boxes(answer);
        next.offerUnsavedJournal();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        const QString question = QString::fromStdString(boxes.messages[0].text);
        QVERIFY2(question.startsWith("Найден несохранённый журнал (") && question.endsWith(", 2 опыта). Восстановить?"),
                 qPrintable(question));
        QCOMPARE(boxes.messages[0].style, forms::vbYesNo);
        if (answer == forms::vbYes) {
            QVERIFY(next.form3Loaded());
            QVERIFY(next.Form3().log.rows() == rows);
            QVERIFY(next.Form3().log.unsaved());
            QCOMPARE(next.chosenPlace()->id, std::string("murmansk"));
            QVERIFY(!forms::KeptDraft().empty());
        } else {
            QVERIFY(!next.form3Loaded());
            QVERIFY(forms::KeptDraft().empty());
        }
    }

    // A journal belongs to one place: choosing another with runs in it asks to start a new one
    // (saving first) or keeps the place; the file names the place with its coordinates.
    void journalOfOnePlace_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved"); // the runs were saved before the question
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("saves");
        QTest::newRow("unsaved, cancel") << int(forms::vbCancel) << false << "laboratory" << 0;
        QTest::newRow("unsaved, saved first") << int(forms::vbYes) << false << "murmansk" << 1;
        QTest::newRow("unsaved, let go") << int(forms::vbNo) << false << "murmansk" << 0;
        QTest::newRow("saved, go on") << int(forms::vbYes) << true << "murmansk" << 1;
        QTest::newRow("saved, stay") << int(forms::vbNo) << true << "laboratory" << 1;
    }
    void journalOfOnePlace()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QString, place);
        QFETCH(int, saves);
        FileRecorder files;
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        if (saved)
            QVERIFY(journal.saveJournal());
        QVERIFY2(files.saved.empty() || files.saved[0].rfind("\xEF\xBB\xBFМесто;Лаборатория\r\n", 0) == 0,
                 "the laboratory is named, not its field");
        benchtest::MessageRecorder boxes(answer);
        bench.choosePlace(earth::findPlace("murmansk"));
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].style, saved ? forms::vbYesNo : forms::vbYesNoCancel);
        QVERIFY2(boxes.messages[0].text.find("«Лаборатория»") != std::string::npos
                     && boxes.messages[0].text.find("«Мурманск»") != std::string::npos,
                 boxes.messages[0].text.c_str());
        QCOMPARE(QString::fromStdString(bench.chosenPlace() ? bench.chosenPlace()->id : "laboratory"), place);
        QCOMPARE(int(files.saved.size()), saves);
        const bool moved = place == "murmansk";
        QCOMPARE(journal.log.size(), std::size_t(moved ? 0 : 1));
        if (moved) {
            setCircuit(bench, 8, 2, 10);
            bench.mnuFileRecord_Click();
            QVERIFY(journal.saveJournal());
            QVERIFY2(files.saved.back().rfind("\xEF\xBB\xBFМесто;Мурманск;68,9585;33,0827\r\n", 0) == 0,
                     files.saved.back().c_str());
        }
    }

    // A file of another place's runs moves the bench there, and the note says so.
    void openingMovesTheBench()
    {
        FileRecorder files;
        files.toOpen = "Место;Мурманск;68,9585;33,0827\nДата;14.12.2026\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n"
                       "1;8;10;25;0,229;59;59;;\n";
        Form1 bench;
        bench.Show();
        bench.mnuFileJournal_Click();
        Form3& journal = bench.Form3();
        journal.openJournal();
        QVERIFY(bench.chosenPlace());
        QCOMPARE(bench.chosenPlace()->id, std::string("murmansk"));
        QCOMPARE(journal.context().place.name, std::string("Мурманск"));
        QCOMPARE(QString::fromStdString(journal.LblNote.Caption),
                 QString("Журнал открыт. Его опыты сделаны в другом месте: стенд перенесён туда — Мурманск (68,9585° с. ш., 33,0827° в. д.)."));
        QVERIFY(!journal.log.unsaved());
        // An earlier version's file names no coordinates: its runs were taken in the laboratory.
        files.toOpen = "Место;Установка по умолчанию (Bг = 20,4 мкТл)\nДата;13.12.2026\n"
                       "№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n1;8;2;10;0,667;48;49;;\n";
        journal.openJournal();
        QVERIFY(!bench.chosenPlace());
        QCOMPARE(journal.context().place.name, std::string("Лаборатория"));
    }

    // The printed report: one page with the place, the date, the table with the computed
    // columns, the graph, the result and a line for the student's name, whatever the window shows.

    // The journal laid out for the sizes its window takes: beside the bench on 1366 and 1920
    // pixel screens, below it on a 1280 × 1024 one, its smallest, a phone's sheet upright, the
    // designed size. Every control lies inside the window and none over another; the graph and
    // the calculation side by side from 700 pixels wide, one above the other below that.
    void layoutAtEverySize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("smallest") << 540 << 420;
        QTest::newRow("beside the bench at 1366 × 768") << 556 << 723;
        QTest::newRow("as designed") << 760 << 560;
        QTest::newRow("beside the bench at 1920 × 1080") << 1110 << 1035;
        QTest::newRow("below the bench at 1280 × 1024") << 1272 << 480;
        QTest::newRow("a phone's sheet, upright") << 388 << 794;
    }
    void layoutAtEverySize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        Form1 bench;
        bench.Show();
        Form3& journal = bench.Form3();
        journal.Show();
        journal.peer().resizeClient(width, height);
        journal.clientResized();
        const std::vector<const forms::Control*> controls = {&journal.Grid1, &journal.LblNote, &journal.CmdRecord,
            &journal.CmdDelete, &journal.CmdCalculation, &journal.CmdOpen, &journal.CmdSave, &journal.CmdPrint,
            &journal.PicGraph, &journal.TxtCalculation};
        auto rect = [](const forms::Control* c) { return QRectF(c->Left, c->Top, c->Width, c->Height); };
        for (const forms::Control* control : controls) {
            const QRectF r = rect(control);
            QVERIFY2(QRectF(0, 0, width, height).contains(r) && !r.isEmpty(), control->name().c_str());
            for (const forms::Control* other : controls)
                QVERIFY2(control == other || !r.intersects(rect(other)), (control->name() + " over " + other->name()).c_str());
        }
        const QRectF graph = rect(&journal.PicGraph), calculation = rect(&journal.TxtCalculation);
        QCOMPARE(graph.top() == calculation.top(), width >= 700);
        QVERIFY2(graph.height() >= 100 && calculation.height() >= 100, "room for the graph and the calculation");
        QVERIFY2(journal.Grid1.Height >= 24 * 3, "the table shows a few rows");
    }

    // The printed report: the place, the date, the table with the computed columns and its
    // headings typeset, the graph, the result and a line for the student's name, whatever the
    // window shows.
    void printedReport()
    {
        PrintedPdf printed;
        Form1 bench;
        bench.Show();
        bench.setPlace(earth::findPlace("moskva"));
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        setCircuit(bench, 8, 2, 30);
        bench.mnuFileRecord_Click();
        Form3& journal = bench.Form3();
        for (const auto& [row, which, angle] : {std::tuple{0, 1, "48"}, {0, 2, "48,5"}, {1, 1, "23,5"}, {1, 2, "23"}})
            journal.log.setAngle(std::size_t(row), which, angle);
        journal.refresh();
        journal.CmdPrint.Click();
        const QString report = QString::fromStdString(printed.html);
        for (const char* part : {"Место: Москва (55,7558° с. ш., 37,6173° в. д.)", "<th>α<sub>ср</sub>, °</th>",
                                 "<th>B<sub>г</sub>, мкТл</th>", "<td align=\"center\">20,9</td>",
                                 "B<sub>г</sub> = (21 ± 3) мкТл, P = 0,95; 16 %", "ΔB<sub>сл</sub>", "B̄<sub>г</sub>",
                                 "Студент: ____"})
            QVERIFY2(report.contains(QString::fromUtf8(part)), part);
        QVERIFY2(journal.Grid1.cell(0, 8).empty(), "the window goes on hiding the calculation");

        const QStringList pages = printed.pages();
        QCOMPARE(pages.size(), 1);
        QVERIFY2(!pages[0].contains("_ср") && !pages[0].contains("_сл") && !pages[0].contains("_пр"), qPrintable(pages[0]));
        // The graph is drawn in vector shapes: its words and numbers are text on the page, and
        // the page holds no picture of pixels. Its axes go to the round number beyond the largest
        // point: I to 0,8 A (0,667), tg α to 1,5 (1,12).
        QVERIFY2(!printed.bytes().contains("/Subtype /Image"), "no pixel picture");
        for (const char* word : {"tg α", "I, А", "0,8", "1,5"})
            QVERIFY2(pages[0].contains(QString::fromUtf8(word)), word);
    }

    // Pages of the report for many runs: one up to twelve; beyond, the table goes on to the next
    // page with its heading again, and the last page holds the last runs with the graph, the
    // result and the name line, never the result alone.
    void reportPages_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("pages");
        QTest::newRow("5 runs, one page") << 5 << 1;
        QTest::newRow("12 runs, one page") << 12 << 1;
        QTest::newRow("13 runs, two pages") << 13 << 2;
        QTest::newRow("20 runs, two pages") << 20 << 2;
        QTest::newRow("60 runs, three pages") << 60 << 3;
    }
    void reportPages()
    {
        QFETCH(int, runs);
        QFETCH(int, pages);
        PrintedPdf printed;
        Form1 bench;
        bench.Show();
        Form3& journal = bench.Form3();
        for (int i = 0; i < runs; ++i) {
            const double current = 8.0 / (12 + i);
            journal.log.add({8, 2, double(10 + i), std::round(current * 1000) / 1000});
            const double angle = std::atan(35.068941 * current / 20.4) * 180 / 3.14159265358979;
            const std::string typed = QString::number(angle, 'f', 1).toStdString();
            journal.log.setAngle(std::size_t(i), 1, typed);
            journal.log.setAngle(std::size_t(i), 2, typed);
        }
        journal.refresh();
        journal.printJournal();
        const QStringList texts = printed.pages();
        QCOMPARE(texts.size(), pages);
        const QString last = texts.back();
        for (const char* part : {"αср, °", "tg α", "Bг = (", "Студент:", "Группа:"})
            QVERIFY2(last.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + "\n" + last));
        QVERIFY2(last.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(runs))), "the last run is on the last page");
        for (const QString& page : texts.mid(0, texts.size() - 1)) {
            QVERIFY2(page.contains(QString::fromUtf8("αср, °")), "each page has the table's heading");
            QVERIFY2(!page.contains(QString::fromUtf8("Студент:")), "the name line only on the last page");
        }
    }

    // The toolkit's own dialogs the journal opens speak the bench's language: Qt's texts for
    // them are installed in it before a dialog shows.
    void toolkitDialogsInBenchLanguage()
    {
        Form1 bench;
        QCOMPARE(QString::fromStdString(forms::programLanguage()), QString("ru"));
        forms::qt::speakProgramLanguage();
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QString("Печать"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QString("&Сохранить"));
    }

    // Closing the bench with unsaved rows: Yes saves and goes on to the exit question, No goes
    // on without saving, Cancel keeps the bench; a save that is cancelled keeps it too.
    void unsavedRowsOnClose_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDone");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("boxes"); // the journal's question, then the exit question
        QTest::newRow("yes, saved") << forms::vbYes << true << 1 << 2;
        QTest::newRow("yes, save cancelled") << forms::vbYes << false << 1 << 1;
        QTest::newRow("no") << forms::vbNo << true << 0 << 2;
        QTest::newRow("cancel") << forms::vbCancel << true << 0 << 1;
    }
    void unsavedRowsOnClose()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveDone);
        QFETCH(int, saves);
        QFETCH(int, boxes);
        FileRecorder files;
        files.saveOutcome = saveDone ? forms::FileOutcome::Done : forms::FileOutcome::Cancelled;
        Form1 bench;
        bench.Show();
        setCircuit(bench, 8, 2, 10);
        bench.mnuFileRecord_Click();
        benchtest::MessageRecorder recorder;
        benchtest::EndRecorder end;
        // The journal's question is answered as the row says, the exit question with No.
        recorder.onShow = [&](const benchtest::Message& message) {
            recorder.answer = message.style == forms::vbYesNoCancel ? answer : forms::vbNo;
        };
        std::int16_t cancel = 0;
        bench.Form_Unload(cancel);
        QCOMPARE(int(files.saved.size()), saves);
        QCOMPARE(int(recorder.messages.size()), boxes);
        QCOMPARE(recorder.messages[0].text, std::string("В журнале есть несохранённые измерения. Сохранить их?"));
        QCOMPARE(recorder.messages[0].style, forms::vbYesNoCancel);
        QCOMPARE(int(cancel), 1);
        QCOMPARE(end.calls, 0);
    }
};

QTEST_MAIN(TestJournalWindow)
#include "tst_journal_window.moc"
