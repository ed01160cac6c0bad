// The tangent-galvanometer bench in a web browser: starts the forms runtime on the page and
// shows the main window, then handles the page's events until the program ends.
#include "forms/runtime.h"
#include "forms/web/backend.h"
#include "window/form1.h"

int main()
{
    forms::web::install();
    Form1 form;
    form.Show();
    while (!forms::ending())
        forms::WaitForEvents();
    return 0;
}
