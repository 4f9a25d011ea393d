#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps its files: the preferences database and the engine and crash logs.
class DataDirectory {
public:
    // Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    // The folder, from the first of: `override` (the --data-dir argument), $PLINTHOR_DATA_DIR,
    // $XDG_DATA_HOME/plinthor, $HOME/.local/share/plinthor. Empty values count as unset, and a
    // relative XDG_DATA_HOME is ignored as the XDG rules ask. Null when none applies.
    static std::optional<DataDirectory> Resolve(std::optional<std::string_view> override,
                                                const Environment& env = ProcessEnvironment);
    static const char* ProcessEnvironment(const char* name);

    // The value of "--data-dir DIR" or "--data-dir=DIR" among the program arguments.
    static std::optional<std::string_view> FindOverride(int argc, const char* const* argv);

    explicit DataDirectory(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path PreferencesFile() const { return _path / "preferences.db"; }
    std::filesystem::path EngineLogFile() const { return _path / "engine.log"; }
    std::filesystem::path CrashLogFile() const { return _path / "crash.log"; }

    // Creates the folder when it is missing. False with the reason in `error` otherwise.
    bool Create(std::string& error) const;
    // Appends the engine and crash logs to "engine.log" and "crash.log" in the folder.
    bool AttachLogs() const;

private:
    std::filesystem::path _path;
};

} // namespace engine
