/*
 * Test helpers that take over the runtime's message-box, End and document-open hooks and read back
 * what the Qt front end drew. Each recorder installs its hook in its constructor with a lambda
 * that captures the recorder, and clears the hook in its destructor, so a recorder must outlive
 * every call made while it is in place. Grabbing casts the form's peer to the Qt window peer and
 * reads its surface.
 */
#include "support/bench_test.h"

#include "forms/form.h"
#include "forms/qt/backend.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"

#include <QLocale>

#include <cmath>

namespace benchtest {

void installFrontEnd()
{
    // Function-local static, so forms::qt::install runs at most once per process however many
    // tests call this.
    static bool installed = false;
    if (!installed) {
        forms::qt::install();
        installed = true;
    }
    // Runs on every call, not only the first.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

MessageRecorder::MessageRecorder(int answer) : answer(answer)
{
    // The lambda reads this->answer at each box, so a test may change the answer between boxes;
    // onShow gets a reference into messages that a later push_back can invalidate.
    forms::setMessageBoxFunction([this](const std::string& text, int style, const std::string& title) {
        messages.push_back({text, style, title});
        if (onShow)
            onShow(messages.back());
        return this->answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    // Clears the hook rather than restoring an earlier recorder's.
    forms::setMessageBoxFunction({});
}

EndRecorder::EndRecorder()
{
    forms::setEndFunction([this] { ++calls; });
}

EndRecorder::~EndRecorder()
{
    forms::setEndFunction({});
    // Lowers the ending flag only after the hook is cleared.
    forms::resetEnding();
}

OpenRecorder::OpenRecorder(bool succeed)
{
    // holdVerdicts is read at each open, so a test can switch holding on or off between opens;
    // succeed is fixed at construction.
    forms::setOpenFunction([this, succeed](const std::string& path, forms::OpenVerdict verdict) {
        opened.push_back(path);
        if (holdVerdicts)
            held.push_back(std::move(verdict));
        else
            verdict(succeed);
    });
}

OpenRecorder::~OpenRecorder()
{
    forms::setOpenFunction({});
}

QImage grabSurface(forms::Form& form)
{
    // A reference dynamic_cast throws std::bad_cast if the form is not shown through the Qt front
    // end.
    auto& peer = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer());
    return peer.surface()->grab();
}

QImage layer(forms::Form& form, forms::Layer which)
{
    auto& peer = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer());
    return peer.surface()->canvas().image(which);
}

QColor pixelAt(const QImage& image, double x, double y)
{
    const double ratio = image.devicePixelRatio();
    // The device pixel under the logical pixel's centre: x = 3 at ratio 2 gives floor(3.5 × 2) =
    // 7; at ratio 1.5, floor(5.25) = 5.
    const int px = int(std::floor((x + 0.5) * ratio));
    const int py = int(std::floor((y + 0.5) * ratio));
    // Outside the image, the result is an invalid QColor.
    if (!image.valid(px, py))
        return QColor();
    return image.pixelColor(px, py);
}

} // namespace benchtest
