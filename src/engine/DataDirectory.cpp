/*
 * Chooses the data folder from the command line or the environment, creates it and points the logs
 * into it. Resolve only computes a path; Create makes the folder and belongs before AttachLogs.
 */
#include "engine/DataDirectory.h"

#include "engine/Log.h"

#include <cstdlib>

namespace engine {

namespace {
std::optional<std::string_view> NonEmpty(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string_view(value);
}

// Anchors a relative path to the current directory, so a later change of directory does not move
// it. If that fails, the path is used as given.
std::filesystem::path Absolute(std::string_view path) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? std::filesystem::path(path) : absolute.lexically_normal();
}
} // namespace

const char* DataDirectory::ProcessEnvironment(const char* name) {
    return std::getenv(name);
}

std::optional<DataDirectory> DataDirectory::Resolve(std::optional<std::string_view> override,
                                                    const Environment& env) {
    if (override && !override->empty()) {
        return DataDirectory(Absolute(*override));
    }
    if (const auto dir = NonEmpty(env("PLINTHOR_DATA_DIR"))) {
        return DataDirectory(Absolute(*dir));
    }
    if (const auto xdg = NonEmpty(env("XDG_DATA_HOME")); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return DataDirectory(std::filesystem::path(*xdg) / "plinthor");
    }
    if (const auto home = NonEmpty(env("HOME"))) {
        return DataDirectory(std::filesystem::path(*home) / ".local" / "share" / "plinthor");
    }
    return std::nullopt;
}

std::optional<std::string_view> DataDirectory::FindOverride(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The separate form takes the next argument whatever it looks like; as the last argument
        // the flag is ignored.
        if (arg == flag && i + 1 < argc) {
            return std::string_view(argv[i + 1]);
        }
        // The '=' test turns away longer names such as "--data-dirs=x". "--data-dir=" yields an
        // empty view, which Resolve treats as unset.
        if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=') {
            return arg.substr(flag.size() + 1);
        }
    }
    return std::nullopt;
}

bool DataDirectory::Create(std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(_path, ec);
    // Also catches a path that exists but is no directory; `ec` may be clear then, hence the
    // fallback text below.
    if (!ec && std::filesystem::is_directory(_path, ec)) {
        return true;
    }
    error = "Cannot create the data directory \"" + _path.string() +
            "\": " + (ec ? ec.message() : std::string("a file of that name is in the way"));
    return false;
}

bool DataDirectory::AttachLogs() const {
    // Both calls run before the results are combined, so a failing engine log does not keep the
    // crash log from being attached.
    const bool engine = EngineLog().AttachFile(EngineLogFile());
    const bool crash = CrashLog().AttachFile(CrashLogFile());
    return engine && crash;
}

} // namespace engine
