#include "forms/qt/paint_controls.h"

#include "forms/controls.h"
#include "forms/qt/canvas.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <memory>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {

QSvgRenderer* svgRenderer(const std::string& resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QString key = QString::fromStdString(resource);
    auto found = renderers.find(key);
    if (found == renderers.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/") + key);
        found = renderers.insert(key, renderer->isValid() ? renderer : nullptr);
    }
    return found->get();
}

void paintLabel(QPainter& painter, const Label& label, const QRectF& box)
{
    if (label.BackStyle == 1) {
        const QColor background = label.UseButtonFace ? QApplication::palette().color(QPalette::Button)
                                                      : toQColor(label.BackColor);
        painter.fillRect(box, background);
    }
    QRectF textBox = box;
    if (label.BorderStyle == 1) {
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        textBox = box.adjusted(1, 1, -1, -1);
    }
    const std::string shown = label.displayText();
    if (shown.empty())
        return;
    int alignment = Qt::AlignTop;
    switch (label.Alignment) {
    case 1: alignment |= Qt::AlignRight; break;
    case 2: alignment |= Qt::AlignHCenter; break;
    default: alignment |= Qt::AlignLeft; break;
    }
    painter.save();
    painter.setClipRect(textBox);
    painter.setFont(toQFont(label.LabelFont));
    painter.setPen(toQColor(label.ForeColor));
    QString text = QString::fromStdString(shown);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(textBox, alignment, text);
    painter.restore();
}

// A picture rendered once for its place and the painter's density; the window repaints small
// areas often (the moving charges), and rendering the drawing anew each time would cost far
// more than copying it.
QImage renderedPicture(QSvgRenderer& renderer, const std::string& resource, const QRectF& box, qreal ratio)
{
    struct Key {
        std::string resource;
        QRectF box;
        qreal ratio;
        bool operator==(const Key&) const = default;
    };
    static std::vector<std::pair<Key, QImage>> cache;
    const Key key{resource, box, ratio};
    for (const auto& [cached, picture] : cache)
        if (cached == key)
            return picture;
    const QRectF device(box.topLeft() * ratio, box.size() * ratio);
    const QRect pixels = device.toAlignedRect();
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter, device.translated(-pixels.topLeft()));
    }
    picture.setDevicePixelRatio(ratio);
    if (cache.size() >= 64)
        cache.erase(cache.begin());
    cache.emplace_back(key, picture);
    return picture;
}

void paintImage(QPainter& painter, const Image& image, const QRectF& box)
{
    QSvgRenderer* renderer = svgRenderer(image.Picture);
    if (!renderer)
        return;
    const QRectF place = image.Stretch ? box : QRectF(box.topLeft(), QSizeF(renderer->defaultSize()));
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QImage picture = renderedPicture(*renderer, image.Picture, place, ratio);
    const QRectF device(place.topLeft() * ratio, place.size() * ratio);
    painter.drawImage(QPointF(device.toAlignedRect().topLeft()) / ratio, picture);
}

void paintLine(QPainter& painter, const LineShape& line, double k)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(toQColor(line.BorderColor), std::max<int>(1, line.BorderWidth), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(line.X1 * k, line.Y1 * k), QPointF(line.X2 * k, line.Y2 * k));
    painter.restore();
}

} // namespace

void paintControl(QPainter& painter, const Control& control, double k)
{
    if (auto* line = dynamic_cast<const LineShape*>(&control)) {
        paintLine(painter, *line, k);
        return;
    }
    const RectF b = control.bounds();
    const QRectF box(b.left * k, b.top * k, b.width * k, b.height * k);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (auto* label = dynamic_cast<const Label*>(&control))
        paintLabel(painter, *label, box);
    else if (auto* image = dynamic_cast<const Image*>(&control))
        paintImage(painter, *image, box);
}

} // namespace forms::qt
