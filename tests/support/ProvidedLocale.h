#pragma once

#include <string>

namespace testsupport {

// Makes a locale such as "de_DE.UTF-8" available to setlocale in this process. A
// fresh machine has the locale sources (Debian's `locales` package, which the set-up
// script installs) but no compiled locale besides C; then the locale is compiled
// with localedef into a temporary folder that LOCPATH points at for the rest of the
// process. False, with the reason in `error`, when neither works.
bool ProvideLocale(const std::string& name, std::string& error);

} // namespace testsupport
