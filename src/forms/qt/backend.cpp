#include "forms/qt/backend.h"

#include "forms/qt/accessibility.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"

#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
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
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    if (style == vbYesNo) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    }
    const int answer = box.exec();
    if (style == vbYesNo)
        return answer == QMessageBox::Yes ? vbYes : vbNo;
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

// Qt hands the document to the desktop: its portal where the program runs sandboxed, else
// the desktop's opener (xdg-open), never through a shell.
bool QtBackend::openDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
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

void install()
{
    static QtBackend backend;
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-%1.ttf").arg(QLatin1String(style)));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    installAccessibility();
    setBackend(&backend);
}

} // namespace forms::qt
