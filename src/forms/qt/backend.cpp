#include "forms/qt/backend.h"

#include "forms/qt/accessibility.h"
#include "forms/qt/files.h"
#include "forms/qt/held_keys.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"

#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace forms::qt {

std::unique_ptr<WindowPeer> QtBackend::createWindow(Form& form)
{
    return std::make_unique<QtWindowPeer>(form);
}

std::unique_ptr<TimerPeer> QtBackend::createTimer(Timer& timer)
{
    return std::make_unique<QtTimer>(timer);
}

void QtBackend::processPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtBackend::waitForMoreEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int QtBackend::messageBox(const std::string& text, int style, const std::string& title)
{
    // The bench breaks its lines as CR LF; Qt's box shows a bare LF as the break and would hand
    // the CR on to a screen reader.
    const QString lines = QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), lines, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const ButtonCaptions& captions = buttonCaptions();
    if (style == vbYesNo || style == vbYesNoCancel) {
        box.addButton(QMessageBox::Yes)->setText(QString::fromStdString(captions.yes));
        box.addButton(QMessageBox::No)->setText(QString::fromStdString(captions.no));
        box.setDefaultButton(QMessageBox::Yes);
        if (style == vbYesNoCancel) {
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            cancel->setText(QString::fromStdString(captions.cancel));
            box.setEscapeButton(cancel);
        }
    } else {
        box.addButton(QMessageBox::Ok)->setText(QString::fromStdString(captions.ok));
    }
    const int answer = box.exec();
    if (style == vbYesNo)
        return answer == QMessageBox::Yes ? vbYes : vbNo;
    if (style == vbYesNoCancel)
        return answer == QMessageBox::Yes ? vbYes : answer == QMessageBox::No ? vbNo : vbCancel;
    return vbOK;
}

double QtBackend::screenWidth() const
{
    return QGuiApplication::primaryScreen()->geometry().width();
}

double QtBackend::screenHeight() const
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

std::string QtBackend::decimalSeparator() const
{
    return QLocale().decimalPoint().toStdString();
}

std::vector<std::string> QtBackend::preferredLanguages() const
{
    return systemLanguages();
}

// The desktop's opener, xdg-open, started as a program of its own (no shell; the document's
// address is its one argument) and heard when it ends: it answers 0 once the document is
// shown, 3 when no program on the computer shows that kind of document, 4 when the one it
// tried failed. Where the program runs sandboxed, or there is no xdg-open, Qt hands the
// document to the desktop's portal or its own opener, which say only whether they started.
void QtBackend::openDocument(const std::string& path, std::function<void(bool opened)> verdict)
{
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    const bool sandboxed = QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
    const QString opener = sandboxed ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        verdict(QDesktopServices::openUrl(url));
        return;
    }
    // Parented to the application, so it outlives the menu command; the viewer it starts may
    // keep it waiting as long as the document stays open, and the bench goes on meanwhile.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, verdict](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        verdict(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, verdict](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        verdict(false);
    });
    process->start();
}

std::string QtBackend::programDirectory() const
{
    return QCoreApplication::applicationDirPath().toStdString();
}

void QtBackend::exitNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

// LANGUAGE, else the locale of LC_ALL, LC_MESSAGES or LANG, as Qt reads them.
std::vector<std::string> systemLanguages()
{
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

void install()
{
    static QtBackend backend;
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-%1.ttf").arg(QLatin1String(style)));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    installAccessibility();
    static HeldKeys heldKeys;
    QCoreApplication::instance()->installEventFilter(&heldKeys);
    setSaveFunction(saveWithDialog);
    setOpenFileFunction(openWithDialog);
    setDraftStore(draftFile());
    setPrintFunction(printWithDialog);
    setBackend(&backend);
}

} // namespace forms::qt
