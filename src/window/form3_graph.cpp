// The journal's graph of tg α_ср against I: each run that gives a field a point and, with the
// calculation shown, the least-squares line through the origin. Drawn in the window's picture
// box, and written as vector shapes (SVG) for the printed page.
#include "window/form3.h"

#include "forms/format.h"
#include "forms/typeset.h"
#include "window/language.h"
#include "window/texts.h"

#include <algorithm>
#include <cmath>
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

// Where the graph is drawn: the window's picture box or the printed page's SVG. A text is placed
// by the point it hangs from: the middle of its top for the current's numbers, the end of its
// middle for those of tg α, its top-left corner for the axes' names.
class Pen {
public:
    enum class Hang { TopMiddle, MiddleEnd, TopLeft };
    virtual ~Pen() = default;
    virtual void line(double x1, double y1, double x2, double y2, forms::Color color, int width) = 0;
    virtual void text(double x, double y, const std::string& words, Hang hang) = 0;
    virtual void dot(double x, double y, forms::Color color) = 0;
};

// The graph drawn in a picture of `width` × `height` with `pen`.
void drawPlot(Pen& pen, const Plot& plot, double width, double height)
{
    const Frame f(width, height);
    const char sep = separator();
    for (int i = 0; i <= plot.x.ticks(); ++i) {
        const double x = f.x(plot, i * plot.x.step);
        if (i > 0)
            pen.line(x, f.top, x, f.bottom, gridInk, 1);
        pen.line(x, f.bottom, x, f.bottom + 4, graphInk, 1);
        pen.text(x, f.bottom + 5, plot.x.label(i, sep), Pen::Hang::TopMiddle);
    }
    for (int i = 0; i <= plot.y.ticks(); ++i) {
        const double y = f.y(plot, i * plot.y.step);
        if (i > 0)
            pen.line(f.left, y, f.right, y, gridInk, 1);
        pen.line(f.left - 4, y, f.left, y, graphInk, 1);
        pen.text(f.left - 6, y, plot.y.label(i, sep), Pen::Hang::MiddleEnd);
    }
    pen.line(f.left, f.bottom, f.right, f.bottom, graphInk, 1);
    pen.line(f.left, f.bottom, f.left, f.top, graphInk, 1);
    pen.text(f.right - 30, f.bottom + 18, tr(texts::graphCurrentAxis), Pen::Hang::TopLeft);
    // The vertical axis's name beside its top, clear of the numbers under it.
    pen.text(f.left + 6, 1, tr(texts::graphTangentAxis), Pen::Hang::TopLeft);
    if (plot.slope) {
        const double xEnd = f.lineEnd(plot);
        pen.line(f.x(plot, 0), f.y(plot, 0), f.x(plot, xEnd), f.y(plot, *plot.slope * xEnd), lineInk, 2);
    }
    for (const auto& [x, y] : plot.points)
        pen.dot(f.x(plot, x), f.y(plot, y), pointInk);
}

// On the window's picture box, in its pixels and its 8-point type.
class BoxPen : public Pen {
public:
    explicit BoxPen(forms::PictureBox& box) : box_(box)
    {
        box_.AutoRedraw = true;
        box_.Cls();
        box_.SurfaceFont = forms::Font{"", 8};
        box_.ForeColor = graphInk;
    }
    ~BoxPen() override
    {
        box_.DrawWidth = 1;
        box_.FillStyle = 1;
    }
    void line(double x1, double y1, double x2, double y2, forms::Color color, int width) override
    {
        box_.DrawWidth = std::int16_t(width);
        box_.Line(float(x1), float(y1), float(x2), float(y2), color);
    }
    // The numbers' widths are not measured: a number of the axes is some 20 pixels wide.
    void text(double x, double y, const std::string& words, Hang hang) override
    {
        box_.CurrentX = float(hang == Hang::TopMiddle ? x - 10 : hang == Hang::MiddleEnd ? 4 : x);
        box_.CurrentY = float(hang == Hang::MiddleEnd ? y - 7 : y);
        box_.Print(words);
    }
    void dot(double x, double y, forms::Color color) override
    {
        box_.DrawWidth = 1;
        box_.FillStyle = 0;
        box_.FillColor = color;
        box_.Circle(float(x), float(y), pointRadius, color);
    }

private:
    forms::PictureBox& box_;
};

// As SVG, in points, for the printed page: thin lines and 8-point type.
class SvgPen : public Pen {
public:
    void line(double x1, double y1, double x2, double y2, forms::Color color, int width) override
    {
        svg += "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2)
               + "\" stroke=\"" + colour(color) + "\" stroke-width=\"" + number(width * 0.6) + "\"/>";
    }
    void text(double x, double y, const std::string& words, Hang hang) override
    {
        const char* anchor = hang == Hang::TopMiddle ? "middle" : hang == Hang::MiddleEnd ? "end" : "start";
        svg += "<text x=\"" + number(x) + "\" y=\"" + number(hang == Hang::MiddleEnd ? y + 3 : y + 7) + "\" text-anchor=\""
               + anchor + "\">" + forms::htmlText(words) + "</text>";
    }
    void dot(double x, double y, forms::Color color) override
    {
        svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(pointRadius * 0.8) + "\" fill=\""
               + colour(color) + "\"/>";
    }
    std::string svg;

private:
    static std::string number(double value) { return journal::fixed(value, 2, '.'); }
    static std::string colour(forms::Color c)
    {
        static const char digits[] = "0123456789abcdef";
        std::string hex = "#";
        for (int part : {forms::redOf(c), forms::greenOf(c), forms::blueOf(c)})
            hex += {digits[part >> 4], digits[part & 15]};
        return hex;
    }
};

} // namespace

void Form3::drawGraph(const journal::Processing& p)
{
    BoxPen pen(PicGraph);
    drawPlot(pen, plotOf(log, p, calculationShown_), PicGraph.ScaleWidth(), PicGraph.ScaleHeight());
}

std::string Form3::graphSvg(const journal::Processing& p, double width, double height) const
{
    SvgPen pen;
    drawPlot(pen, plotOf(log, p, true), width, height);
    const std::string w = journal::fixed(width, 0, '.'), h = journal::fixed(height, 0, '.');
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "pt\" height=\"" + h + "pt\" viewBox=\"0 0 " + w
           + " " + h + "\" font-family=\"sans-serif\" font-size=\"8\">" + pen.svg + "</svg>";
}
