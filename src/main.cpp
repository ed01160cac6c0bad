// The tangent-galvanometer bench: starts the forms runtime on Qt and shows the main window, in
// the place the command line asks for (--place), or prints the table of places (--places),
// the usage (--help) or the version (--version).
#include "earth/magnetic_model.h"
#include "forms/qt/arguments.h"
#include "forms/qt/backend.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/place_choice.h"
#include "window/texts.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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
    // What the teacher asks is answered before any window opens: the table, the usage, the
    // version and a refusal need no display. An argument not understood or a place not known
    // ends the program with status 2.
    const texts::Language language = texts::chooseLanguage(forms::qt::systemLanguages());
    const place::CommandLine command = place::readCommandLine(
        forms::qt::readArguments(std::vector<std::string>(argv + 1, argv + argc), place::options()), language);
    switch (command.action) {
    case place::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", command.message.c_str());
        return command.status();
    case place::CommandLine::Action::Help:
    case place::CommandLine::Action::Version:
        std::printf("%s\n", command.message.c_str());
        return command.status();
    case place::CommandLine::Action::PrintPlaces:
        std::fputs(place::table(language, earth::currentYear()).c_str(), stdout);
        return command.status();
    case place::CommandLine::Action::Bench:
        break;
    }

    const QtMessageHandler qtOwn = qInstallMessageHandler(noDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtOwn);
    for (const QString& message : std::as_const(startMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    QGuiApplication::setDesktopFileName(QStringLiteral(BENCH_APP_ID));
    forms::qt::install();
    Form1 form;
    form.setPlace(command.place);
    form.Show();
    form.warnOfWeakField();
    form.offerUnsavedJournal();
    return app.exec();
}
