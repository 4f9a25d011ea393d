#pragma once

#include "engine/Log.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps its files: the preferences database in the data folder, the
// engine and crash logs and the crash reports in the state folder.
class DataDirectory {
public:
    // Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char* name)>;
    // The home folder the password database gives the user running the game, if any.
    using PasswordHome = std::function<std::optional<std::string>()>;

    // The data folder, from the first of: `override` (the --data-dir argument), $PLINTHOR_DATA_DIR,
    // $XDG_DATA_HOME/plinthor, HOME/.local/share/plinthor. The state folder is
    // $XDG_STATE_HOME/plinthor, else HOME/.local/state/plinthor; with a data folder given by
    // the flag or $PLINTHOR_DATA_DIR it is that folder itself, so that one folder holds a whole
    // run. HOME is $HOME, else the password database's entry. Empty values count as unset, and
    // relative XDG folders are ignored as the XDG rules ask. Null when no home folder is found.
    static std::optional<DataDirectory> Resolve(std::optional<std::string_view> override,
                                                const Environment& env = ProcessEnvironment,
                                                const PasswordHome& passwordHome = PasswordDatabaseHome);
    static const char* ProcessEnvironment(const char* name);
    static std::optional<std::string> PasswordDatabaseHome();
    // Why Resolve found nothing, for the one line the game prints before it exits.
    static std::string NoHomeMessage();

    // The value of "--data-dir DIR" or "--data-dir=DIR" among the program arguments.
    static std::optional<std::string_view> FindOverride(int argc, const char* const* argv);

    // One folder for everything (tests and --data-dir runs), or a data and a state folder.
    explicit DataDirectory(std::filesystem::path path) : _path(path), _state(std::move(path)) {}
    DataDirectory(std::filesystem::path data, std::filesystem::path state)
        : _path(std::move(data)), _state(std::move(state)) {}

    const std::filesystem::path& Path() const { return _path; }
    const std::filesystem::path& StatePath() const { return _state; }
    std::filesystem::path PreferencesFile() const { return _path / "preferences.db"; }
    std::filesystem::path EngineLogFile() const { return _state / "engine.log"; }
    std::filesystem::path CrashLogFile() const { return _state / "crash.log"; }

    // Creates both folders when they are missing. False with the reason in `error` otherwise.
    bool Create(std::string& error) const;
    // Appends the engine and crash logs to "engine.log" and "crash.log" in the state folder,
    // each rotated at `rotation`.
    bool AttachLogs(LogRotation rotation = {}) const;

private:
    std::filesystem::path _path;
    std::filesystem::path _state;
};

} // namespace engine
