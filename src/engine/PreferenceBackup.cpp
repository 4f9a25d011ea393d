/*
 * Makes, rotates and restores the copies that stand beside a preferences database. A new copy is
 * written under a temporary name and then renamed into place, and the directory is synced so that
 * the rename lasts. Refresh rotates the older copies before it replaces the backup; RestoreInto
 * goes the other way, from the backup to the main file. Failures come back as text or an empty
 * result, and the caller decides what to do next.
 */
#include "engine/PreferenceBackup.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine {

namespace {
// Appends to the file name itself, with no separator: "prefs.db" and ".bak" give "prefs.db.bak".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

void RemoveDatabaseFiles(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(WithSuffix(file, suffix), ec);
    }
}

// Makes a rename in `dir` survive a power cut.
void SyncDirectory(const std::filesystem::path& dir) {
    // The parent path of a bare file name is empty, which stands for the current directory. A
    // failure here is ignored, since the rename itself has already been done.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string PreferenceBackup::UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// _backup is built from _file, not from the moved parameter, so _file must stay declared first.
PreferenceBackup::PreferenceBackup(std::filesystem::path file)
    : _file(std::move(file)), _backup(WithSuffix(_file, ".bak")) {}

void PreferenceBackup::Rotate() {
    using namespace std::chrono;
    std::error_code ec;
    // A file whose time cannot be read, such as a missing one, counts as old, so an empty tier is
    // filled at the first chance.
    const auto olderThan = [&](const std::filesystem::path& f, hours age) {
        const auto written = std::filesystem::last_write_time(f, ec);
        return ec || std::filesystem::file_time_type::clock::now() - written > age;
    };
    if (!std::filesystem::exists(_backup, ec)) {
        return;
    }
    const auto day = WithSuffix(_file, ".bak-day");
    const auto week = WithSuffix(_file, ".bak-week");
    if (!olderThan(day, hours{24})) {
        return;
    }
    // With a day's copy of 30 hours and a week's of 3 days, the week's stays and the day's is
    // replaced below. Were the week's 8 days old, the day's would take its place first.
    if (std::filesystem::exists(day, ec) && olderThan(week, hours{24 * 7})) {
        std::filesystem::rename(day, week, ec);
    }
    // A second name for the last launch's copy, so that it stays in place as well until the
    // new one is renamed over it.
    const auto link = WithSuffix(_file, ".bak-day-new");
    // A hard link cannot be made over an existing name, so one left by an interrupted run goes
    // first.
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(_backup, link, ec);
    if (!ec) {
        std::filesystem::rename(link, day, ec);
    }
}

std::string PreferenceBackup::Refresh(PreferenceTable& table) {
    Rotate();
    const auto fresh = WithSuffix(_file, ".bak-new");
    RemoveDatabaseFiles(fresh);
    if (const SqliteError error = table.CopyTo(fresh); error.Failed()) {
        RemoveDatabaseFiles(fresh);
        return error.message;
    }
    std::error_code ec;
    // Only the name moves to the new file; a day's copy linked to the old one keeps its content.
    std::filesystem::rename(fresh, _backup, ec);
    if (ec) {
        RemoveDatabaseFiles(fresh);
        return ec.message();
    }
    SyncDirectory(_backup.parent_path());
    return {};
}

std::string PreferenceBackup::RestoreInto(SyncLevel sync, bool& backupCorrupt) {
    backupCorrupt = false;
    std::error_code ec;
    if (!std::filesystem::exists(_backup, ec)) {
        return "there is no backup";
    }
    PreferenceTable::Opened copy = PreferenceTable::Open(_backup, sync);
    if (copy.status != PreferenceTable::Status::Ok) {
        // Tells a damaged backup from one that merely would not open, so that the caller moves
        // only the damaged one aside.
        backupCorrupt = copy.status == PreferenceTable::Status::Corrupt;
        return copy.error;
    }
    const auto fresh = WithSuffix(_file, ".restore-new");
    RemoveDatabaseFiles(fresh);
    if (const SqliteError error = copy.table->CopyTo(fresh); error.Failed()) {
        RemoveDatabaseFiles(fresh);
        return error.message;
    }
    // No log of an older file may be replayed onto the copy.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(WithSuffix(_file, suffix), ec);
    }
    std::filesystem::rename(fresh, _file, ec);
    if (ec) {
        RemoveDatabaseFiles(fresh);
        return "cannot move the copy into place: " + ec.message();
    }
    SyncDirectory(_file.parent_path());
    return {};
}

// A missing backup and an unusable one both give nullopt.
std::optional<PrefMap> PreferenceBackup::Read(SyncLevel sync) const {
    std::error_code ec;
    if (!std::filesystem::exists(_backup, ec)) {
        return std::nullopt;
    }
    PreferenceTable::Opened copy = PreferenceTable::Open(_backup, sync);
    if (copy.status != PreferenceTable::Status::Ok) {
        return std::nullopt;
    }
    return std::move(copy.values);
}

std::filesystem::path PreferenceBackup::MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string stamp = UtcStamp();
    std::filesystem::path target = WithSuffix(file, ".corrupt-" + stamp);
    std::error_code ec;
    // The stamp counts whole seconds, so a second file moved within one gets "-2", the next "-3".
    // Without this the rename would replace the earlier one.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The log belongs to the damaged file; replayed onto a fresh one it would do harm.
    std::filesystem::rename(WithSuffix(file, "-wal"), WithSuffix(target, "-wal"), ec);
    // SQLite rebuilds this index from the log, so it need not be kept.
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    SyncDirectory(file.parent_path());
    return target;
}

} // namespace engine
