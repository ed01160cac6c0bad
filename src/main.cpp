// The tangent-galvanometer bench: starts the forms runtime on Qt and shows the main window.
#include "forms/qt/backend.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/texts.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// What Qt says while it opens the display, printed once the display is open.
QStringList startMessages;

// Qt ends the program with a fatal message when it finds no display to open a window on. The
// student reads what is missing, in the user's language, instead of Qt's advice to reinstall,
// and the program ends with status 1 rather than aborting. The front end is not there yet to
// report the user's languages: the system's are read here.
void noDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        startMessages << message;
        return;
    }
    std::fprintf(stderr, "%s\n", texts::tr(texts::noDisplay, texts::chooseLanguage(forms::qt::systemLanguages())));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    const QtMessageHandler qtOwn = qInstallMessageHandler(noDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtOwn);
    for (const QString& message : std::as_const(startMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    QGuiApplication::setDesktopFileName(QStringLiteral(BENCH_APP_ID));
    forms::qt::install();
    Form1 form;
    form.Show();
    return app.exec();
}
