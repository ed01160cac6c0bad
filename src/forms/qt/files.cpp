// Saving, opening and printing on Qt.
#include "forms/qt/files.h"

#include "forms/qt/report_pictures.h"

#include "forms/backend.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace forms::qt {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Both file dialogs start in the user's documents folder.
QString startFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Loads Qt's own translations for the program's language. An empty language, or the one already
// handled, does nothing, so the call is cheap before every dialog. Any previous translator is
// removed and deleted first. installedCode is recorded before loading, so a language whose file
// fails to load leaves no translator installed, and it is not tried again until another language
// comes in between.
void speakProgramLanguage()
{
    static QTranslator* installed = nullptr;
    static std::string installedCode;
    const std::string& code = programLanguage();
    if (code.empty() || code == installedCode)
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    installedCode = code;
    auto translator = std::make_unique<QTranslator>();
    // Qt's own texts (qtbase_<code>.qm, Debian's qt6-translations-l10n); without them the
    // dialogs stay in English.
    if (translator->load(QLocale(qs(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed = translator.release();
        QCoreApplication::installTranslator(installed);
    }
}

// QSaveFile writes to a temporary file, and commit puts it in place of `path`, so a failed write
// leaves any earlier file as it was. The result names the file without its folder and, on failure,
// carries the error text.
FileResult writeWhole(const QString& path, const std::string& content)
{
    QSaveFile file(path);
    FileResult result{FileOutcome::Done, QFileInfo(path).fileName().toStdString(), {}};
    const auto size = qint64(content.size());
    // Each step is checked: a write the disk cannot hold fails at the write or at the flush,
    // before the file is put in place; the rename is checked by the commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), size) != size || !file.flush()
        || !file.commit()) {
        result.outcome = FileOutcome::Failed;
        result.reason = file.errorString().toStdString();
    }
    return result;
}

FileResult saveWithDialog(const std::string& title, const std::string& suggestedName, const std::string& filter,
                          const std::string& content)
{
    speakProgramLanguage();
    // The suggested name joined to the documents folder makes the dialog open there with that name
    // filled in; an empty path means the dialog was dismissed.
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), qs(title),
                                                      startFolder() + '/' + qs(suggestedName), qs(filter));
    if (path.isEmpty())
        return {FileOutcome::Cancelled, {}, {}};
    return writeWhole(path, content);
}

FileResult openWithDialog(const std::string& title, const std::string& filter, std::string& content,
                          std::uint64_t largest)
{
    speakProgramLanguage();
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), qs(title), startFolder(), qs(filter));
    if (path.isEmpty())
        return {FileOutcome::Cancelled, {}, {}};
    QFile file(path);
    FileResult result{FileOutcome::Done, QFileInfo(path).fileName().toStdString(), {}};
    // The size is checked before reading, so a file larger than `largest` is never read, and
    // content changes only on a completed read.
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = FileOutcome::Failed;
        result.reason = file.errorString().toStdString();
    } else if (std::uint64_t(file.size()) > largest) {
        result.outcome = FileOutcome::TooLarge;
    } else {
        const QByteArray bytes = file.readAll();
        content.assign(bytes.constData(), std::size_t(bytes.size()));
    }
    return result;
}

DraftStore draftFile()
{
    // The path is worked out again at each use.
    const auto path = [] {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/draft.txt");
    };
    return {[path](const std::string& text) {
                // An empty draft removes the file; this counts as success when the file is gone or
                // never existed.
                if (text.empty())
                    return QFile::remove(path()) || !QFile::exists(path());
                // Otherwise the folder is made as needed and the draft is written whole.
                return QDir().mkpath(QFileInfo(path()).path()) && writeWhole(path(), text).outcome == FileOutcome::Done;
            },
            [path] {
                // A missing draft file, or one that cannot be opened, reads as an empty draft.
                QFile file(path());
                if (!file.open(QIODevice::ReadOnly))
                    return std::string{};
                return file.readAll().toStdString();
            }};
}

void printOn(QPrinter& printer, const std::string& html)
{
    QTextDocument document;
    ReportPictures pictures;
    pictures.setReport(document, qs(html));
    // The printer's printable area in points becomes the document's page size, so the layout fits
    // the page.
    document.setPageSize(printer.pageRect(QPrinter::Point).size());
    document.print(&printer);
}

FileOutcome printWithDialog(const std::string& title, const std::string& html)
{
    speakProgramLanguage();
    // HighResolution prints at the printer's own resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(qs(title));
    // A dismissed dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return FileOutcome::Cancelled;
    printOn(printer, html);
    return FileOutcome::Done;
}

} // namespace forms::qt
