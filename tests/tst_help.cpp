// The help menu: the course documents handed to the desktop from the program's own folder,
// the About box and the authors window.
#include "support/bench_test.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "help/documents.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#ifndef DOCS_DIR
#error "DOCS_DIR must name the folder that holds the built course documents"
#endif

namespace {

// The folder the program must take its documents from: share/tangent-galvanometer beside
// the folder of the executable (the test programs lie in bin/ like the program itself).
QString expectedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tangent-galvanometer");
}

// The menu command with this caption, as the student reaches it in the menu bar.
QAction* menuCommand(Form1& form, const QString& caption)
{
    QMenuBar* bar = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window()->menuBar();
    for (QAction* menu : bar->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == caption)
                return action;
    return nullptr;
}

// The version the build gives the program, as the build records it.
QString buildVersion()
{
    QFile cache(QStringLiteral(DOCS_DIR "/../../CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression entry(QStringLiteral("^CMAKE_PROJECT_VERSION:STATIC=(.+)$"),
                                          QRegularExpression::MultilineOption);
    return entry.match(QString::fromUtf8(cache.readAll())).captured(1).trimmed();
}

// What the experiment holds, to see that a menu command leaves it alone.
struct Experiment {
    std::int16_t istochnik, kluch, Edc;
    float r, Reo, I;
    double alpha;
    bool operator==(const Experiment&) const = default;
};

Experiment experimentOf(const Form1& form)
{
    return {form.istochnik, form.kluch, form.Edc, form.r, form.Reo, form.I, form.alpha};
}

QStringList linesOf(const std::string& text)
{
    return QString::fromStdString(text).split(QStringLiteral("\r\n"));
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private:
    // A working folder holding look-alike documents that must never be opened.
    std::unique_ptr<QTemporaryDir> elsewhere;
    QString startFolder;

private slots:
    void initTestCase()
    {
        benchtest::installFrontEnd();
        startFolder = QDir::currentPath();
    }

    void init()
    {
        elsewhere = std::make_unique<QTemporaryDir>();
        QVERIFY(elsewhere->isValid());
        for (const char* name : {help::referenceDocument, help::controlsDocument, help::instructionDocument,
                                 "planted-only.pdf"}) {
            QFile planted(elsewhere->filePath(name));
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write("planted in the working folder");
        }
        QVERIFY(QDir::setCurrent(elsewhere->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(startFolder);
        elsewhere.reset();
    }

    void documentsFolderBesideTheProgram()
    {
        QCOMPARE(QString::fromStdString(help::documentsFolder()), expectedFolder());
        QCOMPARE(QFileInfo(expectedFolder()).canonicalFilePath(), QFileInfo(QStringLiteral(DOCS_DIR)).canonicalFilePath());
        QVERIFY(QDir::isAbsolutePath(QString::fromStdString(help::documentsFolder())));
    }

    void menuOpensDocument_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("document");
        QTest::newRow("Справка") << "Справка" << "spravka1.pdf";
        QTest::newRow("Инструкция") << "Инструкция" << "instruction.txt";
        QTest::newRow("Управление") << "Управление" << "uprav.pdf";
    }

    // Each command hands exactly its own document, by absolute path in the program's folder,
    // to the desktop's opener, and touches neither the experiment nor the message boxes.
    void menuOpensDocument()
    {
        QFETCH(QString, caption);
        QFETCH(QString, document);
        const QString expectedPath = expectedFolder() + "/" + document;
        QVERIFY2(QFileInfo::exists(expectedPath), qPrintable("the build has not made " + expectedPath));

        Form1 form;
        form.Show();
        QAction* command = menuCommand(form, caption);
        QVERIFY(command);
        const Experiment before = experimentOf(form);
        benchtest::OpenRecorder opener;
        benchtest::MessageRecorder messages;
        command->trigger();

        QCOMPARE(opener.opened.size(), size_t(1));
        const QString opened = QString::fromStdString(opener.opened[0]);
        QVERIFY2(QDir::isAbsolutePath(opened), qPrintable(opened));
        QCOMPARE(opened, expectedPath);
        QVERIFY2(!opened.startsWith(elsewhere->path()), qPrintable(opened));
        QVERIFY(messages.messages.empty());
        QVERIFY(experimentOf(form) == before);
        QVERIFY(!form.form2Loaded());
    }

    // A document's file name in each language: Russian's is the document's own, another
    // language's has the language's code before the extension.
    void documentNameInLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        const int russian = int(texts::Language::Russian);
        const int english = int(texts::Language::English);
        QTest::newRow("Russian reference") << russian << "spravka1.pdf" << "spravka1.pdf";
        QTest::newRow("Russian instruction") << russian << "instruction.txt" << "instruction.txt";
        QTest::newRow("English reference") << english << "spravka1.pdf" << "spravka1.en.pdf";
        QTest::newRow("English controls") << english << "uprav.pdf" << "uprav.en.pdf";
        QTest::newRow("English instruction") << english << "instruction.txt" << "instruction.en.txt";
        QTest::newRow("English, two dots") << english << "notes.v2.pdf" << "notes.v2.en.pdf";
        QTest::newRow("English, no extension") << english << "README" << "README.en";
    }

    void documentNameInLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(help::documentName(document.toStdString(), texts::Language(language))),
                 expected);
    }

    // The document taken for each language: the one in that language where the documents
    // folder holds it, else the Russian one, else none. Besides the built documents, the
    // folder is given for the test one document only in Russian and one only in English.
    void documentPathInLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        const int russian = int(texts::Language::Russian);
        const int english = int(texts::Language::English);
        QTest::newRow("Russian × reference") << russian << "spravka1.pdf" << "spravka1.pdf";
        QTest::newRow("Russian × controls") << russian << "uprav.pdf" << "uprav.pdf";
        QTest::newRow("Russian × instruction") << russian << "instruction.txt" << "instruction.txt";
        QTest::newRow("English × reference") << english << "spravka1.pdf" << "spravka1.en.pdf";
        QTest::newRow("English × controls") << english << "uprav.pdf" << "uprav.en.pdf";
        QTest::newRow("English × instruction") << english << "instruction.txt" << "instruction.en.txt";
        QTest::newRow("English × only in Russian")
            << english << "tst_help-russian-only.pdf" << "tst_help-russian-only.pdf";
        QTest::newRow("Russian × only in English") << russian << "tst_help-english-only.pdf" << "";
        QTest::newRow("English × only in English")
            << english << "tst_help-english-only.pdf" << "tst_help-english-only.en.pdf";
        QTest::newRow("Russian × nowhere") << russian << "absent.pdf" << "";
        QTest::newRow("English × nowhere") << english << "absent.pdf" << "";
    }

    void documentPathInLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        const QStringList planted = {expectedFolder() + "/tst_help-russian-only.pdf",
                                     expectedFolder() + "/tst_help-english-only.en.pdf"};
        const auto removePlanted = qScopeGuard([&] {
            for (const QString& path : planted)
                QFile::remove(path);
        });
        for (const QString& path : planted) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
            file.write("planted by the test");
        }

        const QString path = QString::fromStdString(help::documentPath(document.toStdString(), texts::Language(language)));
        QCOMPARE(path, expected.isEmpty() ? QString() : expectedFolder() + "/" + expected);
        if (!expected.isEmpty())
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        // Without a language, the bench's own is meant.
        if (texts::Language(language) == texts::language())
            QCOMPARE(QString::fromStdString(help::documentPath(document.toStdString())), path);
    }

    // Each document command opens its document in the bench's language: the Russian one in a
    // Russian bench, the English one in an English bench (the test tst_help_en).
    void menuOpensDocumentInBenchLanguage_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("reference") << QString::fromUtf8(texts::menuReference) << "spravka1.pdf" << "spravka1.en.pdf";
        QTest::newRow("instruction") << QString::fromUtf8(texts::menuInstruction) << "instruction.txt"
                                     << "instruction.en.txt";
        QTest::newRow("controls") << QString::fromUtf8(texts::menuControls) << "uprav.pdf" << "uprav.en.pdf";
    }

    void menuOpensDocumentInBenchLanguage()
    {
        QFETCH(QString, caption);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        const bool inEnglish = qgetenv("LANGUAGE") == "en";
        QVERIFY(texts::language() == (inEnglish ? texts::Language::English : texts::Language::Russian));
        const QString expectedPath = expectedFolder() + "/" + (inEnglish ? english : russian);
        QVERIFY2(QFileInfo::exists(expectedPath), qPrintable("the build has not made " + expectedPath));

        Form1 form;
        form.Show();
        QAction* command = menuCommand(form, QString::fromUtf8(texts::tr(caption.toUtf8().constData())));
        QVERIFY(command);
        benchtest::MessageRecorder messages;
        {
            benchtest::OpenRecorder opener;
            command->trigger();
            QCOMPARE(opener.opened.size(), size_t(1));
            QCOMPARE(QString::fromStdString(opener.opened[0]), expectedPath);
            QVERIFY(messages.messages.empty());
        }

        // When nothing can show it, the message names the file that was tried.
        benchtest::OpenRecorder failing(false);
        command->trigger();
        QCOMPARE(messages.messages.size(), size_t(1));
        const QString said = QString::fromStdString(messages.messages[0].text);
        QVERIFY2(said.contains(QFileInfo(expectedPath).fileName()), qPrintable(said));
    }

    // A name that is only in the working folder, or nowhere, opens nothing: the student is
    // told which document is missing and in which folder it should lie.
    void missingDocumentIsReported_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("only in the working folder") << "planted-only.pdf";
        QTest::newRow("nowhere") << "absent.pdf";
    }

    void missingDocumentIsReported()
    {
        QFETCH(QString, document);
        QVERIFY(QFileInfo::exists(elsewhere->filePath("planted-only.pdf")));
        benchtest::OpenRecorder opener;
        benchtest::MessageRecorder messages;
        help::openDocument(document.toStdString());
        QVERIFY(opener.opened.empty());
        QCOMPARE(help::documentPath(document.toStdString()), std::string());
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages.messages[0].title), QString("Документ не открыт"));
        QCOMPARE(messages.messages[0].style, forms::vbOKOnly);
        QCOMPARE(linesOf(messages.messages[0].text),
                 QStringList({"Не найден документ «" + document + "».", "Папка документов: " + expectedFolder()}));
    }

    // When nothing on the computer can show a document, each command says so, naming the
    // document and its folder, and the bench goes on as before.
    void failingOpenerIsReported()
    {
        Form1 form;
        form.Show();
        const Experiment before = experimentOf(form);
        benchtest::OpenRecorder opener(false);
        benchtest::MessageRecorder messages;
        const QStringList documents = {"spravka1.pdf", "instruction.txt", "uprav.pdf"};
        for (const QString caption : {"Справка", "Инструкция", "Управление"}) {
            QAction* command = menuCommand(form, caption);
            QVERIFY(command);
            command->trigger();
        }
        QCOMPARE(opener.opened.size(), size_t(3));
        QCOMPARE(messages.messages.size(), size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QString::fromStdString(opener.opened[i]), expectedFolder() + "/" + documents[i]);
            QCOMPARE(linesOf(messages.messages[i].text),
                     QStringList({"Не удалось открыть документ «" + documents[i]
                                      + "»: на компьютере нет программы для его просмотра.",
                                  "Папка документов: " + expectedFolder()}));
        }
        QVERIFY(experimentOf(form) == before);
        QVERIFY(form.peer().isShown());
        QVERIFY(!forms::ending());
        QCOMPARE(forms::handlerDepth(), 0);

        form.HScroll2.Value = 40;
        QCOMPARE(form.Reo, 40.0F);
    }

    // The desktop's opener answers once it has ended, while the bench goes on: nothing is said
    // until then; a failure is then told, naming the document, and a success says nothing.
    // Once the program is ending, no answer is heard.
    void laterVerdictIsHeard_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("ending");
        QTest::addColumn<int>("boxes");
        QTest::newRow("opened: nothing said") << true << false << 0;
        QTest::newRow("failed: the student is told") << false << false << 1;
        QTest::newRow("failed after the program began to end: nothing said") << false << true << 0;
    }

    void laterVerdictIsHeard()
    {
        QFETCH(bool, opened);
        QFETCH(bool, ending);
        QFETCH(int, boxes);
        Form1 form;
        form.Show();
        benchtest::OpenRecorder opener;
        opener.holdVerdicts = true;
        benchtest::MessageRecorder messages;
        benchtest::EndRecorder end;
        QAction* command = menuCommand(form, "Справка");
        QVERIFY(command);
        command->trigger();
        QCOMPARE(opener.held.size(), size_t(1));
        QVERIFY(messages.messages.empty());
        // The bench answers meanwhile.
        form.HScroll2.Value = 40;
        QCOMPARE(form.Reo, 40.0F);
        if (ending)
            forms::End();
        opener.held[0](opened);
        QCOMPARE(int(messages.messages.size()), boxes);
        if (boxes == 1) {
            QCOMPARE(QString::fromStdString(messages.messages[0].title), QString("Документ не открыт"));
            QCOMPARE(linesOf(messages.messages[0].text).first(),
                     "Не удалось открыть документ «spravka1.pdf»: на компьютере нет программы для его просмотра.");
        }
        QCOMPARE(forms::handlerDepth(), 0);
    }

    void aboutBox()
    {
        const QString version = buildVersion();
        QVERIFY2(!version.isEmpty(), "the build's version is not recorded");
        Form1 form;
        form.Show();
        QAction* command = menuCommand(form, "&О программе");
        QVERIFY(command);
        const Experiment before = experimentOf(form);
        benchtest::OpenRecorder opener;
        benchtest::MessageRecorder messages;
        command->trigger();

        QCOMPARE(messages.messages.size(), size_t(1));
        const benchtest::Message& box = messages.messages[0];
        QCOMPARE(QString::fromStdString(box.title), QString("О ПРОГРАММЕ"));
        QCOMPARE(box.style, 0);
        const QString text = QString::fromStdString(box.text);
        QCOMPARE(text.count("\n"), 11);
        QCOMPARE(text.count("\r\n"), 11);
        QCOMPARE(text.count("\r"), 11);
        QVERIFY(!text.endsWith("\n"));
        const QStringList lines = linesOf(box.text);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], QString("Программа моделирует работу тангенс-гальванометра"));
        QCOMPARE(lines[1], QString("для определения горизонтальной составляющей индукции"));
        QCOMPARE(lines[2], QString("магнитного поля Земли"));
        QCOMPARE(lines[3], QString(" "));
        QCOMPARE(lines[4], QString("История версий:"));
        QVERIFY2(lines[5].contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(version) + ",")),
                 qPrintable(lines[5]));
        QVERIFY2(lines[5].contains("2026") && lines[5].contains("Linux") && lines[5].contains("Qt 6"),
                 qPrintable(lines[5]));
        QVERIFY2(lines[5].endsWith(". ") && lines[5].count(", ") >= 3, qPrintable(lines[5]));
        QCOMPARE(lines[6], QString(" "));
        QVERIFY2(lines[11].startsWith("https://") && !lines[11].contains(' '), qPrintable(lines[11]));
        QVERIFY(opener.opened.empty());
        QVERIFY(experimentOf(form) == before);
    }

    // The authors window: six lines, the first five exactly 36 characters, centred on the
    // bench; a second choice fills and centres the same single window again.
    void authorsWindow()
    {
        Form1 form;
        form.Show();
        QAction* command = menuCommand(form, "Авторы");
        QVERIFY(command);
        const Experiment before = experimentOf(form);
        benchtest::MessageRecorder messages;
        command->trigger();

        QVERIFY(form.form2Loaded());
        ::Form2& authors = form.Form2();
        QVERIFY(authors.peer().isShown());
        const std::string caption = authors.Label1.Caption;
        const QStringList lines = linesOf(caption);
        QCOMPARE(lines.size(), 6);
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(lines[i].toUcs4().size() == 36, qPrintable(QString("line %1: «%2»").arg(i + 1).arg(lines[i])));
            QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(QString("line %1 is blank").arg(i + 1)));
        }
        QVERIFY2(!lines[5].isEmpty() && !lines[5].endsWith(' '), qPrintable(lines[5]));
        QVERIFY(!QString::fromStdString(caption).endsWith("\n"));
        // Centred to a pixel once the authors window has its frame; at its first showing it is
        // placed before the platform knows the frame, so half the frame may be amiss then.
        auto checkCentred = [&](double slackX, double slackY) {
            const double left = float(form.Left) + (float(form.Width) - float(authors.Width)) / 2;
            const double top = float(form.Top) + (float(form.Height) - float(authors.Height)) / 2;
            QVERIFY2(std::abs(float(authors.Left) - left) <= 15 + slackX,
                     qPrintable(QString("left %1, centred %2").arg(float(authors.Left)).arg(left)));
            QVERIFY2(std::abs(float(authors.Top) - top) <= 15 + slackY,
                     qPrintable(QString("top %1, centred %2").arg(float(authors.Top)).arg(top)));
        };
        QWidget* window = dynamic_cast<forms::qt::QtWindowPeer&>(authors.peer()).window();
        checkCentred(15.0 * (window->frameGeometry().width() - window->width()) / 2,
                     15.0 * (window->frameGeometry().height() - window->height()) / 2);

        form.Move(float(form.Left) + 1500, float(form.Top) + 900);
        authors.Move(0, 0);
        authors.Label1.Caption = "Label1";
        command->trigger();

        QCOMPARE(&form.Form2(), &authors);
        QVERIFY(authors.peer().isShown());
        QCOMPARE(std::string(authors.Label1.Caption), caption);
        checkCentred(0, 0);
        int shownAuthorsWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "Авторы")
                ++shownAuthorsWindows;
        QCOMPARE(shownAuthorsWindows, 1);
        QVERIFY(messages.messages.empty());
        QVERIFY(experimentOf(form) == before);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
