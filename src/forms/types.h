// Small value types of the forms runtime: packed colours, fonts, rectangles and the
// integer conversion the bench's routines rely on.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace forms {

// A 24-bit colour packed as red + 256 × green + 65536 × blue.
using Color = std::int32_t;

constexpr Color rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

// Conversion of a number to an integer: halves go to the even neighbour. A value beyond the
// integer's range gives its nearest end (not a number gives 0), never an undefined result.
template <class Integer>
Integer roundToInteger(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded == rounded))
        return 0;
    if (rounded <= double(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (rounded >= double(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(rounded);
}
inline std::int32_t cint(double value)
{
    return roundToInteger<std::int32_t>(value);
}
inline std::int16_t cint16(double value)
{
    return roundToInteger<std::int16_t>(value);
}

// A typeface as the controls name it. Sizes are in points at 96 dots per inch.
struct Font {
    std::string name;   // empty: the window's default font
    double sizePt = 0;  // 0: the default size
    bool bold = false;
    bool italic = false;
    bool symbol = false; // Symbol character set: Latin letters show as Greek ones
    bool operator==(const Font&) const = default;
};

struct RectF {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const RectF&) const = default;
};

} // namespace forms
