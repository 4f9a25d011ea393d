/*
 * Records log lines in a bounded in-memory ring and optionally copies them to a file and to
 * stderr. Lines enter through Write, and one mutex per log guards its ring, file and echo
 * settings. FilteredLog adds a prefix and a threshold, then forwards to its target's Write. The
 * two shared logs are created on first use.
 */
#include "engine/Log.h"

#include <chrono>
#include <iostream>

namespace engine {

namespace {
const auto processStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}
} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

Log::Log(std::string name, std::size_t ringCapacity) : _name(std::move(name)), _capacity(ringCapacity) {}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    LogEntry entry{level, std::string(text), SecondsSinceStart()};
    if (_file.is_open()) {
        _file << '[' << LogLevelName(level) << "] " << entry.text << '\n';
        // Flushed per line so that the text has left the stream's buffer if the process dies right
        // after.
        _file.flush();
    }
    if (_echo && level >= _echoMinimum) {
        std::cerr << _name << " [" << LogLevelName(level) << "] " << entry.text << '\n';
    }
    // Moved only now, because the file and echo output above still read entry.text.
    _ring.push_back(std::move(entry));
    while (_ring.size() > _capacity) {
        _ring.pop_front();
    }
}

bool Log::AttachFile(const std::filesystem::path& file) {
    std::lock_guard lock(_mutex);
    // Opening a stream that is already open fails, so an earlier file is closed first.
    _file.close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    _file.open(file, std::ios::app);
    return _file.is_open();
}

void Log::DetachFile() {
    std::lock_guard lock(_mutex);
    _file.close();
}

std::vector<LogEntry> Log::Entries() const {
    std::lock_guard lock(_mutex);
    return {_ring.begin(), _ring.end()};
}

std::size_t Log::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const auto& e : _ring) {
        // An empty fragment is found in any text, so it counts the whole ring.
        if (e.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::Clear() {
    std::lock_guard lock(_mutex);
    _ring.clear();
}

void Log::SetEcho(bool on, LogLevel minimum) {
    std::lock_guard lock(_mutex);
    _echo = on;
    _echoMinimum = minimum;
}

Log& EngineLog() {
    static Log log("engine");
    return log;
}

Log& CrashLog() {
    static Log log("crash");
    return log;
}

FilteredLog::FilteredLog(Log& target, std::string prefix, FilterLevel level)
    : _target(target), _prefix(std::move(prefix)), _level(level) {}

void FilteredLog::Emit(FilterLevel messageLevel, LogLevel level, std::string_view text) {
    // Compares by enum order: at DEBUG (2), Info (1) is dropped while Debug (2) and Error (3)
    // pass.
    if (_level == FilterLevel::OFF || messageLevel < _level) {
        return;
    }
    _target.Write(level, _prefix + std::string(text));
}

} // namespace engine
