// The measurement journal's rows: what the bench showed when a run was recorded and the two
// angles the student read from the dial, with the checks a typed angle must pass.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace journal {

// The circuit as the bench shows it at the moment a run is recorded.
struct Reading {
    double emf = 0;                // ε, V
    double internalResistance = 0; // r, Ω
    double rheostat = 0;           // R, Ω
    double current = 0;            // |I| as the ammeter shows it, A
    bool operator==(const Reading&) const = default;
};

// One run: the reading and the needle's deflection for each direction of the current, in degrees.
struct Row {
    Reading reading;
    std::optional<double> alpha1;
    std::optional<double> alpha2;
    bool complete() const { return alpha1 && alpha2; }
    bool operator==(const Row&) const = default;
};

// Why a typed angle was refused.
enum class AngleError { None, NotANumber, OutOfRange };

struct AngleInput {
    std::optional<double> value; // empty when the text is blank or refused
    AngleError error = AngleError::None;
};

// The largest deflection the dial can show from its north mark.
inline constexpr double maxAngle = 90.0;

// Reads an angle as the student typed it: blank clears it; otherwise a number of degrees from
// 0 to 90 with a point or a comma for the decimal separator (and an optional degree sign).
AngleInput readAngle(std::string_view text);

// Reads a plain decimal number with the given separator (digits, at most one separator, an
// optional leading minus): what the journal's file holds.
std::optional<double> readNumber(std::string_view text, char decimalSeparator);

// The journal's rows in the order they were recorded; whether they have changed since they
// were last saved or opened.
class Journal {
public:
    const std::vector<Row>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

    // Adds a run with no angles yet and returns its index.
    std::size_t add(const Reading& reading);
    // Removes a run; the following runs move up (their numbers follow).
    void remove(std::size_t index);
    // Sets the first (which = 1) or second (which = 2) angle of a run from the typed text.
    // A refused text changes nothing.
    AngleError setAngle(std::size_t index, int which, std::string_view text);
    // Replaces every row, as when a saved journal is opened; the journal counts as saved.
    void replace(std::vector<Row> rows);

    // Whether there are rows that the student has not saved.
    bool unsaved() const { return modified_ && !rows_.empty(); }
    void markSaved() { modified_ = false; }
    // The rows, as put back from a draft, are not in any file.
    void markUnsaved() { modified_ = true; }

private:
    std::vector<Row> rows_;
    bool modified_ = false;
};

} // namespace journal
