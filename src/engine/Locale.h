#pragma once

#include <string_view>

namespace engine {

// The decimal separator of the player's number format. The first call reads it
// from the environment (LC_ALL, then LC_NUMERIC, then LANG) and caches it, so
// formatting code may ask on every call. The process-wide C and C++ locales
// are never changed.
char DecimalSeparator();

// Overrides the cached separator (a settings screen, or tests).
void SetDecimalSeparator(char c);

// Drops any override and reads the environment again.
void ResetDecimalSeparator();

// The separator a locale name such as "de_DE.UTF-8" or "pt_BR" stands for:
// ',' for the languages and regions that write a decimal comma, '.' otherwise
// (including "C", "POSIX" and the empty name).
char DecimalSeparatorForLocale(std::string_view localeName);

} // namespace engine
