// The bench as the classic design ran it, for comparison only: every pause loops on DoEvents,
// handling what is pending and asking again at once, instead of sleeping until an event
// arrives. Otherwise the program itself. bench/program_figures.sh measures what a pause
// costs this way. A benchmark, not a program to ship.
#include "forms/qt/backend.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QApplication>

namespace {

// The Qt front end whose wait for events never sleeps: it runs what is pending and returns.
class SpinningBackend : public forms::qt::QtBackend {
public:
    void waitForMoreEvents() override { processPending(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::qt::install();
    SpinningBackend spinning;
    forms::setBackend(&spinning);
    Form1 form;
    form.Show();
    return app.exec();
}
