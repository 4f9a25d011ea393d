/*
 * Tries the locale as it stands and, failing that, compiles it with localedef into a folder of
 * this process, points LOCPATH there and tries again. The compiler's output is kept for the error
 * message.
 */
#include "support/ProvidedLocale.h"

#include "support/ShellCommand.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <system_error>
#include <unistd.h>

namespace testsupport {

namespace {
bool Loads(const std::string& name) {
    locale_t l = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (l == nullptr) {
        return false;
    }
    freelocale(l);
    return true;
}

// The compiled locales of this process, removed when it ends.
struct LocaleFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("plinthor-locales-" + std::to_string(getpid()));
    ~LocaleFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
} // namespace

bool ProvideLocale(const std::string& name, std::string& error) {
    if (Loads(name)) {
        return true;
    }
    // "de_DE.UTF-8": the source "de_DE" in the character set "UTF-8".
    const auto dot = name.find('.');
    // The name is pasted unquoted into a shell command below, so it may hold just these
    // characters, which the shell takes literally; the dot is needed to split it.
    if (dot == std::string::npos ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_.-@0123456789") !=
            std::string::npos) {
        error = "cannot compile locale " + name + ": expected SOURCE.CHARSET";
        return false;
    }
    // Made on the first compile and shared by later ones; as a static it is destroyed at normal
    // process exit, which removes the folder.
    static LocaleFolder folder;
    std::error_code ec;
    std::filesystem::create_directories(folder.path, ec);
    // -c writes the locale despite warnings about the sources (Debian's have a few).
    const std::string command = "localedef -c -i " + name.substr(0, dot) + " -f " + name.substr(dot + 1) +
                                " " + (folder.path / name).string() + " 2>&1";
    const ShellResult made = RunShell(command);
    setenv("LOCPATH", folder.path.c_str(), 1);
    // Loading decides the result, not localedef's status, which only goes into the message.
    if (Loads(name)) {
        return true;
    }
    error = "locale " + name + " is not installed and localedef could not compile it (status " +
            std::to_string(made.status) + "; is Debian's locales package installed?): " + made.output;
    return false;
}

} // namespace testsupport
