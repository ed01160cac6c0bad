// The journal's graph of tg α_ср against I: each run that gives a field a point and, with the
// calculation shown, the least-squares line through the origin. Drawn in the window's picture
// box, and written as vector shapes (SVG) for the printed page.
#include "window/form3.h"

#include "forms/format.h"
#include "window/language.h"
#include "window/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using texts::tr;

namespace {

constexpr forms::Color graphInk = forms::rgb(0, 0, 0);
constexpr forms::Color gridInk = forms::rgb(210, 210, 210);
constexpr forms::Color pointInk = forms::rgb(0, 70, 200);
constexpr forms::Color lineInk = forms::rgb(200, 30, 30);
constexpr double pointRadius = 3.5;

char separator()
{
    const std::string s = forms::decimalSeparator();
    return s.empty() ? ',' : s[0];
}

// An axis from 0 to the round number next beyond the largest value on it, in round steps (1, 2
// or 5 times a power of ten, about five to the axis), so that no point lies on the plot's edge.
struct Axis {
    explicit Axis(double largest)
    {
        const double rough = largest / 5;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        step = 10 * power;
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * power >= rough) {
                step = factor * power;
                break;
            }
        top = (std::floor(largest / step + 1e-9) + 1) * step;
        decimals = std::max(0, journal::decimalsFor(step, 1));
    }
    int ticks() const { return int(std::lround(top / step)); }
    std::string label(int tick, char sep) const { return journal::fixed(tick * step, decimals, sep); }
    double step = 1;
    double top = 1;
    int decimals = 0;
};

// What the graph shows: its points, its axes and the line's slope, if the line is drawn.
struct Plot {
    std::vector<std::pair<double, double>> points;
    Axis x{0.1};
    Axis y{0.5};
    std::optional<double> slope;
};

Plot plotOf(const journal::Journal& log, const journal::Processing& p, bool withLine)
{
    Plot plot;
    // Without points, axes to 0,1 A and 0,5.
    double xLargest = 0.09, yLargest = 0.45;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (p.runs[i].field) {
            const double x = log.rows()[i].reading.current;
            const double y = std::tan(*p.runs[i].meanAngle * std::numbers::pi / 180.0);
            plot.points.emplace_back(x, y);
            xLargest = std::max(xLargest, x);
            yLargest = std::max(yLargest, y);
        }
    plot.x = Axis(xLargest);
    plot.y = Axis(yLargest);
    if (withLine && p.slope && *p.slope > 0)
        plot.slope = *p.slope;
    return plot;
}

// The plot's frame in a picture of `width` × `height`: room on the left for the numbers of tg α,
// under it for those of I and the axis's name, above it for the name of tg α.
struct Frame {
    Frame(double width, double height) : right(width - 22), bottom(height - 34) { }
    double x(const Plot& plot, double value) const { return left + (right - left) * value / plot.x.top; }
    double y(const Plot& plot, double value) const { return bottom - (bottom - top) * value / plot.y.top; }
    // Where the line through the origin leaves the plot.
    double lineEnd(const Plot& plot) const { return std::min(plot.x.top, plot.y.top / *plot.slope); }
    double left = 46;
    double right;
    double top = 18;
    double bottom;
};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string svgColor(forms::Color c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
    return text;
}

std::string svgLine(double x1, double y1, double x2, double y2, forms::Color color, double width = 0.75)
{
    return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2)
           + "\" stroke=\"" + svgColor(color) + "\" stroke-width=\"" + number(width) + "\"/>";
}

// Text for SVG: the markup's own characters written out.
std::string svgText(double x, double y, const std::string& text, const char* anchor)
{
    std::string out = "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\">";
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out + "</text>";
}

} // namespace

void Form3::drawGraph(const journal::Processing& p)
{
    forms::PictureBox& g = PicGraph;
    g.AutoRedraw = true;
    g.Cls();
    const Plot plot = plotOf(log, p, calculationShown_);
    const Frame f(g.ScaleWidth(), g.ScaleHeight());
    auto px = [&](double x) { return float(f.x(plot, x)); };
    auto py = [&](double y) { return float(f.y(plot, y)); };
    const float left = float(f.left), right = float(f.right), top = float(f.top), bottom = float(f.bottom);

    const char sep = separator();
    g.SurfaceFont = forms::Font{"", 8};
    g.ForeColor = graphInk;
    g.DrawWidth = 1;
    for (int i = 0; i <= plot.x.ticks(); ++i) {
        const double x = i * plot.x.step;
        if (i > 0)
            g.Line(px(x), top, px(x), bottom, gridInk);
        g.Line(px(x), bottom, px(x), bottom + 4, graphInk);
        g.CurrentX = px(x) - 10;
        g.CurrentY = bottom + 5;
        g.Print(plot.x.label(i, sep));
    }
    for (int i = 0; i <= plot.y.ticks(); ++i) {
        const double y = i * plot.y.step;
        if (i > 0)
            g.Line(left, py(y), right, py(y), gridInk);
        g.Line(left - 4, py(y), left, py(y), graphInk);
        g.CurrentX = 4;
        g.CurrentY = py(y) - 7;
        g.Print(plot.y.label(i, sep));
    }
    g.Line(left, bottom, right, bottom, graphInk);
    g.Line(left, bottom, left, top, graphInk);
    g.CurrentX = right - 30;
    g.CurrentY = bottom + 18;
    g.Print(tr(texts::graphCurrentAxis));
    // The vertical axis's name beside its top, clear of the numbers under it.
    g.CurrentX = left + 6;
    g.CurrentY = 1;
    g.Print(tr(texts::graphTangentAxis));

    if (plot.slope) {
        const double xEnd = f.lineEnd(plot);
        g.DrawWidth = 2;
        g.Line(px(0), py(0), px(xEnd), py(*plot.slope * xEnd), lineInk);
    }
    g.DrawWidth = 1;
    g.FillStyle = 0;
    g.FillColor = pointInk;
    for (const auto& [x, y] : plot.points)
        g.Circle(px(x), py(y), pointRadius, pointInk);
    g.FillStyle = 1;
}

std::string Form3::graphSvg(const journal::Processing& p, double width, double height) const
{
    const Plot plot = plotOf(log, p, true);
    const Frame f(width, height);
    const char sep = separator();
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\""
                      + number(width) + "pt\" height=\"" + number(height) + "pt\" viewBox=\"0 0 " + number(width) + " "
                      + number(height) + "\" font-family=\"sans-serif\" font-size=\"8\" fill=\"#000\">";
    for (int i = 0; i <= plot.x.ticks(); ++i) {
        const double x = f.x(plot, i * plot.x.step);
        if (i > 0)
            svg += svgLine(x, f.top, x, f.bottom, gridInk, 0.5);
        svg += svgLine(x, f.bottom, x, f.bottom + 4, graphInk);
        svg += svgText(x, f.bottom + 13, plot.x.label(i, sep), "middle");
    }
    for (int i = 0; i <= plot.y.ticks(); ++i) {
        const double y = f.y(plot, i * plot.y.step);
        if (i > 0)
            svg += svgLine(f.left, y, f.right, y, gridInk, 0.5);
        svg += svgLine(f.left - 4, y, f.left, y, graphInk);
        svg += svgText(f.left - 6, y + 3, plot.y.label(i, sep), "end");
    }
    svg += svgLine(f.left, f.bottom, f.right, f.bottom, graphInk);
    svg += svgLine(f.left, f.bottom, f.left, f.top, graphInk);
    svg += svgText(f.right, f.bottom + 27, tr(texts::graphCurrentAxis), "end");
    svg += svgText(f.left + 6, f.top - 6, tr(texts::graphTangentAxis), "start");
    if (plot.slope) {
        const double xEnd = f.lineEnd(plot);
        svg += svgLine(f.x(plot, 0), f.y(plot, 0), f.x(plot, xEnd), f.y(plot, *plot.slope * xEnd), lineInk, 1.5);
    }
    for (const auto& [x, y] : plot.points)
        svg += "<circle cx=\"" + number(f.x(plot, x)) + "\" cy=\"" + number(f.y(plot, y)) + "\" r=\"" + number(pointRadius * 0.8)
               + "\" fill=\"" + svgColor(pointInk) + "\"/>";
    return svg + "</svg>";
}
