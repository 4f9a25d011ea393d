/*
 * Picks the folders the game stores its files in, creates them and opens the logs there. Command
 * line text from FindOverride goes to Resolve, which tries its sources from most to least explicit
 * and gives a DataDirectory or nothing. On a resolved one, Create has to succeed before AttachLogs
 * can count on the state folder being there. Environment and password lookups come in as
 * functions, so Resolve can run against made-up values.
 */
#include "engine/DataDirectory.h"

#include "engine/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {
// Folds null and empty into one "unset" answer. The view points at the caller's characters and
// copies nothing, so it must be used while they still exist.
std::optional<std::string_view> NonEmpty(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string_view(value);
}

// Resolves against the current directory and tidies the text only: "saves/../run" started in
// /home/p gives /home/p/run. Symbolic links are not followed, and on an error the path is returned
// as given.
std::filesystem::path Absolute(std::string_view path) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? std::filesystem::path(path) : absolute.lexically_normal();
}
} // namespace

const char* DataDirectory::ProcessEnvironment(const char* name) {
    return std::getenv(name);
}

std::optional<std::string> DataDirectory::PasswordDatabaseHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with `found` null means the user has no entry, so both are tested. Only an
    // absolute folder is accepted.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return std::nullopt;
    }
    // The entry's strings live in `buffer`, so the folder is copied out before the buffer goes
    // away.
    return std::string(found->pw_dir);
}

std::string DataDirectory::NoHomeMessage() {
    return "no home folder: HOME is not set and the password database has no entry for user " +
           std::to_string(getuid()) + "; set HOME or start with --data-dir DIR";
}

std::optional<DataDirectory> DataDirectory::Resolve(std::optional<std::string_view> override,
                                                    const Environment& env,
                                                    const PasswordHome& passwordHome) {
    if (override && !override->empty()) {
        return DataDirectory(Absolute(*override));
    }
    if (const auto dir = NonEmpty(env("PLINTHOR_DATA_DIR"))) {
        return DataDirectory(Absolute(*dir));
    }
    auto xdg = [&env](const char* name) -> std::optional<std::filesystem::path> {
        const auto value = NonEmpty(env(name));
        if (value && std::filesystem::path(*value).is_absolute()) {
            return std::filesystem::path(*value) / "plinthor";
        }
        return std::nullopt;
    };
    std::optional<std::filesystem::path> home;
    if (const auto fromEnv = NonEmpty(env("HOME"))) {
        // HOME wins when it is not empty; the password database is asked only otherwise, and an
        // empty `passwordHome` function counts as no answer.
        home = std::filesystem::path(*fromEnv);
    } else if (const auto fromPasswd = passwordHome ? passwordHome() : std::nullopt) {
        home = std::filesystem::path(*fromPasswd);
    }
    auto data = xdg("XDG_DATA_HOME");
    auto state = xdg("XDG_STATE_HOME");
    if (home) {
        // value_or fills only what XDG left open. With HOME=/home/p and XDG_DATA_HOME=/data, data
        // is /data/plinthor and state is /home/p/.local/state/plinthor.
        data = data.value_or(*home / ".local" / "share" / "plinthor");
        state = state.value_or(*home / ".local" / "state" / "plinthor");
    }
    // Without a home folder, this passes only if both XDG variables gave an absolute path.
    if (!data || !state) {
        return std::nullopt;
    }
    return DataDirectory(*data, *state);
}

// The first match wins and the view points into argv. A final "--data-dir" with no value after it
// is skipped, while "--data-dir=" yields an empty view, which Resolve treats as unset.
std::optional<std::string_view> DataDirectory::FindOverride(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == flag && i + 1 < argc) {
            return std::string_view(argv[i + 1]);
        }
        if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=') {
            return arg.substr(flag.size() + 1);
        }
    }
    return std::nullopt;
}

bool DataDirectory::Create(std::string& error) const {
    // Walks pointers rather than copies, so that comparing with &_path tells which folder the
    // message is about. The first failure ends the loop, so the state folder is not tried after
    // the data folder fails.
    for (const auto* dir : {&_path, &_state}) {
        std::error_code ec;
        std::filesystem::create_directories(*dir, ec);
        if (ec || !std::filesystem::is_directory(*dir, ec)) {
            error = std::string("Cannot create the ") + (dir == &_path ? "data" : "state") + " directory \"" +
                    dir->string() +
                    "\": " + (ec ? ec.message() : std::string("a file of that name is in the way"));
            return false;
        }
    }
    return true;
}

bool DataDirectory::AttachLogs(LogRotation rotation) const {
    // Both calls run before the results are combined; joining them with && directly would skip the
    // crash log when the engine log fails.
    const bool engine = EngineLog().AttachFile(EngineLogFile(), rotation);
    const bool crash = CrashLog().AttachFile(CrashLogFile(), rotation);
    return engine && crash;
}

} // namespace engine
