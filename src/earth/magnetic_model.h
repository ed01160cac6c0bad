// The World Magnetic Model: the Earth's main magnetic field at a point and a date, from the
// model's Gauss coefficients (compiled in from resources/earth), evaluated here.
#pragma once

#include <optional>
#include <string>

namespace earth {

// The field's components at a point, nanotesla, and its angles, degrees.
struct MagneticField {
    double north = 0;        // X, towards geographic north
    double east = 0;         // Y
    double down = 0;         // Z
    double horizontal = 0;   // H = √(X² + Y²)
    double total = 0;        // F
    double inclination = 0;  // I, positive downwards
    double declination = 0;  // D, positive east of north
};

// The field at geodetic latitude and longitude (degrees, WGS-84), height above the ellipsoid
// (km) and decimal year (2027.5 is 1 July 2027), with the coefficients moved to that year by
// their yearly changes. At the poles the point is taken a few millimetres off them, where the
// east component is defined.
MagneticField magneticField(double latitude, double longitude, double height, double year);

// The model's name ("WMM-2025") and the years it holds for: from its epoch for five years.
std::string modelName();
double modelFirstYear();
double modelLastYear();

// The calendar year as the model takes it: its 1 January, or the nearest year the model holds
// for when the year lies outside them.
double modelYear(int calendarYear);

// Whether the model holds for 1 January of the calendar year; outside its years the bench
// takes the nearest year it holds for (modelYear) and says so.
bool modelHolds(int calendarYear);

// The present calendar year (UTC), or the year set with setCurrentYear.
int currentYear();
// Makes currentYear give this year whatever the clock says, as tests set the date; nothing
// returns it to the clock.
void setCurrentYear(std::optional<int> calendarYear);

} // namespace earth
