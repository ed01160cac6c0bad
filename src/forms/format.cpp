#include "forms/format.h"

#include "forms/runtime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace forms {

namespace {

std::string withSeparator(std::string text)
{
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator());
    return text;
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

    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
    std::string body = digits;
    const bool roundsToZero = body.find_first_not_of("0.") == std::string::npos;
    const std::string sign = (value < 0 && !roundsToZero) ? "-" : "";
    return sign + prefix + withSeparator(body);
}

std::string Str(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return withSeparator(std::string(buffer, result.ptr));
}

std::string Str(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return withSeparator(std::string(buffer, result.ptr));
}

std::string Str(int value)
{
    return std::to_string(value);
}

} // namespace forms
