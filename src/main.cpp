// The tangent-galvanometer bench: starts the forms runtime on Qt and shows the main window.
#include "forms/qt/backend.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(BENCH_APP_ID));
    forms::qt::install();
    Form1 form;
    form.Show();
    return app.exec();
}
