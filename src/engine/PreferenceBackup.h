#pragma once

#include "engine/PreferenceTable.h"

#include <filesystem>
#include <string>

namespace engine {

// The one backup copy of a preferences database ("<file>.bak") and the moving aside
// of damaged files. The copy is refreshed after every open that passed the checks,
// so it holds the state the game last started from.
class PreferenceBackup {
public:
    explicit PreferenceBackup(std::filesystem::path file);

    const std::filesystem::path& BackupFile() const { return _backup; }

    // Replaces the backup with a copy of `table`. The copy is written beside it and
    // renamed over it, so a crash part-way leaves the previous backup in place.
    std::string Refresh(PreferenceTable& table);
    // The same copy written to `to` instead (a named copy kept beside the store).
    std::string CopyTo(PreferenceTable& table, const std::filesystem::path& to) const;
    // Writes the backup over the (moved aside) main file when the backup passes the checks.
    // Returns an empty text on success, else why the backup could not be used.
    std::string RestoreInto(SyncLevel sync, bool& backupCorrupt);

    // Renames a damaged database (and its log) to "<file>.corrupt-<UTC time>" so that a
    // fresh one can take its place; the old one stays for inspection. Returns the new
    // name, or an empty path when the file could not be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

private:
    std::filesystem::path _file;
    std::filesystem::path _backup;
};

} // namespace engine
