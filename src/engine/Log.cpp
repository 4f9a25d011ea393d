/*
 * Sends each line to the observer, the attached file, stderr and the in-memory ring, in that
 * order, skipping those not in use. The observer has its own mutex, released before the main one
 * is taken; the main mutex guards the file, echo settings and ring. A full ring overwrites its
 * oldest slot, and Entries unrolls it again. FilteredLog sits in front of a log, drops messages
 * below its level and prefixes the rest.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {
// A steady clock, so changes to the system time do not disturb the seconds given in entries.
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
    {
        // Outside the ring's lock, so that an observer may itself log elsewhere.
        std::lock_guard observing(_observerMutex);
        // The observer runs with this non-recursive mutex held, so it must not write to this same
        // log or call SetObserver on it. The entry is overwritten by the next line, so an observer
        // that keeps it must copy it.
        if (_observer) {
            _observed.level = level;
            _observed.text.assign(text);
            _observed.realTime = SecondsSinceStart();
            _observer(_observed);
        }
    }
    std::lock_guard lock(_mutex);
    if (_file.is_open()) {
        _line.clear();
        AppendTimeStamp(_line, std::chrono::system_clock::now());
        _line += " [";
        _line += LogLevelName(level);
        _line += "] ";
        _line += text;
        _line += '\n';
        // Checked before writing, so a line is never split between files. With a limit of 100 and
        // 90 bytes written, a 20-byte line rotates first and a 10-byte line still fits. An empty
        // file is not rotated, so a line longer than the limit gets written too.
        if (_fileBytes > 0 && _fileBytes + _line.size() > _rotation.maxBytes) {
            Rotate();
        }
        _file << _line;
        _file.flush();
        _fileBytes += _line.size();
    }
    if (_echo && level >= _echoMinimum) {
        std::cerr << _name << " [" << LogLevelName(level) << "] " << text << '\n';
    }
    // Also keeps the modulo below from dividing by zero.
    if (_capacity == 0) {
        return;
    }
    if (_ring.size() < _capacity) {
        _ring.push_back(LogEntry{level, std::string(text), SecondsSinceStart()});
        return;
    }
    // With capacity 3 and _head at 2, slot 2 is overwritten and _head wraps to 0, now the oldest
    // entry.
    LogEntry& slot = _ring[_head];
    slot.level = level;
    slot.text.assign(text);
    slot.realTime = SecondsSinceStart();
    _head = (_head + 1) % _capacity;
}

void Log::SetObserver(std::function<void(const LogEntry&)> observer) {
    std::lock_guard observing(_observerMutex);
    _observer = std::move(observer);
}

bool Log::AttachFile(const std::filesystem::path& file, LogRotation rotation) {
    std::lock_guard lock(_mutex);
    _file.close();
    _path = file;
    _rotation = rotation;
    _rotation.files = std::max(_rotation.files, 1);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    _file.open(file, std::ios::app);
    // Measured after opening, when a new file already exists; content kept from earlier runs
    // counts towards the limit.
    const auto size = std::filesystem::file_size(file, ec);
    _fileBytes = ec ? 0 : size;
    if (!_file.is_open()) {
        _path.clear();
    }
    return _file.is_open();
}

void Log::DetachFile() {
    std::lock_guard lock(_mutex);
    _file.close();
    _path.clear();
    _fileBytes = 0;
}

// The caller must hold _mutex. With three files, ".2" is removed, ".1" becomes ".2" and the live
// file becomes ".1". Going from the highest number down keeps a rename from overwriting a file not
// yet moved. Errors are ignored, since older files may not exist yet.
void Log::Rotate() {
    _file.close();
    auto numbered = [this](int n) {
        return n == 0 ? _path : std::filesystem::path(_path.string() + "." + std::to_string(n));
    };
    std::error_code ec;
    std::filesystem::remove(numbered(_rotation.files - 1), ec);
    for (int n = _rotation.files - 2; n >= 0; --n) {
        std::filesystem::rename(numbered(n), numbered(n + 1), ec);
    }
    // With a single file allowed, the old content is simply dropped.
    _file.open(_path, _rotation.files == 1 ? std::ios::trunc : std::ios::app);
    _fileBytes = 0;
}

std::string Log::TimeStamp(std::chrono::system_clock::time_point when) {
    std::string text;
    AppendTimeStamp(text, when);
    return text;
}

// Flooring to whole days leaves a time of day that is not negative, even before 1970. 1500 ms
// after the epoch gives "1970-01-01T00:00:01.500Z".
void Log::AppendTimeStamp(std::string& out, std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::time_point_cast<std::chrono::milliseconds>(when);
    const auto days = std::chrono::floor<std::chrono::days>(ms);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss time(ms - days);
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
                                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                                static_cast<int>(time.minutes().count()),
                                static_cast<int>(time.seconds().count()),
                                static_cast<int>(time.subseconds().count()));
    // snprintf returns a negative number on error and the untruncated length when the buffer is
    // too small, so n is limited to what text can hold.
    out.append(text, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof text) - 1)));
}

std::vector<LogEntry> Log::Entries() const {
    std::lock_guard lock(_mutex);
    std::vector<LogEntry> entries;
    entries.reserve(_ring.size());
    for (std::size_t i = 0; i < _ring.size(); ++i) {
        // Until the ring is full _head is 0 and this is plain insertion order. With three slots
        // and _head at 1, the order is 1, 2, 0.
        entries.push_back(_ring[(_head + i) % _ring.size()]);
    }
    return entries;
}

std::size_t Log::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const auto& e : _ring) {
        if (e.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::Clear() {
    std::lock_guard lock(_mutex);
    _ring.clear();
    // A refilled ring grows from slot 0, so a stale _head would make Entries start in the middle.
    _head = 0;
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

// The order of FilterLevel decides: INFO is below DEBUG, so a filter set to DEBUG drops Info
// messages but passes Debug and Error ones.
void FilteredLog::Emit(FilterLevel messageLevel, LogLevel level, std::string_view text) {
    if (_level == FilterLevel::OFF || messageLevel < _level) {
        return;
    }
    _target.Write(level, _prefix + std::string(text));
}

} // namespace engine
