#include "forms/format.h"

#include "forms/runtime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

std::string withSeparator(std::string text)
{
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator());
    return text;
}

// Reads a decimal text back as a double or a float.
double readBack(const char* text, double)
{
    return std::strtod(text, nullptr);
}
float readBack(const char* text, float)
{
    return std::strtof(text, nullptr);
}

// The shortest decimal text that reads back as the same number, in plain or in scientific
// notation, whichever is shorter (plain on a tie): "75", "0.5", "1e+20".
template <class T>
std::string shortest(T value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the value, in scientific notation.
    char scientific[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(value));
        if (readBack(scientific, T{}) == value)
            break;
    }
    std::string mantissa;
    const char* c = scientific;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            mantissa += *c;
    const int exponent = std::atoi(c + 1);
    const std::string sign = value < 0 ? "-" : "";
    const int count = int(mantissa.size());
    std::string plain;
    if (exponent >= count - 1) {
        // A whole number is written with all its digits, as the value holds it exactly.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(double(value)));
        plain = whole;
    } else if (exponent >= 0) {
        plain = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    } else {
        plain = "0." + std::string(-exponent - 1, '0') + mantissa;
    }
    std::string science = mantissa.substr(0, 1);
    if (count > 1)
        science += "." + mantissa.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    science += power;
    return sign + (plain.size() <= science.size() ? plain : science);
}

// The magnitude rounded to `decimals` places, without its point: the digits of
// round(magnitude × 10^decimals). As the platform's Format does, the value is first read to
// 15 significant digits, and a half then goes away from zero, as a student rounds: 0.0625
// to three places is 0.063, although the binary value is an exact tie that C rounds to even.
std::string roundedUnits(double magnitude, int decimals)
{
    constexpr int significant = 15;
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*e", significant - 1, magnitude);
    std::string digits;
    const char* c = scientific;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    // Digit i is worth 10^(exponent − i); the kept ones are worth at least 10^−decimals.
    const int kept = std::atoi(c + 1) + decimals + 1;
    if (kept >= significant)
        return digits + std::string(std::size_t(kept - significant), '0');
    if (kept < 0)
        return "0";
    std::string units = digits.substr(0, std::size_t(kept));
    if (digits[std::size_t(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && units[std::size_t(i)] == '9'; --i)
            units[std::size_t(i)] = '0';
        if (i >= 0)
            ++units[std::size_t(i)];
        else
            units.insert(units.begin(), '1');
    }
    const auto first = units.find_first_not_of('0');
    return first == std::string::npos ? "0" : units.substr(first);
}

} // namespace

std::string Format(double value, const std::string& pattern)
{
    const auto firstDigit = pattern.find_first_of("0#");
    const std::string prefix = pattern.substr(0, firstDigit == std::string::npos ? pattern.size() : firstDigit);
    int decimals = 0;
    const auto point = pattern.find('.');
    if (point != std::string::npos)
        while (point + 1 + decimals < pattern.size() && pattern[point + 1 + decimals] == '0')
            ++decimals;
    if (!std::isfinite(value))
        return prefix + (std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf");

    std::string body = roundedUnits(std::fabs(value), decimals);
    const bool roundsToZero = body == "0";
    if (body.size() < std::size_t(decimals) + 1)
        body.insert(0, std::size_t(decimals) + 1 - body.size(), '0');
    if (decimals > 0)
        body.insert(body.size() - std::size_t(decimals), ".");
    const std::string sign = (value < 0 && !roundsToZero) ? "-" : "";
    return sign + prefix + withSeparator(body);
}

std::string Str(double value)
{
    return withSeparator(shortest(value));
}

std::string Str(float value)
{
    return withSeparator(shortest(value));
}

std::string Str(int value)
{
    return std::to_string(value);
}

} // namespace forms
