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
    // Two-sided 95 % points of Student's distribution for 1 … 30 degrees of freedom.
    static constexpr std::array<double, 30> table{12.71, 4.30, 3.18, 2.78, 2.57, 2.45, 2.36, 2.31, 2.26, 2.23,
                                                  2.20,  2.18, 2.16, 2.14, 2.13, 2.12, 2.11, 2.10, 2.09, 2.09,
                                                  2.08,  2.07, 2.07, 2.06, 2.06, 2.06, 2.05, 2.05, 2.05, 2.04};
    const int freedom = runs - 1;
    if (freedom < 1)
        return std::nan("");
    if (freedom <= int(table.size()))
        return table[std::size_t(freedom - 1)];
    // Beyond the table, the next tabulated value below, which is never too small.
    if (freedom < 60)
        return 2.02;
    if (freedom < 120)
        return 2.00;
    return 1.98;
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
    if (angle > 0 && angle < maxAngle && row.reading.current > 0)
        run.field = roundTo(instrument.k * row.reading.current / std::tan(radians(angle)), fieldDecimals);
    return run;
}

Processing process(const std::vector<Row>& rows, const Instrument& instrument)
{
    Processing result;
    std::vector<double> fields;
    std::vector<Point> points;
    double currents = 0;
    double angles = 0;
    for (const Row& row : rows) {
        const RunResult run = processRun(row, instrument);
        result.runs.push_back(run);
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

    const double n = result.count;
    double sum = 0;
    for (double field : fields)
        sum += field;
    result.mean = sum / n;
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
    return result;
}

} // namespace journal
