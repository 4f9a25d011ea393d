#pragma once

#include "engine/PreferenceTable.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The one backup copy of a preferences database ("<file>.bak") and the moving aside
// of damaged files. The copy is refreshed after every open that passed the checks and
// holds a saved game, so it holds the game the player last started from, and an empty
// or foreign store never takes its place.
class PreferenceBackup {
public:
    explicit PreferenceBackup(std::filesystem::path file);

    const std::filesystem::path& BackupFile() const { return _backup; }
    // The rotation, newest first: the last launch's copy, then copies kept for a day
    // ("<file>.bak-day") and a week ("<file>.bak-week").
    static constexpr const char* tiers[] = {".bak", ".bak-day", ".bak-week"};

    // Replaces the backup with a copy of `table`. The copy is written beside it and
    // renamed over it, so a crash part-way leaves the previous backup in place.
    std::string Refresh(PreferenceTable& table);
    // Writes the backup in place of the (moved aside or missing) main file when the backup
    // passes the checks: copied beside it, synced, then renamed into place, so a kill at any
    // step leaves the backup untouched and either no main file or a whole one. Returns an
    // empty text on success, else why the backup could not be used.
    std::string RestoreInto(SyncLevel sync, bool& backupCorrupt);
    // The backup's values when it exists and passes the checks.
    std::optional<PrefMap> Read(SyncLevel sync) const;

    // Renames a damaged database (and its log) to "<file>.corrupt-<UTC time>" so that a
    // fresh one can take its place; the old one stays for inspection. Returns the new
    // name, or an empty path when the file could not be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);
    // Now as the compact UTC text of the names of copies: 20270102T101500Z.
    static std::string UtcStamp();

private:
    // Before the last launch's copy is replaced: it becomes the day's copy when that is a day
    // old (and the day's becomes the week's when that is a week old). Links and renames
    // only: each copy stays whole and the last launch's stays in place.
    void Rotate();

    std::filesystem::path _file;
    std::filesystem::path _backup;
};

} // namespace engine
