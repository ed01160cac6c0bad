// The places a teacher can set the bench in: a table of towns in Russia, the neighbouring
// capitals and a few far places, or any point given by its latitude and longitude; and the
// horizontal component of the Earth's field there as the World Magnetic Model gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace earth {

// The groups the table's places are shown under.
enum class Group { Russia, Neighbours, World, Point };

struct Place {
    std::string id;        // Latin letters, as the command line and the page's address give it
    std::string russian;   // the name in Russian
    std::string english;   // the name in English
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive, −180 to 180
    Group group = Group::Point; // a point given by its latitude and longitude has none
};

// The table of places, from west to east within its groups.
const std::vector<Place>& places();

// The place a teacher asks for: an id of the table or its name in Russian or in English, in
// capitals or small letters alike ("MOSKVA", "Москва", "moscow"; a name's part before its
// brackets is enough), or a point "LAT,LON" in degrees (latitude −90 to 90, longitude −180
// to 360, taken to −180…180), whose id and names are the point as given. Nothing for
// anything else.
std::optional<Place> findPlace(std::string_view asked);

// The ids of the table, a comma and a space between each.
std::string placeIds();

// The horizontal component of the Earth's field at the place, at the ground, on 1 January of
// the calendar year (the nearest year the model holds for outside its years), microtesla.
double horizontalField(const Place& place, int calendarYear);

// Under this horizontal field, microtesla, the coil's field outweighs the Earth's at any
// current the bench allows: the needle stands nearly across the meridian whatever the
// current, and the experiment cannot be done.
inline constexpr double weakestWorkableField = 2.0;

} // namespace earth
