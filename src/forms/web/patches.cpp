#include "forms/web/patches.h"

#include <algorithm>
#include <cmath>

namespace forms::web {

namespace {

// Past this many patches they are painted as one rectangle round them all.
constexpr std::size_t mostPatches = 96;
// Joining two patches may add this much area (square pixels) beyond what they cover: the
// charges along one side of the loop, drawn a few pixels apart, join into one strip.
constexpr double joinSlack = 400;

double area(const RectF& r)
{
    return r.width * r.height;
}

RectF united(const RectF& a, const RectF& b)
{
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    const double right = std::max(a.left + a.width, b.left + b.width);
    const double bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

void Patches::add(const RectF& touched)
{
    if (!(touched.width > 0 && touched.height > 0))
        return;
    const double left = std::floor(touched.left) - 1;
    const double top = std::floor(touched.top) - 1;
    RectF patch{left, top, std::ceil(touched.left + touched.width) + 1 - left,
                std::ceil(touched.top + touched.height) + 1 - top};
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = patches_.begin(); it != patches_.end(); ++it) {
            const RectF both = united(*it, patch);
            if (area(both) <= area(*it) + area(patch) + joinSlack) {
                patch = both;
                patches_.erase(it);
                joined = true;
                break;
            }
        }
    }
    patches_.push_back(patch);
    if (patches_.size() > mostPatches) {
        RectF all = patches_.front();
        for (const RectF& r : patches_)
            all = united(all, r);
        patches_.assign(1, all);
    }
}

std::vector<RectF> Patches::take()
{
    std::vector<RectF> taken;
    taken.swap(patches_);
    return taken;
}

} // namespace forms::web
