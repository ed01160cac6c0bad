#include "earth/magnetic_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace earth {

namespace {

// One line of the model, for degree n = 1…12 and order m = 0…n in that order: the Gauss
// coefficients g, h and their yearly changes, in tenths of a nanotesla (per year).
struct Coefficient {
    std::int32_t g;
    std::int32_t h;
    std::int32_t gChange;
    std::int32_t hChange;
};

#include "earth/coefficients.inc"

constexpr int degree = 12;
static_assert(std::size(modelCoefficients) == degree * (degree + 3) / 2, "every n, m to degree 12");
constexpr double yearsValid = 5.0;
// The WGS-84 ellipsoid (km) and the model's reference radius (km).
constexpr double equatorRadius = 6378.137;
constexpr double flattening = 1 / 298.257223563;
constexpr double referenceRadius = 6371.2;
constexpr double degrees = 3.14159265358979323846 / 180;
// How near a pole (degrees) a latitude is taken: about 1 mm off it.
constexpr double poleMargin = 1e-8;

using Table = std::array<std::array<double, degree + 1>, degree + 1>;

// The Schmidt semi-normalised associated Legendre functions P(n, m) of cos θ and their
// derivatives by θ, for the geocentric colatitude θ, by the recursion on the degree.
void legendre(double cosTheta, double sinTheta, Table& p, Table& dp)
{
    // Gauss-normalised first, then scaled by the Schmidt factors.
    p[0][0] = 1;
    dp[0][0] = 0;
    for (int n = 1; n <= degree; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (n == m) {
                p[n][m] = sinTheta * p[n - 1][m - 1];
                dp[n][m] = sinTheta * dp[n - 1][m - 1] + cosTheta * p[n - 1][m - 1];
            } else {
                const double k = n == 1 ? 0.0 : double((n - 1) * (n - 1) - m * m) / double((2 * n - 1) * (2 * n - 3));
                const double p2 = n >= 2 ? p[n - 2][m] : 0.0;
                const double dp2 = n >= 2 ? dp[n - 2][m] : 0.0;
                p[n][m] = cosTheta * p[n - 1][m] - k * p2;
                dp[n][m] = cosTheta * dp[n - 1][m] - sinTheta * p[n - 1][m] - k * dp2;
            }
        }
    }
    double schmidt = 1;
    for (int n = 1; n <= degree; ++n) {
        schmidt *= double(2 * n - 1) / n;
        double factor = schmidt;
        for (int m = 0; m <= n; ++m) {
            if (m > 0)
                factor *= std::sqrt(double((n - m + 1) * (m == 1 ? 2 : 1)) / double(n + m));
            p[n][m] *= factor;
            dp[n][m] *= factor;
        }
    }
}

} // namespace

MagneticField magneticField(double latitude, double longitude, double height, double year)
{
    latitude = std::clamp(latitude, -90 + poleMargin, 90 - poleMargin);
    const double phi = latitude * degrees;
    const double lambda = longitude * degrees;

    // Geodetic to geocentric: the point's distance from the centre and its geocentric latitude.
    const double e2 = flattening * (2 - flattening);
    const double sinPhi = std::sin(phi);
    const double primeVertical = equatorRadius / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const double p = (primeVertical + height) * std::cos(phi);
    const double z = (primeVertical * (1 - e2) + height) * sinPhi;
    const double r = std::sqrt(p * p + z * z);
    const double geocentric = std::atan2(z, p);
    const double cosTheta = std::sin(geocentric);
    const double sinTheta = std::cos(geocentric);

    Table P{};
    Table dP{};
    legendre(cosTheta, sinTheta, P, dP);

    // The field in the geocentric frame: north, east and down (towards the centre).
    // (a / r)^(n + 2) for each degree n.
    std::array<double, degree + 1> ratios{};
    ratios[0] = (referenceRadius / r) * (referenceRadius / r);
    for (int n = 1; n <= degree; ++n)
        ratios[n] = ratios[n - 1] * (referenceRadius / r);
    double north = 0;
    double east = 0;
    double down = 0;
    const double elapsed = year - fileEpoch;
    int n = 1;
    int m = 0;
    for (const Coefficient& c : modelCoefficients) {
        const double g = (c.g + elapsed * c.gChange) / 10;
        const double h = (c.h + elapsed * c.hChange) / 10;
        const double ratio = ratios[n];
        const double cosM = std::cos(m * lambda);
        const double sinM = std::sin(m * lambda);
        const double along = g * cosM + h * sinM;
        north += ratio * along * dP[n][m];
        east += ratio * m * (g * sinM - h * cosM) * P[n][m];
        down -= ratio * (n + 1) * along * P[n][m];
        if (++m > n) {
            ++n;
            m = 0;
        }
    }
    east /= sinTheta;

    // Turned from the geocentric to the geodetic vertical.
    const double tilt = geocentric - phi;
    MagneticField field;
    field.north = north * std::cos(tilt) - down * std::sin(tilt);
    field.east = east;
    field.down = north * std::sin(tilt) + down * std::cos(tilt);
    field.horizontal = std::sqrt(field.north * field.north + field.east * field.east);
    field.total = std::sqrt(field.horizontal * field.horizontal + field.down * field.down);
    field.inclination = std::atan2(field.down, field.horizontal) / degrees;
    field.declination = std::atan2(field.east, field.north) / degrees;
    return field;
}

std::string modelName()
{
    return fileModelName;
}

double modelFirstYear()
{
    return fileEpoch;
}

double modelLastYear()
{
    return fileEpoch + yearsValid;
}

double modelYear(int calendarYear)
{
    return std::clamp(double(calendarYear), modelFirstYear(), modelLastYear());
}

bool modelHolds(int calendarYear)
{
    return modelYear(calendarYear) == double(calendarYear);
}

namespace {

std::optional<int> setYear; // the year a test has set

} // namespace

void setCurrentYear(std::optional<int> calendarYear)
{
    setYear = calendarYear;
}

int currentYear()
{
    if (setYear)
        return *setYear;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc.tm_year + 1900;
}

} // namespace earth
