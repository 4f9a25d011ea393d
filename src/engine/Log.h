#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
    double realTime; // seconds since the process started
};

// How large a log file may grow before it is rotated: "engine.log" becomes
// "engine.log.1", the older ones shift up, and the oldest beyond `files` is removed.
struct LogRotation {
    std::uintmax_t maxBytes = 1024 * 1024;
    int files = 3; // the live file included
};

// A named log: keeps the newest entries in memory for the debug console and
// appends every line to a file once one is attached, as
// "2027-01-02T09:23:34.120Z [warning] text". Thread-safe, since web
// requests and the analytics readiness answer may log from worker threads.
class Log {
public:
    explicit Log(std::string name, std::size_t ringCapacity = 2000);

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines from now on are also appended to this file (created if needed), which is
    // rotated whenever the next line would take it past the limit.
    bool AttachFile(const std::filesystem::path& file, LogRotation rotation = {});
    const std::filesystem::path& AttachedFile() const { return _path; }
    void DetachFile();

    // Copies of the entries still in the ring, oldest first.
    std::vector<LogEntry> Entries() const;
    // Entries whose text contains the given fragment (for tests and the console).
    std::size_t Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear();

    // Also echo lines at or above this level to stderr (off by default).
    void SetEcho(bool on, LogLevel minimum = LogLevel::Warning);

    const std::string& Name() const { return _name; }

    // Called with every line written from now on, from the writer's thread (null: none).
    // Clearing it waits for a call in progress, so the observer may be destroyed after.
    void SetObserver(std::function<void(const LogEntry&)> observer);

    // "2027-01-02T09:23:34.120Z": the UTC time stamp that starts every line in a file.
    static std::string TimeStamp(std::chrono::system_clock::time_point when);

private:
    void Rotate();
    // Appends the time stamp to `out` without allocating once `out` has room.
    static void AppendTimeStamp(std::string& out, std::chrono::system_clock::time_point when);

    std::string _name;
    std::size_t _capacity;
    mutable std::mutex _mutex;
    // A ring of slots, oldest at `_head` once full: a slot is overwritten in place, so
    // that its text's storage is reused and a warm game logs without allocating.
    std::vector<LogEntry> _ring;
    std::size_t _head = 0;
    std::string _line; // the file line being written, reused from line to line

    std::ofstream _file;
    std::filesystem::path _path;
    LogRotation _rotation;
    std::uintmax_t _fileBytes = 0;
    bool _echo = false;
    std::mutex _observerMutex;
    std::function<void(const LogEntry&)> _observer;
    LogEntry _observed{}; // what the observer is shown, reused from line to line
    LogLevel _echoMinimum = LogLevel::Warning;
};

// The engine log: warnings and errors of the engine and of money arithmetic.
Log& EngineLog();
// The crash reporter's log: "Exception occur at ..." lines of the game code.
Log& CrashLog();

// Levels used by the service layer's filtered logs.
enum class FilterLevel { ALL = 0, INFO = 1, DEBUG = 2, ERROR = 3, OFF = 4 };

// A prefix and a level filter layered over another log.
class FilteredLog {
public:
    FilteredLog(Log& target, std::string prefix, FilterLevel level = FilterLevel::ALL);

    void SetLevel(FilterLevel level) { _level = level; }
    FilterLevel Level() const { return _level; }

    void Info(std::string_view text) { Emit(FilterLevel::INFO, LogLevel::Info, text); }
    void Debug(std::string_view text) { Emit(FilterLevel::DEBUG, LogLevel::Info, text); }
    void Error(std::string_view text) { Emit(FilterLevel::ERROR, LogLevel::Error, text); }

private:
    void Emit(FilterLevel messageLevel, LogLevel level, std::string_view text);

    Log& _target;
    std::string _prefix;
    FilterLevel _level;
};

} // namespace engine
