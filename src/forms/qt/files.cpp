// Saving, opening and printing on Qt.
#include "forms/qt/files.h"

#include "forms/qt/report_pictures.h"

#include "forms/backend.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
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

QString startFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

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

FileOutcome saveWithDialog(const std::string& title, const std::string& suggestedName, const std::string& filter,
                           const std::string& content)
{
    speakProgramLanguage();
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), qs(title),
                                                      startFolder() + '/' + qs(suggestedName), qs(filter));
    if (path.isEmpty())
        return FileOutcome::Cancelled;
    // Written aside and put in place whole, so that a failure leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileOutcome::Failed;
    file.write(content.data(), qint64(content.size()));
    return file.commit() ? FileOutcome::Done : FileOutcome::Failed;
}

FileOutcome openWithDialog(const std::string& title, const std::string& filter, std::string& content)
{
    speakProgramLanguage();
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), qs(title), startFolder(), qs(filter));
    if (path.isEmpty())
        return FileOutcome::Cancelled;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestTextFile)
        return FileOutcome::Failed;
    const QByteArray bytes = file.readAll();
    content.assign(bytes.constData(), std::size_t(bytes.size()));
    return FileOutcome::Done;
}

void printOn(QPrinter& printer, const std::string& html)
{
    QTextDocument document;
    ReportPictures pictures;
    pictures.setReport(document, qs(html));
    document.setPageSize(printer.pageRect(QPrinter::Point).size());
    document.print(&printer);
}

FileOutcome printWithDialog(const std::string& title, const std::string& html)
{
    speakProgramLanguage();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(qs(title));
    if (dialog.exec() != QDialog::Accepted)
        return FileOutcome::Cancelled;
    printOn(printer, html);
    return FileOutcome::Done;
}

} // namespace forms::qt
