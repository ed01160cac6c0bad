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
    double k = 35.068941;          // the coil's field per ampere at its centre, µT/A
    double currentError = 0.001;   // ΔI: one unit of the ammeter's last digit, A
    double angleError = 1.0;       // Δα: half a division of the compass's scale, degrees
};

// A run's mean angle and field as the table shows them; empty until both angles are in, and the
// field also while the run gives none (no deflection, or a deflection of 90°, or no current).
struct RunResult {
    std::optional<double> meanAngle; // α_ср, degrees
    std::optional<double> field;     // Bг = k·I / tg α_ср, µT, to the table's 0.1 µT
};

// The digits the table gives a run's field: the course's tables keep three figures, 0.1 µT,
// and the mean and the errors are worked out from the values as the table shows them.
inline constexpr int fieldDecimals = 1;

RunResult processRun(const Row& row, const Instrument& instrument);

// Student's coefficient for a confidence of 0.95 and n runs (n ≥ 2), to two decimals as the
// course's table gives it.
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

// Everything the journal shows of the processing.
struct Processing {
    std::vector<RunResult> runs;  // one for each row, in order
    int count = 0;                // the runs that give a field
    bool enough() const { return count >= 2; }

    // With at least two runs:
    double mean = 0;              // B̄г, µT
    double deviation = 0;         // S, the standard deviation of the mean, µT
    double t = 0;                 // Student's coefficient for P = 0.95
    double randomError = 0;       // ΔB_сл = t·S, µT
    double typicalCurrent = 0;    // the mean current of the runs, A
    double typicalAngle = 0;      // the mean deflection of the runs, degrees
    double instrumentError = 0;   // ΔB_пр, µT
    double totalError = 0;        // ΔBг = √(ΔB_сл² + ΔB_пр²), µT
    RoundedResult result;

    // From the least-squares line of tg α_ср against I through the origin (one run is enough):
    std::optional<double> slope;     // per ampere
    std::optional<double> fitField;  // Bг = k / slope, µT
};

Processing process(const std::vector<Row>& rows, const Instrument& instrument);

} // namespace journal
