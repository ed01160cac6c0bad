// What the bench's tests share: the front end installed once, message boxes answered and
// recorded, the end of the program and started programs recorded, the surface grabbed.
#pragma once

#include "forms/runtime.h"
#include "forms/surface.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace benchtest {

// Installs the Qt front end (once per process) and pins the decimal separator to a point.
void installFrontEnd();

struct Message {
    std::string text;
    int style = 0;
    std::string title;
};

// Answers every message box with `answer` and records it; `onShow` runs while the box
// would be open. Restores the real boxes when destroyed.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = 1);
    ~MessageRecorder();
    std::vector<Message> messages;
    int answer;
    std::function<void(const Message&)> onShow;
};

// Records End instead of leaving the process; lowers the ending flag when destroyed.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    int calls = 0;
};

// Records the documents handed to the desktop instead of opening them; each answers at once
// as `succeed` says (false: nothing on the computer could show it), or, while `holdVerdicts`
// is set, not until the test calls its verdict from `held`, as the desktop's opener answers
// once it has ended.
class OpenRecorder {
public:
    explicit OpenRecorder(bool succeed = true);
    ~OpenRecorder();
    std::vector<std::string> opened;
    bool holdVerdicts = false;
    std::vector<forms::OpenVerdict> held;
};

// The form's client area as shown: both layers and the lightweight controls (no windowed
// controls), at the screen's density.
QImage grabSurface(forms::Form& form);
// One drawing layer of the form.
QImage layer(forms::Form& form, forms::Layer which);
// The colour at logical pixel (x, y) of an image made at any density: the device pixel that
// holds the logical pixel's centre.
QColor pixelAt(const QImage& image, double x, double y);

} // namespace benchtest
