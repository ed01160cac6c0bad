// What the journal knows of the bench its runs are taken on: the place it stands in, the coil's
// field per ampere and the ammeter's digits. The bench gives it all at once; the processing, the
// file and the printed report take it from here.
#pragma once

#include "journal/processing.h"

#include <cmath>
#include <optional>
#include <string>

namespace journal {

struct Coordinates {
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    bool operator==(const Coordinates&) const = default;
};

// Where the runs are taken: the place's name as the bench shows it, and its coordinates; the
// laboratory has its name and no coordinates.
struct Place {
    std::string name;
    std::optional<Coordinates> coordinates;
    bool operator==(const Place&) const = default;
};

struct Context {
    Place place;
    double coilFieldPerAmpere = 0; // k, µT per ampere
    int currentDecimals = 3;       // the ammeter's digits after the separator

    // The instrument the processing takes: k, one unit of the ammeter's last digit, and half a
    // division of the compass's scale.
    Instrument instrument() const { return {coilFieldPerAmpere, std::pow(10.0, -currentDecimals), 1.0}; }
};

} // namespace journal
