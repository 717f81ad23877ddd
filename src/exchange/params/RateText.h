#pragma once

#include <QString>
#include <optional>

namespace tw::exchange {

// Rates travel as whole hundredths of a percent (2000 is 20 %); the rate fields hold decimal
// texts with the system decimal separator, possibly padded with the edit mask's blanks.

// The field text as hundredths, rounded: "20,00" -> 2000, "7,5" -> 750. A text with no digit
// at all (an empty field or a bare mask " , ") is 0. Nothing for a text that is not a number
// or lies outside the register's signed 16-bit range.
std::optional<int> rateHundredths(const QString& text);

// Fixed notation with two decimals: 2000 -> "20,00", -150 -> "-1,50".
QString rateFixedText(int hundredths);

// The shortest exact decimal form: 2000 -> "20", 1250 -> "12,5", 5 -> "0,05".
QString rateGeneralText(int hundredths);

} // namespace tw::exchange
