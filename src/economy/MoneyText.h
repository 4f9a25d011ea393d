#pragma once

#include "economy/MoneyPrefix.h"

#include <string>

// The display text of a mantissa at a prefix: whole units at `EMPTY` ("17"),
// one decimal and the suffix above it ("1.5K"). Rounding first takes the 15
// significant digits a double reliably holds, then rounds half away from zero
// at the digit shown, so 1.15K shows as 1.2K, as a player reading 1.15 expects.
// A result that rounds to zero carries no minus sign.
//
// In scientific notation (the player's choice), amounts of 1000 and more show as
// "1.23e4" instead; smaller ones as whole units either way.
std::string FormatMoneyText(double mantissa, MoneyPrefix prefix, char decimalSeparator);

enum class MoneyNotation { Suffixes, Scientific };
// How every money text of the game is written, for the whole program.
void SetMoneyNotation(MoneyNotation notation);
MoneyNotation CurrentMoneyNotation();
