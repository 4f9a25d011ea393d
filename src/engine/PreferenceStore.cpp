/*
 * Keeps preferences in memory and writes the changed ones to an SQLite table when Flush is called.
 * Open reads the file, turns to the backup when the file is damaged or holds nothing, and falls
 * back to a store in memory when neither can be used. Reads and writes then touch only _values;
 * each change also marks its key in _dirty, and DeleteAll sets _clearAll. Flush hands both to the
 * table in one commit and clears them only on success, so a failed write can be tried again.
 * Changes not flushed before the store is destroyed are lost.
 */
#include "engine/PreferenceStore.h"

#include "engine/Log.h"
#include "engine/PreferenceBackup.h"

#include <sqlite3.h>
#include <vector>

namespace engine {

namespace {
constexpr std::string_view tag = "PreferenceStore: ";

// Only writes an error to the crash log; the callers carry on afterwards.
void Crash(const std::string& text) {
    CrashLog().Error(std::string(tag) + text);
}

// A failed write in the player's words.
std::string ProblemFor(const SqliteError& error) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR.
    switch (error.code & 0xff) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "the save folder cannot be written";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program holds the save file";
    case SQLITE_IOERR:
        return "the disk reports an error";
    default:
        return "the save file cannot be written";
    }
}

// Opens a damaged file's replacement: the backup when it is good, else an empty database.
PreferenceTable::Opened Recover(const std::filesystem::path& file, SyncLevel sync, const std::string& damage,
                                bool& restored) {
    std::string error;
    const auto moved = PreferenceBackup::MoveAside(file, error);
    if (moved.empty()) {
        Crash("\"" + file.string() + "\" is damaged (" + damage + ") and could not be moved aside: " + error);
        // The damaged file still has its name, so neither the backup nor a new database may be put
        // there. The caller gets the damage as the reason.
        PreferenceTable::Opened stuck;
        stuck.error = damage;
        return stuck;
    }
    Crash("\"" + file.string() + "\" is damaged (" + damage + "); moved it to \"" + moved.string() + "\"");

    PreferenceBackup backup(file);
    bool backupCorrupt = false;
    std::string why = backup.RestoreInto(sync, backupCorrupt);
    if (why.empty()) {
        PreferenceTable::Opened opened = PreferenceTable::Open(file, sync);
        if (opened.status == PreferenceTable::Status::Ok) {
            Crash("restored the preferences from \"" + backup.BackupFile().string() + "\"");
            restored = true;
            return opened;
        }
        why = "the restored copy would not open: " + opened.error;
        // The table is let go before its file is renamed. The file has to leave its name, or the
        // Open at the end would meet the same bad copy again.
        opened.table.reset();
        PreferenceBackup::MoveAside(file, error);
    } else if (backupCorrupt) {
        // Moved aside so that the next launch does not try it again. A backup that failed for
        // another reason stays where it is.
        PreferenceBackup::MoveAside(backup.BackupFile(), error);
    }
    Crash("the backup could not be used (" + why + "); starting with empty preferences");
    return PreferenceTable::Open(file, sync);
}

// A missing or empty main file while the backup holds a game: the empty file is kept aside
// (a missing one leaves nothing to keep) and the backup takes its place.
PreferenceTable::Opened RestoreEmpty(const std::filesystem::path& file, SyncLevel sync, bool existed,
                                     bool& restored) {
    std::string error;
    if (existed) {
        const auto moved = PreferenceBackup::MoveAside(file, error);
        Crash("\"" + file.string() + "\" holds no preferences; moved it to \"" + moved.string() + "\"");
    } else {
        std::error_code ec;
        // The file was missing before it was opened, so whatever has these names now was made
        // since and holds nothing to keep.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path part = file;
            part += suffix;
            std::filesystem::remove(part, ec);
        }
        Crash("\"" + file.string() + "\" is missing");
    }
    PreferenceBackup backup(file);
    bool backupCorrupt = false;
    if (const std::string why = backup.RestoreInto(sync, backupCorrupt); !why.empty()) {
        Crash("the backup could not be used (" + why + "); starting with empty preferences");
        return PreferenceTable::Open(file, sync);
    }
    PreferenceTable::Opened opened = PreferenceTable::Open(file, sync);
    if (opened.status == PreferenceTable::Status::Ok) {
        Crash("restored the preferences from \"" + backup.BackupFile().string() + "\"");
        restored = true;
    }
    return opened;
}
} // namespace

// Always returns a store, never null. When the file cannot be used, the store has no table and its
// Flush fails for as long as changes are pending.
std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, SyncLevel sync,
                                                       const SavedGameTest& holdsSavedGame) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_persistent = true;
    const auto savedGame = [&holdsSavedGame](const PrefMap& values) {
        // Without a test from the caller, any value at all counts as a saved game.
        return holdsSavedGame ? holdsSavedGame(values) : !values.empty();
    };

    std::error_code ec;
    // Asked before the table is opened, because opening can create the file and a missing one
    // would then look like an empty one.
    const bool existed = std::filesystem::exists(file, ec);
    // A copy a kill interrupted is of no use; a restore writes it afresh.
    std::filesystem::path unfinished = file;
    unfinished += ".restore-new";
    std::filesystem::remove(unfinished, ec);
    bool restored = false;
    PreferenceTable::Opened opened = PreferenceTable::Open(file, sync);
    if (opened.status == PreferenceTable::Status::Corrupt) {
        opened = Recover(file, sync, opened.error, restored);
    } else if (opened.status == PreferenceTable::Status::Ok && opened.values.empty()) {
        // Missing or empty: the game may have been killed while restoring, or the file was
        // lost. A backup that holds a game is that game.
        if (auto backup = PreferenceBackup(file).Read(sync); backup && savedGame(*backup)) {
            // Lets go of the empty table first. The assignment below would release it only after
            // RestoreEmpty had already moved or removed its file.
            opened = {};
            opened = RestoreEmpty(file, sync, existed, restored);
        }
    }
    if (opened.status != PreferenceTable::Status::Ok) {
        store->_unavailable = "\"" + file.string() + "\" cannot be used (" + opened.error + ")";
        // Still show the player's game when it can be read (a read-only folder).
        if (std::filesystem::exists(file, ec)) {
            if (auto values = PreferenceTable::ReadOnly(file)) {
                store->_values = std::move(*values);
                // The values can be read but there is still no table; the flag only selects the
                // message Flush leaves for the player.
                store->_readOnly = true;
                store->_unavailable += ", read it without writing";
            }
        }
        Crash(store->_unavailable + "; preferences are kept in memory only and will not be saved");
        return store;
    }
    // A restored file is the backup already; an empty or unsaved one must not replace it.
    if (!restored && savedGame(opened.values)) {
        // A failed refresh is only a warning, since the store itself works without it.
        if (const std::string why = PreferenceBackup(file).Refresh(*opened.table); !why.empty()) {
            EngineLog().Warning(std::string(tag) + "could not refresh the backup of \"" + file.string() +
                                "\": " + why);
        }
    }
    store->_table = std::move(opened.table);
    // Set only here, so an empty _file marks a store without a usable database, whether it was
    // meant to be in memory or failed to open.
    store->_file = file;
    store->_values = std::move(opened.values);
    return store;
}

// Without _persistent, Flush simply forgets the pending marks and reports success, and the
// destructor gives no warning.
std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

// Does not flush, so the owner has to call Flush first.
PreferenceStore::~PreferenceStore() {
    if (_persistent && PendingChanges() > 0) {
        EngineLog().Warning(std::string(tag) + std::to_string(PendingChanges()) +
                            " unflushed changes dropped at close");
    }
}

std::string PreferenceStore::WrongKindMessage(std::string_view key, PrefKind stored, PrefKind asked) {
    return std::string(tag) + "key \"" + std::string(key) + "\" holds " + PrefKindName(stored) +
           " but was read as " + PrefKindName(asked) + "; using the default";
}

// Returns a pointer into _values, good only until that entry changes, so the getters copy from it
// at once. A missing key is silent, while a wrong kind is reported. Kinds are not converted: a key
// holding the int 3, read with GetFloat and a default of 1.5, gives 1.5.
template <typename T> const T* PreferenceStore::Find(std::string_view key, PrefKind asked) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&it->second)) {
        return value;
    }
    const PrefKind stored = KindOfValue(it->second);
    if (_wrongKindReporter) {
        _wrongKindReporter(key, stored, asked);
    } else {
        EngineLog().Warning(WrongKindMessage(key, stored, asked));
    }
    return nullptr;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t def) const {
    const auto* v = Find<int32_t>(key, PrefKind::Int);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    const auto* v = Find<float>(key, PrefKind::Float);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto* v = Find<std::string>(key, PrefKind::String);
    return v ? *v : std::string(def);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    // After DeleteEverything, writes are dropped without a word, so that code still running cannot
    // bring the old keys back.
    if (_erased) {
        return;
    }
    const auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    // Marked even when the new value equals the old one; nothing is compared.
    MarkDirty(key);
}

void PreferenceStore::MarkDirty(std::string_view key) {
    // A key is marked once however often it changes, because Flush reads its value only when it
    // writes.
    if (_dirty.contains(key)) {
        return;
    }
    if (_spareDirty.empty()) {
        _dirty.emplace(key);
        return;
    }
    // The node is outside the set, so its key may be changed. The new text reuses the string's
    // storage, and the insert needs no new node.
    DirtyKeys::node_type entry = std::move(_spareDirty.back());
    _spareDirty.pop_back();
    entry.value().assign(key);
    _dirty.insert(std::move(entry));
}

void PreferenceStore::ClearDirty() {
    // The entries are kept for the next keys, so that an autosave writing the same keys
    // again allocates nothing for them.
    while (!_dirty.empty()) {
        _spareDirty.push_back(_dirty.extract(_dirty.begin()));
    }
}

void PreferenceStore::SetInt(std::string_view key, int32_t v) {
    Set(key, v);
}

void PreferenceStore::SetFloat(std::string_view key, float v) {
    Set(key, v);
}

void PreferenceStore::SetString(std::string_view key, std::string_view v) {
    // A key that holds text already takes the new text in its own storage.
    if (const auto it = _values.find(key); !_erased && it != _values.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) {
            text->assign(v);
            MarkDirty(key);
            return;
        }
    }
    // Reached for a new key, for one that held a number and so changes kind, and after an erase,
    // when Set ignores it.
    Set(key, std::string(v));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::optional<PrefKind> PreferenceStore::KindOf(std::string_view key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return KindOfValue(it->second);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return;
    }
    _values.erase(it);
    // After a pending delete-all the key is gone from the file anyway.
    if (_clearAll) {
        // A mark left by an earlier Set is dropped, or Flush would send a needless delete for this
        // key.
        if (const auto dirty = _dirty.find(key); dirty != _dirty.end()) {
            _dirty.erase(dirty);
        }
    } else {
        // A marked key with no value is how Flush recognises a delete, so the mark must outlive
        // the entry.
        MarkDirty(key);
    }
}

// Nothing reaches the file until Flush, where the clearing and the new values go in the same
// commit. The map passed must not be the store's own, which is emptied first.
void PreferenceStore::ReplaceAll(const PrefMap& values) {
    DeleteAll();
    for (const auto& [key, value] : values) {
        Set(key, value);
    }
}

// Copies what the table holds, so changes still pending are not in it. The copy is built under a
// ".new" name and renamed, which keeps an earlier copy of the same name whole if the writing
// fails.
std::string PreferenceStore::CopyFileTo(const std::filesystem::path& copy) {
    if (!_table) {
        return _persistent ? _unavailable : std::string("the store has no file");
    }
    std::filesystem::path fresh = copy;
    fresh += ".new";
    if (const SqliteError error = _table->CopyTo(fresh); error.Failed()) {
        std::error_code ec;
        std::filesystem::remove(fresh, ec);
        return error.message;
    }
    std::error_code ec;
    std::filesystem::rename(fresh, copy, ec);
    return ec ? ec.message() : std::string();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // The clear covers these keys, so their marks are no longer needed; keys set afterwards are
    // marked anew and go out with it.
    ClearDirty();
    _clearAll = true;
}

std::string PreferenceStore::DeleteEverything() {
    DeleteAll();
    // The main file is emptied before any copy is touched. If that fails, the copies are all still
    // there and the clear stays pending, though the values in memory are already gone.
    if (!Flush()) {
        return _flushProblem.empty() ? std::string("the store could not be written") : _flushProblem;
    }
    // Set before the copies are deleted, so writes are refused from here on even when a deletion
    // below fails.
    _erased = true;
    if (!_file.empty()) {
        for (const char* tier : PreferenceBackup::tiers) {
            std::filesystem::path copy = _file;
            copy += tier;
            std::error_code ec;
            // A copy that does not exist is no error; the first real failure ends the loop and
            // leaves the remaining tiers.
            std::filesystem::remove(copy, ec);
            if (ec) {
                return "could not delete " + copy.string() + ": " + ec.message();
            }
        }
    }
    EngineLog().Warning(std::string(tag) + "every key deleted for good");
    return {};
}

bool PreferenceStore::Flush() {
    if (PendingChanges() == 0) {
        return true;
    }
    if (!_persistent) {
        ClearDirty();
        _clearAll = false;
        return true;
    }
    if (!_table) {
        // The log gets the technical reason, _flushProblem the words meant for the player.
        Crash("flush failed, " + _unavailable);
        _flushProblem = _readOnly ? "the save folder cannot be written" : "the save file cannot be opened";
        return false;
    }
    std::vector<PrefChange>& changes = _changes;
    changes.clear();
    for (const std::string& key : _dirty) {
        const auto it = _values.find(key);
        // A null value means delete: after setting "a" and deleting "b", the list holds "a" with
        // its value and "b" with null. The pointers lead into _values, which must not change until
        // the commits below are done.
        changes.push_back({key, it == _values.end() ? nullptr : &it->second});
    }
    SqliteError error = _table->Commit(_clearAll, changes);
    if (error.Failed()) {
        // The log only shrinks at a checkpoint: on a nearly full disk that frees the room.
        const SqliteError checkpoint = _table->Checkpoint();
        Crash("flush of " + std::to_string(PendingChanges()) + " changes failed (" + error.message + "); " +
              (checkpoint.Failed() ? "checkpoint failed too (" + checkpoint.message + "), " : "checkpointed, ") +
              "trying once more");
        // The same list can be sent again, since neither _values nor the marks have changed since
        // the first try.
        error = _table->Commit(_clearAll, changes);
    }
    if (error.Failed()) {
        Crash("flush of " + std::to_string(PendingChanges()) + " changes failed, they stay pending: " +
              error.message);
        // The marks and _clearAll are left as they were, so the next Flush sends all of this again
        // together with any newer changes.
        _flushProblem = ProblemFor(error);
        return false;
    }
    ClearDirty();
    // Drops the pointers into _values, which later changes could leave dangling, but keeps the
    // list's storage for the next flush.
    changes.clear();
    _clearAll = false;
    _flushProblem.clear();
    return true;
}

std::string PreferenceStore::WriteCopy(std::string_view suffix) {
    if (!_table) {
        return _persistent ? _unavailable : "the store is not kept in a file";
    }
    // Flushed first so that the copy holds the latest values; if that fails, no copy is made and
    // an earlier one stays.
    if (!Flush()) {
        return "the store could not be flushed";
    }
    std::filesystem::path to = _file;
    to += std::string(suffix);
    return CopyFileTo(to);
}

std::optional<std::filesystem::path> PreferenceStore::KeepCopy(std::string_view why, std::string& error) {
    if (_file.empty()) {
        error = "the store is not kept in a file";
        return std::nullopt;
    }
    // The reason and the time make the name, so these copies pile up, whereas WriteCopy replaces
    // its copy at each call with the same suffix.
    const std::string stem = _file.string() + ".before-" + std::string(why) + "-" + PreferenceBackup::UtcStamp();
    std::filesystem::path kept = stem;
    std::error_code ec;
    // CopyFileTo would replace a file of the same name, so a second copy for the same reason
    // within one second gets "-2".
    for (int n = 2; std::filesystem::exists(kept, ec); ++n) {
        kept = stem + "-" + std::to_string(n);
    }
    if (std::string problem = CopyFileTo(kept); !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    return kept;
}

} // namespace engine
