#include "forms/qt/raster.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <limits>

namespace forms::qt::raster {

namespace {

// A stretch of one row, in device pixels; empty while `lo` is above `hi`.
struct Span {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();

    bool empty() const { return !(lo <= hi); }
    // The smallest span holding both: their union wherever the shape is convex.
    void unite(const Span& other)
    {
        if (other.empty())
            return;
        lo = std::min(lo, other.lo);
        hi = std::max(hi, other.hi);
    }
};

// A logical coordinate in device pixels, counted so that a pixel's index is its centre.
double toDevice(double logical, double ratio)
{
    return (logical + 0.5) * ratio - 0.5;
}

// The first index at or after `value`, kept within lo..hi whatever its size.
int ceilIndex(double value, int lo, int hi)
{
    if (!(value > lo))
        return lo;
    if (value >= hi)
        return hi;
    const int index = int(value);
    return index < value ? index + 1 : index;
}

// The last index at or before `value`, kept within lo..hi whatever its size.
int floorIndex(double value, int lo, int hi)
{
    if (!(value > lo))
        return lo;
    if (value >= hi)
        return hi;
    const int index = int(value);
    return index > value ? index - 1 : index;
}

// The part of row `y` within `reach` of the point (cx, cy).
Span discSpan(double cx, double cy, double reach, double y)
{
    const double dy = y - cy;
    const double halfSquared = reach * reach - dy * dy;
    if (reach < 0 || halfSquared < 0)
        return {};
    const double half = std::sqrt(halfSquared);
    return {cx - half, cx + half};
}

// The u for which lo <= c·u <= hi, `inverse` being 1 / c.
Span solve(double c, double inverse, double lo, double hi)
{
    if (c > 0)
        return {lo * inverse, hi * inverse};
    if (c < 0)
        return {hi * inverse, lo * inverse};
    if (lo <= 0 && 0 <= hi)
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    return {};
}

// `colour` (opaque) laid over a premultiplied pixel at `alpha` out of 255, two channels at a
// time, as Qt's INTERPOLATE_PIXEL_255; 0 leaves the pixel as it was and 255 gives the colour
// exactly.
QRgb blend(QRgb pixel, QRgb colour, unsigned alpha)
{
    const unsigned rest = 255 - alpha;
    unsigned redBlue = (colour & 0xff00ff) * alpha + (pixel & 0xff00ff) * rest;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned alphaGreen = ((colour >> 8) & 0xff00ff) * alpha + ((pixel >> 8) & 0xff00ff) * rest;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

// Sets the pixels from `from` up to `to` to `colour`; runs across a large disc are long, and
// the C library's wide-character fill writes them many pixels at a time.
void fillRun(QRgb* from, QRgb* to, QRgb colour)
{
    if (to <= from)
        return;
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t*>(from), wchar_t(colour), std::size_t(to - from));
    else
        std::fill(from, to, colour);
}

// Paints `colour` over a pixel as far as the shape covers it (0 nothing, 1 wholly). No pixel
// is worth a branch on its coverage, which is too irregular from pixel to pixel to foretell.
inline void cover(QRgb& pixel, QRgb colour, double covered)
{
    pixel = blend(pixel, colour, unsigned(std::clamp(covered, 0.0, 1.0) * 255 + 0.5));
}

// Paints a shape row by row from `top` to `bottom` (device pixels): `spans(y)` gives the
// stretch of row y the shape touches and, inside it, the stretch it covers wholly; the
// pixels of the second take `solid` (or are left alone without it), the others are shaded by
// `shade(x, y, pixel)`. Only rows and columns of the image are visited, however far the
// shape reaches beyond it.
template <typename Spans, typename Shade>
void paintRows(QImage& image, double top, double bottom, Spans spans, Shade shade, const QRgb* solid)
{
    const int width = image.width();
    const int height = image.height();
    const int first = ceilIndex(top, 0, height);
    const int last = floorIndex(bottom, -1, height - 1);
    if (first > last)
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = first; y <= last; ++y) {
        const auto [touched, whole] = spans(double(y));
        if (touched.empty())
            continue;
        const int from = ceilIndex(touched.lo, 0, width);
        const int to = floorIndex(touched.hi, -1, width - 1);
        if (from > to)
            continue;
        int wholeFrom = to + 1;
        int wholeTo = to;
        if (!whole.empty()) {
            wholeFrom = ceilIndex(whole.lo, from, to + 1);
            wholeTo = floorIndex(whole.hi, wholeFrom - 1, to);
        }
        auto* const pixels = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = from; x < wholeFrom; ++x)
            shade(x, y, pixels[x]);
        if (solid)
            fillRun(pixels + wholeFrom, pixels + wholeTo + 1, *solid);
        for (int x = wholeTo + 1; x <= to; ++x)
            shade(x, y, pixels[x]);
    }
}

// A segment of some length no wider than a device pixel (`half` its half width), from
// (ax, ay) by (dx, dy) in device pixels, walked along its major axis: the ramp is measured
// across it, so every pixel it touches lies in one of the two rows (columns, if steep) nearest
// the line, beyond its ends too. Beside the segment a pixel is covered by how near its centre
// lies to the line; beyond the ends by how near it lies to the end, the distance stretched as
// the ramp is.
void hairline(QImage& image, double ax, double ay, double dx, double dy, double half, QRgb colour)
{
    const bool steep = std::abs(dy) > std::abs(dx);
    const double startMajor = steep ? ay : ax;
    const double startMinor = steep ? ax : ay;
    const double major = steep ? dy : dx;
    const double minor = steep ? dx : dy;
    const double slope = minor / major;
    const double lengthSquared = dx * dx + dy * dy;
    const double stretch = std::sqrt(lengthSquared) / std::abs(major);
    const int majorSize = steep ? image.height() : image.width();
    const int minorSize = steep ? image.width() : image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int first = ceilIndex(std::min(startMajor, startMajor + major) - 1, 0, majorSize);
    const int last = floorIndex(std::max(startMajor, startMajor + major) + 1, -1, majorSize - 1);
    for (int i = first; i <= last; ++i) {
        const double u = i - startMajor;
        const double centre = startMinor + u * slope;
        const int nearest = floorIndex(centre, -1, minorSize);
        for (int j = std::max(nearest, 0); j <= std::min(nearest + 1, minorSize - 1); ++j) {
            const double k = j - startMinor;
            const double along = u * major + k * minor;
            double covered;
            if (along > 0 && along < lengthSquared) {
                covered = half + 0.5 - std::abs(j - centre);
            } else {
                const double eu = along > 0 ? u - major : u;
                const double ek = along > 0 ? k - minor : k;
                covered = half + 0.5 - std::sqrt(eu * eu + ek * ek) * stretch;
            }
            auto* const row = reinterpret_cast<QRgb*>(bits + (steep ? i : j) * stride);
            cover(row[steep ? j : i], colour, covered);
        }
    }
}

// The contract every shape is drawn under.
[[maybe_unused]] bool drawable(const QImage& image, std::initializer_list<QRgb> colours)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    return std::all_of(colours.begin(), colours.end(), [](QRgb colour) { return qAlpha(colour) == 255; });
}

} // namespace

void segment(QImage& image, double x1, double y1, double x2, double y2, double width, QRgb colour)
{
    Q_ASSERT(drawable(image, {colour}));
    const double ratio = image.devicePixelRatio();
    const double ax = toDevice(x1, ratio);
    const double ay = toDevice(y1, ratio);
    const double dx = toDevice(x2, ratio) - ax;
    const double dy = toDevice(y2, ratio) - ay;
    const double half = width * ratio / 2;
    const double lengthSquared = dx * dx + dy * dy;
    // A line no wider than a device pixel has one pixel's worth of ink in each column (each
    // row, if steep) shared by the pixels nearest it, as thin lines are drawn on screens.
    if (half <= 0.5 && lengthSquared > 0)
        return hairline(image, ax, ay, dx, dy, half, colour);
    const double length = std::sqrt(lengthSquared);
    const bool hasLength = lengthSquared > 0;
    const double inverseLength = hasLength ? 1 / length : 0;
    const double inverseDx = dx != 0 ? 1 / dx : 0;
    const double inverseDy = dy != 0 ? 1 / dy : 0;
    // Pixels within `reach` of the segment are touched, those within `core` wholly covered.
    const double reach = half + 0.5;
    const double core = half - 0.5;

    // The part of row y within `distance` of the segment: the band along it and the discs round
    // its ends, one stretch as the shape is convex. With u = x - ax and k = y - ay the band is
    // where 0 <= u·dx + k·dy <= length² and |k·dx - u·dy| <= distance·length.
    const auto within = [=](double k, double distance) {
        Span span;
        if (distance < 0)
            return span;
        if (std::abs(k) <= distance)
            span.unite(discSpan(ax, 0, distance, k));
        if (std::abs(k - dy) <= distance)
            span.unite(discSpan(ax + dx, dy, distance, k));
        if (hasLength) {
            const Span along = solve(dx, inverseDx, -k * dy, lengthSquared - k * dy);
            const Span across = solve(dy, inverseDy, k * dx - distance * length, k * dx + distance * length);
            span.unite({std::max(along.lo, across.lo) + ax, std::min(along.hi, across.hi) + ax});
        }
        return span;
    };
    const auto spans = [=](double y) { return std::pair{within(y - ay, reach), within(y - ay, core)}; };
    // Beside the segment a pixel's distance is square to the line; beyond its ends it is the
    // distance to the nearer end.
    const auto shade = [=](int x, int y, QRgb& pixel) {
        const double u = x - ax;
        const double k = y - ay;
        const double along = u * dx + k * dy;
        double distance;
        if (along > 0 && along < lengthSquared) {
            distance = std::abs(k * dx - u * dy) * inverseLength;
        } else {
            const double ex = along > 0 ? u - dx : u;
            const double ey = along > 0 ? k - dy : k;
            distance = std::sqrt(ex * ex + ey * ey);
        }
        cover(pixel, colour, reach - distance);
    };
    paintRows(image, std::min(ay, ay + dy) - reach, std::max(ay, ay + dy) + reach, spans, shade, &colour);
}

void circle(QImage& image, double x, double y, double radius, double width, QRgb outline, bool filled, QRgb fill)
{
    Q_ASSERT(drawable(image, {outline, fill}));
    const double ratio = image.devicePixelRatio();
    const double cx = toDevice(x, ratio);
    const double cy = toDevice(y, ratio);
    const double r = std::abs(radius) * ratio;
    const double half = width * ratio / 2;
    const double reach = r + half + 0.5;
    // Inside this the outline is gone and the fill, if any, is whole.
    const double bare = r - half - 0.5;
    const auto spans = [=](double row) {
        return std::pair{discSpan(cx, cy, reach, row), discSpan(cx, cy, bare, row)};
    };
    // An outline no wider than a device pixel is thin as a thin segment is: its ramp measured
    // across the columns, or the rows where the circle runs steep.
    const bool thin = half <= 0.5;
    const auto shade = [=](int px, int py, QRgb& pixel) {
        const double u = px - cx;
        const double k = py - cy;
        const double d = std::sqrt(u * u + k * k);
        if (filled)
            cover(pixel, fill, r + 0.5 - d);
        const double major = std::max(std::abs(u), std::abs(k));
        const double stretch = thin && major > 0 ? d / major : 1.0;
        cover(pixel, outline, half + 0.5 - std::abs(d - r) * stretch);
    };
    paintRows(image, cy - reach, cy + reach, spans, shade, filled ? &fill : nullptr);
}

void fillRect(QImage& image, const QRect& area, QRgb colour)
{
    Q_ASSERT(drawable(image, {colour}));
    const QRect cut = area.intersected(image.rect());
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* const pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        fillRun(pixels + cut.left(), pixels + cut.right() + 1, colour);
    }
}

// Row by row the crisp circle's pixels are runs: the outline from the outer edge in to the
// inner one on either side, the fill between.
void crispCircle(QImage& image, double x, double y, double radius, QRgb outline, bool filled, QRgb fill)
{
    Q_ASSERT(drawable(image, {outline, fill}));
    const double ratio = image.devicePixelRatio();
    const double cx = toDevice(std::round(x), ratio);
    const double cy = toDevice(std::round(y), ratio);
    const double outer = (radius + 0.5) * ratio;
    const double inner = (radius - 0.5) * ratio;
    const int width = image.width();
    const int height = image.height();
    if (!(cx + outer >= 0 && cx - outer <= width && cy + outer >= 0 && cy - outer <= height))
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int top = ceilIndex(cy - outer, 0, height);
    const int bottom = floorIndex(cy + outer, -1, height - 1);
    for (int py = top; py <= bottom; ++py) {
        const double dy = py - cy;
        const double outerHalf = std::sqrt(std::max(0.0, outer * outer - dy * dy));
        // Every edge kept within the row: runs beyond it come out empty.
        const int outerLeft = ceilIndex(cx - outerHalf, 0, width);
        const int outerRight = floorIndex(cx + outerHalf, -1, width - 1);
        int innerLeft = outerRight + 1;
        int innerRight = outerRight;
        if (inner >= 0 && inner * inner >= dy * dy) {
            const double innerHalf = std::sqrt(inner * inner - dy * dy);
            innerLeft = ceilIndex(cx - innerHalf, 0, width);
            innerRight = floorIndex(cx + innerHalf, -1, width - 1);
        }
        auto* const pixels = reinterpret_cast<QRgb*>(bits + py * stride);
        std::fill(pixels + outerLeft, pixels + std::max(outerLeft, innerLeft), outline);
        if (filled)
            std::fill(pixels + innerLeft, pixels + std::max(innerLeft, innerRight + 1), fill);
        std::fill(pixels + innerRight + 1, pixels + std::max(innerRight + 1, outerRight + 1), outline);
    }
}

} // namespace forms::qt::raster
