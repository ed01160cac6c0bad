// Number-to-text conversions of the forms runtime: digit patterns such as " 0.000" and the
// shortest decimal form of a value, both with the user's decimal separator.
#pragma once

#include <string>

namespace forms {

// Formats `value` with a digit pattern: literal characters before the first digit
// placeholder, at least one integer digit, and as many decimals as the pattern has zeros
// after its point. The value is rounded to that many decimals, a half away from zero; a
// negative value gets a leading minus sign unless it rounds to zero. The separator is the user's.
std::string Format(double value, const std::string& pattern);

// The shortest decimal text that reads back as the same number ("75", "8", "0.5").
std::string Str(double value);
std::string Str(float value);
std::string Str(int value);

} // namespace forms
