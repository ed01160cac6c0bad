// How long the bench takes from its start to its first painted frame on an X display: starts
// the program, finds its window by the process id the window carries, and polls a column of
// the window's pixels at x = 500 (every millisecond) until the grey top side of the coil's
// wire loop appears there, which the layout draws last of the scene's first painting. Prints
// the seconds to the window's mapping and to that frame, then ends the program.
// A figure-printing tool, not a test.
//
//   first_frame PROGRAM      (DISPLAY must name the display)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The process id a top-level window carries, or 0.
long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The program's viewable top-level window, or None.
Window findWindow(Display* display, pid_t pid)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && windowPid(display, children[i]) == pid)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// Whether the wire loop's grey (128, 128, 128) is in the window's column x = 500, top 80 rows.
bool wireShown(Display* display, Window window)
{
    XImage* column = XGetImage(display, window, 500, 0, 1, 80, AllPlanes, ZPixmap);
    if (!column)
        return false;
    bool grey = false;
    for (int y = 0; y < 80 && !grey; ++y)
        grey = (XGetPixel(column, 0, y) & 0xffffff) == 0x808080;
    XDestroyImage(column);
    return grey;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    double mapped = -1;
    double painted = -1;
    Window window = None;
    while (painted < 0 && seconds() < 20) {
        if (window == None) {
            window = findWindow(display, pid);
            if (window != None)
                mapped = seconds();
        }
        if (window != None && wireShown(display, window))
            painted = seconds();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (painted < 0) {
        std::printf("no first frame within 20 s\n");
        return 1;
    }
    std::printf("mapped %.3f s, first frame %.3f s\n", mapped, painted);
    return 0;
}
