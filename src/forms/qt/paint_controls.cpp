/*
 * Paints the lightweight controls (lines, labels and SVG pictures) onto a Qt painter at scale k.
 * Each draw routine builds a DrawingKey from everything that shapes its result and hands
 * paintCached a lambda. paintCached renders that lambda once into an image at the device's pixel
 * ratio and afterwards only copies the image. SVG renderers are loaded from Qt resources once per
 * name and kept in a static table.
 */
#include "forms/qt/paint_controls.h"

#include "forms/controls.h"
#include "forms/qt/canvas.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {

QSvgRenderer* svgRenderer(const std::string& resource)
{
    // The table is kept for the program's life. A resource that fails to load is stored as null,
    // so it is never loaded again and paintImage draws nothing for it.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QString key = QString::fromStdString(resource);
    auto found = renderers.find(key);
    if (found == renderers.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/") + key);
        found = renderers.insert(key, renderer->isValid() ? renderer : nullptr);
    }
    return found->get();
}

// What a cached drawing shows: the text it draws (a picture's resource, a caption) and every
// number that shapes it.
struct DrawingKey {
    std::string text;
    // Unused slots stay zero, so keys that use fewer numbers still compare equal field by field.
    std::array<double, 12> values{};
    bool operator==(const DrawingKey&) const = default;
};

// Draws once into an image over `box` (logical pixels) at the painter's density, and copies
// that image from then on. The window repaints small patches often (the moving charges), and
// rendering a picture, stroking a long smoothed line or laying out a caption anew for each
// patch would cost far more than copying it.
void paintCached(QPainter& painter, const DrawingKey& key, const QRectF& box, const std::function<void(QPainter&)>& draw)
{
    struct Entry {
        DrawingKey key;
        QRect pixels;
        qreal ratio;
        QImage image;
    };
    // Entries are ordered from least to most recently used, and bytes holds the sum of their image
    // sizes.
    static std::vector<Entry> cache;
    // At most 64 drawings and 32 MiB of pixels: a very large window's pictures are big.
    constexpr std::size_t mostDrawings = 64;
    constexpr qsizetype mostBytes = qsizetype(32) << 20;
    static qsizetype bytes = 0;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The box is snapped outward to whole device pixels: box (10.3, 5, 20, 10) at ratio 2 gives
    // pixels (20, 10, 41, 20) and origin (10, 5), so the image lands on pixel boundaries.
    const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
    const QPointF origin = QPointF(pixels.topLeft()) / ratio;
    auto found = std::find_if(cache.begin(), cache.end(), [&](const Entry& entry) {
        // Position and density are part of the match, so the same drawing at another place or on
        // another screen is a separate entry.
        return entry.pixels == pixels && entry.ratio == ratio && entry.key == key;
    });
    if (found != cache.end()) {
        // The longest unused drawing goes first when the cache is full.
        std::rotate(found, found + 1, cache.end());
        found = cache.end() - 1;
    } else {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the image is drawn at its true logical size, and the drawing code
        // works in the same logical coordinates as box.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter onImage(&image);
            // The painter is shifted so that a drawing given in window coordinates falls inside
            // the image.
            onImage.translate(-origin);
            draw(onImage);
        }
        // The oldest entries go first until one more fits under both limits; an image over 32 MiB
        // on its own empties the cache and is still stored.
        while (!cache.empty() && (cache.size() >= mostDrawings || bytes + image.sizeInBytes() > mostBytes)) {
            bytes -= cache.front().image.sizeInBytes();
            cache.erase(cache.begin());
        }
        bytes += image.sizeInBytes();
        found = cache.insert(cache.end(), Entry{key, pixels, ratio, image});
    }
    painter.drawImage(origin, found->image);
}

void drawLabel(QPainter& painter, const Label& label, const QRectF& box)
{
    // BackStyle 1 fills the box; any other value leaves it transparent.
    if (label.BackStyle == 1) {
        const QColor background = label.UseButtonFace ? QApplication::palette().color(QPalette::Button)
                                                      : toQColor(label.BackColor);
        painter.fillRect(box, background);
    }
    QRectF textBox = box;
    if (label.BorderStyle == 1) {
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel border on the box's outermost pixels, and the text
        // box then keeps clear of it.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        textBox = box.adjusted(1, 1, -1, -1);
    }
    const std::string shown = label.displayText();
    if (shown.empty())
        return;
    // Text always starts at the top; Alignment 1 is right, 2 is centred, and any other value is
    // left.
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
    // This makes each line break the single newline at which drawText breaks lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(textBox, alignment, text);
    painter.restore();
}

void paintLabel(QPainter& painter, const Label& label, const QRectF& box)
{
    // The resolved colour goes into the key, so a change of palette or of BackColor makes a new
    // drawing.
    const QColor background = label.UseButtonFace ? QApplication::palette().color(QPalette::Button)
                                                  : toQColor(label.BackColor);
    const Font& font = label.LabelFont;
    const DrawingKey key{label.displayText() + '\n' + font.name,
                         {font.sizePt, double(font.bold), double(font.italic), double(font.symbol),
                          double(label.BackStyle.get()), double(background.rgba()), double(label.ForeColor.get()),
                          double(label.Alignment.get()), double(label.BorderStyle.get()), box.width(), box.height()}};
    paintCached(painter, key, box, [&](QPainter& onImage) { drawLabel(onImage, label, box); });
}

void paintImage(QPainter& painter, const Image& image, const QRectF& box)
{
    QSvgRenderer* renderer = svgRenderer(image.Picture);
    if (!renderer)
        return;
    // When not stretched, the picture keeps its own default size, placed at the box's top-left
    // corner.
    const QRectF place = image.Stretch ? box : QRectF(box.topLeft(), QSizeF(renderer->defaultSize()));
    const DrawingKey key{image.Picture, {place.x(), place.y(), place.width(), place.height()}};
    paintCached(painter, key, place,
                [&](QPainter& onImage) { renderer->render(&onImage, place); });
}

void paintLine(QPainter& painter, const LineShape& line, double k)
{
    const RectF b = line.bounds();
    // The endpoints' bounds are scaled by k and grown a pixel each way for the half-pixel shift
    // and the antialiased edges.
    const QRectF box = QRectF(b.left * k, b.top * k, b.width * k, b.height * k).adjusted(-1, -1, 1, 1);
    const DrawingKey key{"line",
                         {line.X1 * k, line.Y1 * k, line.X2 * k, line.Y2 * k, double(line.BorderColor.get()),
                          double(line.BorderWidth.get())}};
    paintCached(painter, key, box, [&](QPainter& onImage) {
        onImage.setRenderHint(QPainter::Antialiasing);
        // The half-pixel shift puts a 1-pixel line on pixel centres so that it does not spread
        // over two rows.
        onImage.translate(0.5, 0.5);
        onImage.setPen(QPen(toQColor(line.BorderColor), std::max<int>(1, line.BorderWidth), Qt::SolidLine, Qt::RoundCap));
        onImage.drawLine(QPointF(line.X1 * k, line.Y1 * k), QPointF(line.X2 * k, line.Y2 * k));
    });
}

} // namespace

void paintControl(QPainter& painter, const Control& control, double k)
{
    // Lines are painted before the empty-box test below, so that test never skips them.
    if (auto* line = dynamic_cast<const LineShape*>(&control)) {
        paintLine(painter, *line, k);
        return;
    }
    const RectF b = control.bounds();
    const QRectF box(b.left * k, b.top * k, b.width * k, b.height * k);
    // A box with no area draws nothing; controls other than labels and images also draw nothing
    // here.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (auto* label = dynamic_cast<const Label*>(&control))
        paintLabel(painter, *label, box);
    else if (auto* image = dynamic_cast<const Image*>(&control))
        paintImage(painter, *image, box);
}

} // namespace forms::qt
