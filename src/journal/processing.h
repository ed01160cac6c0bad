// The processing of the runs as the course teaches it: the mean angle and the field of each
// run, the mean, Student's interval, the instrument's error, the total and the result rounded
// as a physicist rounds; beside it the field from the slope of tg α against I.
#pragma once

#include "journal/journal.h"

#include <optional>
#include <string>
#include <vector>

namespace journal {

// The instrument the runs were taken on.
struct Instrument {
    double k = 0;                  // the coil's field per ampere at its centre, µT/A
    double currentError = 0.001;   // ΔI: one unit of the ammeter's last digit, A
    double angleError = 1.0;       // Δα: half a division of the compass's scale, degrees
};

// A run's mean angle and field as the table shows them; empty until both angles are in, and the
// field also while the run gives none (a mean angle of 0 or 90° as shown, or no current).
struct RunResult {
    std::optional<double> meanAngle; // α_ср, degrees, to the table's 0.01°
    std::optional<double> field;     // Bг = k·I / tg α_ср, µT, to three significant figures
    int fieldDecimals = 0;           // the decimals the field is shown with
    // Both angles are in, but the run gives no field: it is left out of the processing.
    bool leftOut() const { return meanAngle && !field; }
};

// The figures a run's field keeps, in the table and in the processing: the three of the
// course's tables, whatever the field's size.
inline constexpr int fieldFigures = 3;

RunResult processRun(const Row& row, const Instrument& instrument);

// Student's coefficient for a confidence of 0.95 and n runs (n ≥ 2), to two decimals as the
// course's table gives it; the quantile of Student's distribution with n − 1 degrees of freedom.
double studentT95(int runs);

// A value rounded to a number of decimals (negative: to tens, hundreds…), a half away from zero.
double roundTo(double value, int decimals);
// The decimals that keep `figures` significant figures of a value.
int decimalsFor(double value, int figures);
// A value rounded to `decimals` and written with that many decimals and the given separator.
std::string fixed(double value, int decimals, char decimalSeparator);

// The result as a physicist writes it: the error to one significant figure, or two when the
// first is 1 or 2, and the mean to the same place.
struct RoundedResult {
    double mean = 0;
    double error = 0;
    int decimals = 0;
    double relativePercent = 0; // the error over the mean, in per cent, to two significant figures
    int relativeDecimals = 0;
};
RoundedResult roundResult(double mean, double error);

// Why the runs give no result although there are enough of them, and what the student can do.
enum class Trouble {
    None,
    NearRightAngle, // the deflections are close to 90°: a smaller current
    SmallAngles,    // the deflections are small: a larger current
    Scattered,      // the runs disagree far beyond the instruments' error: the records to check
};

// Everything the journal shows of the processing.
struct Processing {
    std::vector<RunResult> runs;  // one for each row, in order
    int count = 0;                // the runs that give a field
    std::vector<int> leftOut;     // the numbers (from 1) of the runs left out, at 0 or 90°
    bool enough() const { return count >= 2; }

    // With at least two runs:
    double mean = 0;              // B̄г, µT
    double deviation = 0;         // S, the standard deviation of the mean, µT; 0 for equal runs
    double t = 0;                 // Student's coefficient for P = 0.95
    double randomError = 0;       // ΔB_сл = t·S, µT
    double typicalCurrent = 0;    // the mean current of the runs, A
    double typicalAngle = 0;      // the mean deflection of the runs, degrees
    double instrumentError = 0;   // ΔB_пр, µT
    double totalError = 0;        // ΔBг = √(ΔB_сл² + ΔB_пр²), µT
    RoundedResult result;
    // The result means nothing when its error is larger than itself (or it rounds to nothing).
    Trouble trouble = Trouble::None;
    bool hasResult() const { return enough() && trouble == Trouble::None; }

    // From the least-squares line of tg α_ср against I through the origin (one run is enough):
    std::optional<double> slope;     // per ampere
    std::optional<double> fitField;  // Bг = k / slope, µT
};

Processing process(const std::vector<Row>& rows, const Instrument& instrument);

} // namespace journal
