// The processing of the runs: per run, then over all runs, then the rounding of the result.
#include "journal/processing.h"

#include "journal/fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace journal {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The first significant figure's power of ten: −2 for 0.042, 1 for 18.4.
int leadingPower(double value) { return int(std::floor(std::log10(std::fabs(value)))); }

// The chance that Student's variable with the degrees of freedom lies within ±t, summed as a
// finite series in θ = arctan(t/√ν) (Abramowitz and Stegun, 26.7.3 and 26.7.4).
double withinT(double t, int freedom)
{
    const double theta = std::atan(t / std::sqrt(double(freedom)));
    const double c2 = std::cos(theta) * std::cos(theta);
    double term = 1;
    double sum = 1;
    if (freedom % 2 == 0) {
        for (int k = 2; k <= freedom - 2; k += 2) {
            term *= c2 * (k - 1) / k;
            sum += term;
        }
        return std::sin(theta) * sum;
    }
    if (freedom == 1)
        return 2 * theta / std::numbers::pi;
    for (int k = 3; k <= freedom - 2; k += 2) {
        term *= c2 * (k - 1) / k;
        sum += term;
    }
    return 2 / std::numbers::pi * (theta + std::sin(theta) * std::cos(theta) * sum);
}

} // namespace

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // A hair's allowance so that a half written in binary as just under it still goes up.
    const double scaled = value * scale;
    return std::round(scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled)) / scale;
}

int decimalsFor(double value, int figures)
{
    if (value == 0 || !std::isfinite(value))
        return figures - 1;
    int decimals = figures - 1 - leadingPower(value);
    // Rounding may carry into a new figure: 0.096 to one figure is 0.1, not 0.10.
    if (leadingPower(roundTo(value, decimals)) != leadingPower(value))
        --decimals;
    return decimals;
}

std::string fixed(double value, int decimals, char decimalSeparator)
{
    const int shown = std::max(0, decimals);
    // The rounded value as whole units of its last shown decimal, written digit by digit.
    const long long units = std::llround(roundTo(value, decimals) * std::pow(10.0, shown));
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (int(digits.size()) <= shown)
        digits.insert(0, std::size_t(shown + 1) - digits.size(), '0');
    if (shown > 0)
        digits.insert(digits.size() - std::size_t(shown), 1, decimalSeparator);
    return units < 0 ? "-" + digits : digits;
}

double studentT95(int runs)
{
    const int freedom = runs - 1;
    if (freedom < 1)
        return std::nan("");
    // The chance within ±t grows with t: halve the interval that holds the 95 % point.
    double low = 0;
    double high = 100;
    while (high - low > 1e-12) {
        const double middle = (low + high) / 2;
        (withinT(middle, freedom) < 0.95 ? low : high) = middle;
    }
    return roundTo((low + high) / 2, 2);
}

RoundedResult roundResult(double mean, double error)
{
    RoundedResult result;
    if (error > 0 && std::isfinite(error)) {
        // Two figures first; a first figure of 3 or more then keeps only itself.
        const int two = decimalsFor(error, 2);
        const double twoFigures = roundTo(error, two);
        const int firstFigure = int(std::floor(twoFigures / std::pow(10.0, leadingPower(twoFigures)) + 1e-9));
        result.decimals = firstFigure < 3 ? two : decimalsFor(error, 1);
    } else {
        result.decimals = decimalsFor(mean, 3);
    }
    result.error = roundTo(error, result.decimals);
    result.mean = roundTo(mean, result.decimals);
    if (mean != 0) {
        const double relative = std::fabs(error / mean) * 100.0;
        result.relativeDecimals = std::max(0, decimalsFor(relative, 2));
        result.relativePercent = roundTo(relative, result.relativeDecimals);
    }
    return result;
}

RunResult processRun(const Row& row, const Instrument& instrument)
{
    RunResult run;
    if (!row.complete())
        return run;
    const double angle = (*row.alpha1 + *row.alpha2) / 2.0;
    run.meanAngle = angle;
    // A mean the table shows as 0 or 90 gives no field, whatever lies beyond its last digit.
    const double shown = roundTo(angle, 2);
    if (shown > 0 && shown < maxAngle && row.reading.current > 0) {
        const double field = instrument.k * row.reading.current / std::tan(radians(angle));
        run.fieldDecimals = decimalsFor(field, fieldFigures);
        run.field = roundTo(field, run.fieldDecimals);
    }
    return run;
}

Processing process(const std::vector<Row>& rows, const Instrument& instrument)
{
    Processing result;
    std::vector<double> fields;
    std::vector<Point> points;
    double currents = 0;
    double angles = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const RunResult run = processRun(row, instrument);
        result.runs.push_back(run);
        if (run.leftOut())
            result.leftOut.push_back(int(i) + 1);
        if (!run.field)
            continue;
        fields.push_back(*run.field);
        points.push_back({row.reading.current, std::tan(radians(*run.meanAngle))});
        currents += row.reading.current;
        angles += *run.meanAngle;
    }
    result.count = int(fields.size());
    if (!points.empty()) {
        result.slope = slopeThroughOrigin(points);
        if (result.slope && *result.slope > 0)
            result.fitField = instrument.k / *result.slope;
    }
    if (!result.enough())
        return result;

    // The mean and the squares taken from the first run's field, so that equal runs give their
    // value and a deviation of exactly 0.
    const double n = result.count;
    const double origin = fields.front();
    double shifts = 0;
    for (double field : fields)
        shifts += field - origin;
    result.mean = origin + shifts / n;
    double squares = 0;
    for (double field : fields)
        squares += (field - result.mean) * (field - result.mean);
    result.deviation = std::sqrt(squares / (n * (n - 1)));
    result.t = studentT95(result.count);
    result.randomError = result.t * result.deviation;

    result.typicalCurrent = currents / n;
    result.typicalAngle = angles / n;
    const double currentPart = instrument.currentError / result.typicalCurrent;
    const double anglePart = 2 * radians(instrument.angleError) / std::sin(2 * radians(result.typicalAngle));
    result.instrumentError = result.mean * std::hypot(currentPart, anglePart);
    result.totalError = std::hypot(result.randomError, result.instrumentError);
    result.result = roundResult(result.mean, result.totalError);
    if (!(result.totalError < result.mean) || result.result.mean == 0) {
        if (result.randomError > result.instrumentError)
            result.trouble = Trouble::Scattered;
        else
            result.trouble = result.typicalAngle >= 45 ? Trouble::NearRightAngle : Trouble::SmallAngles;
    }
    return result;
}

} // namespace journal
