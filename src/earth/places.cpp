#include "earth/places.h"

#include "earth/magnetic_model.h"


namespace earth {

namespace {

struct Row {
    const char* id;
    const char* russian;
    const char* english;
    double latitude;
    double longitude;
    Group group;
};

// Rounded for the table to 0.0001 degree, some ten metres: the field changes by far less
// than a nanotesla over that.
constexpr Row rows[] = {
    // Russia, from Kaliningrad to Anadyr.
    {"kaliningrad", "Калининград", "Kaliningrad", 54.7104, 20.4522, Group::Russia},
    {"peterburg", "Санкт-Петербург", "Saint Petersburg", 59.9386, 30.3141, Group::Russia},
    {"murmansk", "Мурманск", "Murmansk", 68.9585, 33.0827, Group::Russia},
    {"moskva", "Москва", "Moscow", 55.7558, 37.6173, Group::Russia},
    {"krasnodar", "Краснодар", "Krasnodar", 45.0355, 38.9753, Group::Russia},
    {"rostov", "Ростов-на-Дону", "Rostov-on-Don", 47.2357, 39.7015, Group::Russia},
    {"sochi", "Сочи", "Sochi", 43.5855, 39.7231, Group::Russia},
    {"arkhangelsk", "Архангельск", "Arkhangelsk", 64.5393, 40.5170, Group::Russia},
    {"volgograd", "Волгоград", "Volgograd", 48.7080, 44.5133, Group::Russia},
    {"kazan", "Казань", "Kazan", 55.7961, 49.1064, Group::Russia},
    {"samara", "Самара", "Samara", 53.1959, 50.1002, Group::Russia},
    {"ufa", "Уфа", "Ufa", 54.7388, 55.9721, Group::Russia},
    {"perm", "Пермь", "Perm", 58.0105, 56.2502, Group::Russia},
    {"ekaterinburg", "Екатеринбург", "Yekaterinburg", 56.8389, 60.6057, Group::Russia},
    {"chelyabinsk", "Челябинск", "Chelyabinsk", 55.1644, 61.4368, Group::Russia},
    {"salekhard", "Салехард", "Salekhard", 66.5299, 66.6019, Group::Russia},
    {"omsk", "Омск", "Omsk", 54.9885, 73.3242, Group::Russia},
    {"dikson", "Диксон", "Dikson", 73.5069, 80.5464, Group::Russia},
    {"novosibirsk", "Новосибирск", "Novosibirsk", 55.0084, 82.9357, Group::Russia},
    {"tomsk", "Томск", "Tomsk", 56.4846, 84.9476, Group::Russia},
    {"norilsk", "Норильск", "Norilsk", 69.3558, 88.1893, Group::Russia},
    {"krasnoyarsk", "Красноярск", "Krasnoyarsk", 56.0153, 92.8932, Group::Russia},
    {"irkutsk", "Иркутск", "Irkutsk", 52.2870, 104.3050, Group::Russia},
    {"yakutsk", "Якутск", "Yakutsk", 62.0355, 129.6755, Group::Russia},
    {"vladivostok", "Владивосток", "Vladivostok", 43.1198, 131.8869, Group::Russia},
    {"khabarovsk", "Хабаровск", "Khabarovsk", 48.4802, 135.0719, Group::Russia},
    {"magadan", "Магадан", "Magadan", 59.5612, 150.8301, Group::Russia},
    {"petropavlovsk", "Петропавловск-Камчатский", "Petropavlovsk-Kamchatsky", 53.0452, 158.6483, Group::Russia},
    {"anadyr", "Анадырь", "Anadyr", 64.7337, 177.4968, Group::Russia},
    // The neighbouring capitals.
    {"oslo", "Осло", "Oslo", 59.9139, 10.7522, Group::Neighbours},
    {"varshava", "Варшава", "Warsaw", 52.2297, 21.0122, Group::Neighbours},
    {"riga", "Рига", "Riga", 56.9496, 24.1052, Group::Neighbours},
    {"tallin", "Таллин", "Tallinn", 59.4370, 24.7536, Group::Neighbours},
    {"helsinki", "Хельсинки", "Helsinki", 60.1699, 24.9384, Group::Neighbours},
    {"vilnyus", "Вильнюс", "Vilnius", 54.6872, 25.2797, Group::Neighbours},
    {"minsk", "Минск", "Minsk", 53.9006, 27.5590, Group::Neighbours},
    {"kiev", "Киев", "Kyiv", 50.4501, 30.5234, Group::Neighbours},
    {"erevan", "Ереван", "Yerevan", 40.1792, 44.4991, Group::Neighbours},
    {"tbilisi", "Тбилиси", "Tbilisi", 41.7151, 44.8271, Group::Neighbours},
    {"baku", "Баку", "Baku", 40.4093, 49.8671, Group::Neighbours},
    {"tashkent", "Ташкент", "Tashkent", 41.2995, 69.2401, Group::Neighbours},
    {"astana", "Астана", "Astana", 51.1694, 71.4491, Group::Neighbours},
    {"bishkek", "Бишкек", "Bishkek", 42.8746, 74.5698, Group::Neighbours},
    {"ulanbator", "Улан-Батор", "Ulaanbaatar", 47.8864, 106.9057, Group::Neighbours},
    {"pekin", "Пекин", "Beijing", 39.9042, 116.4074, Group::Neighbours},
    // Far places: near the magnetic equator the field is nearly horizontal and strong, near
    // the magnetic poles nearly vertical and its horizontal component small.
    {"kolombo", "Коломбо", "Colombo", 6.9271, 79.8612, Group::World},
    {"singapur", "Сингапур", "Singapore", 1.3521, 103.8198, Group::World},
    {"barentsburg", "Баренцбург (Шпицберген)", "Barentsburg (Svalbard)", 78.0648, 14.2335, Group::World},
    {"rezolyut", "Резольют (Канада)", "Resolute (Canada)", 74.6973, -94.8297, Group::World},
    {"mirny", "Мирный (Антарктида)", "Mirny (Antarctica)", -66.5533, 93.0097, Group::World},
};

// A number in degrees, the whole text of it, with a decimal point whatever the user's locale:
// "55.75", "-37", "+120.5". The digits make a whole number divided by a power of ten, each
// exact in a double for the digits a place is given with (15 in all), so the value is the
// nearest double to the decimal written.
std::optional<double> degreesIn(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.size() + fraction.size() == 0 || whole.size() + fraction.size() > 15 || !digitsOnly(whole)
        || !digitsOnly(fraction))
        return std::nullopt;
    double digits = 0;
    for (const char digit : whole)
        digits = digits * 10 + (digit - '0');
    double scale = 1;
    for (const char digit : fraction) {
        digits = digits * 10 + (digit - '0');
        scale *= 10;
    }
    const double value = digits / scale;
    return negative ? -value : value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A name as it is compared: Latin and Cyrillic letters small, «ё» as «е», a hyphen or an
// underscore as a space, one space between words and none at either end ("Rostov-on-Don",
// "ROSTOV ON DON" and "rostov_on_don" are the same).
std::string folded(std::string_view text)
{
    std::string made;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == '-' || byte == '_' || byte == ' ') {
            if (!made.empty() && made.back() != ' ')
                made += ' ';
        } else if (byte >= 'A' && byte <= 'Z') {
            made += char(byte - 'A' + 'a');
        } else if ((byte == 0xD0 && next == 0x81) || (byte == 0xD1 && next == 0x91)) {
            made += "\xD0\xB5"; // Ё, ё: е
            ++i;
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {
            made += {char(0xD0), char(next + 0x20)}; // А…П: а…п
            ++i;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {
            made += {char(0xD1), char(next - 0x20)}; // Р…Я: р…я
            ++i;
        } else {
            made += char(byte);
        }
    }
    if (!made.empty() && made.back() == ' ')
        made.pop_back();
    return made;
}

// Whether the name, or its part before a bracket ("Баренцбург" of «Баренцбург (Шпицберген)»),
// is the one asked for, folded.
bool named(const std::string& name, const std::string& asked)
{
    return folded(name) == asked || folded(name.substr(0, name.find(" ("))) == asked;
}

} // namespace

const std::vector<Place>& places()
{
    static const std::vector<Place> table = [] {
        std::vector<Place> made;
        for (const Row& row : rows)
            made.push_back({row.id, row.russian, row.english, row.latitude, row.longitude, row.group});
        return made;
    }();
    return table;
}

std::optional<Place> findPlace(std::string_view asked)
{
    asked = trimmed(asked);
    const std::string name = folded(asked);
    for (const Place& place : places())
        if (place.id == name || named(place.russian, name) || named(place.english, name))
            return place;
    const std::size_t comma = asked.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> latitude = degreesIn(trimmed(asked.substr(0, comma)));
    const std::optional<double> longitude = degreesIn(trimmed(asked.substr(comma + 1)));
    if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 360)
        return std::nullopt;
    const std::string point(asked);
    return Place{point, point, point, *latitude, *longitude > 180 ? *longitude - 360 : *longitude};
}

std::string placeIds()
{
    std::string ids;
    for (const Place& place : places())
        ids += (ids.empty() ? "" : ", ") + place.id;
    return ids;
}

double horizontalField(const Place& place, int calendarYear)
{
    return magneticField(place.latitude, place.longitude, 0, modelYear(calendarYear)).horizontal / 1000;
}

} // namespace earth
