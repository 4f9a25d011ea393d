#include "engine/PreferenceBackup.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine {

namespace {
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
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
} // namespace

PreferenceBackup::PreferenceBackup(std::filesystem::path file)
    : _file(std::move(file)), _backup(WithSuffix(_file, ".bak")) {}

std::string PreferenceBackup::Refresh(PreferenceTable& table) {
    return CopyTo(table, _backup);
}

std::string PreferenceBackup::CopyTo(PreferenceTable& table, const std::filesystem::path& to) const {
    const auto fresh = WithSuffix(to, "-new");
    RemoveDatabaseFiles(fresh);
    if (const SqliteError error = table.CopyTo(fresh); error.Failed()) {
        RemoveDatabaseFiles(fresh);
        return error.message;
    }
    std::error_code ec;
    std::filesystem::rename(fresh, to, ec);
    if (ec) {
        RemoveDatabaseFiles(fresh);
        return ec.message();
    }
    SyncDirectory(to.parent_path());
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
        backupCorrupt = copy.status == PreferenceTable::Status::Corrupt;
        return copy.error;
    }
    if (const SqliteError error = copy.table->CopyTo(_file); error.Failed()) {
        RemoveDatabaseFiles(_file);
        return error.message;
    }
    return {};
}

std::filesystem::path PreferenceBackup::MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string stamp = UtcStamp();
    std::filesystem::path target = WithSuffix(file, ".corrupt-" + stamp);
    std::error_code ec;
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
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    SyncDirectory(file.parent_path());
    return target;
}

} // namespace engine
