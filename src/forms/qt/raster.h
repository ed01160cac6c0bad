// Shapes written straight into the premultiplied pixels of a layer image, at the image's
// density, in logical coordinates whose whole numbers are pixel centres. The dial alone is
// some two hundred segments and two large discs, redrawn at every layout; a painter opened for
// each of them costs several times what the pixels do.
//
// The methods are the usual ones. Smoothing is coverage from distance: a pixel takes the
// colour in the measure its centre lies inside the shape, with a ramp one pixel wide across
// the edge. A line no wider than a pixel is a Wu-style hairline: walked along its major axis,
// one pixel of ink a step shared by the two pixels nearest the line. Colours are laid over the
// pixels with Qt's own blend (INTERPOLATE_PIXEL_255, two channels at a time).
//
// The contract, asserted in debug builds: images are QImage::Format_ARGB32_Premultiplied and
// colours opaque (alpha 255). The drawing stays as it is; new shapes belong to the front ends'
// layers, not here.
#pragma once

#include <QImage>

namespace forms::qt::raster {

// A segment `width` logical pixels wide with round ends, smoothed: each device pixel takes
// `colour` in the measure its centre lies within the shape, a pixel's width of ramp across
// the edge. A segment of no length is a round dot.
void segment(QImage& image, double x1, double y1, double x2, double y2, double width, QRgb colour);

// A circle of `radius` with an outline `width` wide centred on it, smoothed as `segment` is;
// with `filled`, the inside up to the outline's middle is `fill`, the outline drawn over it.
void circle(QImage& image, double x, double y, double radius, double width, QRgb outline, bool filled, QRgb fill);

// Sets the device pixels of `area` (cut to the image) to `colour`.
void fillRect(QImage& image, const QRect& area, QRgb colour);

// A small circle with an outline one pixel wide, not smoothed: centred on the middle of the
// pixel nearest (x, y), the device pixels whose centres lie within half a pixel of the circle
// take the outline colour, those inside it the fill. Every pixel is either fully painted or
// untouched, so drawing the same circle over it in another colour leaves no trace.
void crispCircle(QImage& image, double x, double y, double radius, QRgb outline, bool filled, QRgb fill);

} // namespace forms::qt::raster
