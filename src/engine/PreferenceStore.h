#pragma once

#include "engine/PrefValue.h"
#include "engine/PreferenceTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The key-value store of everything the game keeps between launches: 32-bit integers,
// 32-bit floats and texts under case-sensitive keys. Reads are served from memory and see
// every write at once; writes reach the database only when Flush() commits them, all in one
// transaction. Main thread only.
class PreferenceStore {
public:
    using WrongKindReporter = std::function<void(std::string_view key, PrefKind stored, PrefKind asked)>;
    // Whether a store's values hold a game worth keeping a backup of; empty: any value does.
    using SavedGameTest = std::function<bool(const PrefMap& values)>;

    // Opens (or creates) the database at `file`. Never throws: a damaged or foreign file is
    // moved aside and replaced by the backup copy, or by an empty store when there is no
    // good backup, with an error in the crash log; a missing or empty file is replaced by a
    // backup that holds a saved game. The backup is refreshed only from a file that passed
    // the checks and holds a saved game. When the file cannot be used at all the store keeps
    // working in memory and every Flush() fails.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file,
                                                 SyncLevel sync = SyncLevel::Full,
                                                 const SavedGameTest& holdsSavedGame = {});
    // A store with no file, for tests: Flush() succeeds and keeps nothing.
    static std::unique_ptr<PreferenceStore> InMemory();
    // Changes that were never flushed are dropped (with a warning), as after a crash.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key yields `def`; so does a key holding another kind, with a warning.
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // A write replaces the key whatever kind it held.
    void SetInt(std::string_view key, int32_t v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string_view v);

    bool HasKey(std::string_view key) const;
    // Every key and value, flushed or not, in key order.
    const PrefMap& Values() const { return _values; }
    // Replaces every key with `values`; the next Flush() commits it in one transaction.
    void ReplaceAll(const PrefMap& values);
    // Writes a copy of what the file holds (committed changes only) to `copy`, with the
    // SQLite backup API, beside it and renamed into place. Empty on success, else why not.
    std::string CopyFileTo(const std::filesystem::path& copy);
    std::optional<PrefKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Deletes every key for good: flushed at once, with the backup copies that would
    // otherwise bring the values back at the next launch, and no more writes are taken
    // (the program is about to end, and what it still saves on its way out is dropped).
    // Touches no other file. Returns an empty text, or why it failed.
    std::string DeleteEverything();
    bool Erased() const { return _erased; }

    // Commits every pending write and delete in one transaction; when it returns true they
    // survive a crash of the application. A failed commit is tried once more after a
    // checkpoint has emptied the log (room on a nearly full disk). On failure it returns
    // false with a line in the crash log, the file keeps its previous content and the
    // changes stay pending, so the next Flush() tries them again.
    bool Flush();
    // Flushes, then writes a copy of the database beside its file, named after it with
    // `suffix` ("preferences.db" + ".before-reset"), replacing an older copy. Returns an
    // empty text on success, else why there is no copy.
    std::string WriteCopy(std::string_view suffix);
    // Copies what the file holds (committed changes only) beside it under a name of its
    // own, "<file>.before-<why>-<UTC stamp>", with "-2", "-3"... when that name is taken, so
    // that no earlier copy is replaced. The copy's path, or nothing with the reason in `error`.
    std::optional<std::filesystem::path> KeepCopy(std::string_view why, std::string& error);
    // Why the last flush failed, in a few words for the player; empty once one succeeded
    // (and before any flush).
    const std::string& FlushProblem() const { return _flushProblem; }
    // Changed keys not yet committed (a delete-all counts as one).
    std::size_t PendingChanges() const { return _dirty.size() + (_clearAll ? 1 : 0); }

    // Called instead of the engine-log warning when a key is read as another kind than it
    // holds, so that the game's key registry can name the key's owner in the warning.
    void SetWrongKindReporter(WrongKindReporter reporter) { _wrongKindReporter = std::move(reporter); }
    // The warning written when no reporter is set.
    static std::string WrongKindMessage(std::string_view key, PrefKind stored, PrefKind asked);

private:
    PreferenceStore() = default;
    template <typename T> const T* Find(std::string_view key, PrefKind asked) const;
    void Set(std::string_view key, PrefValue value);
    void MarkDirty(std::string_view key);
    void ClearDirty();
    using DirtyKeys = std::set<std::string, std::less<>>;

    std::unique_ptr<PreferenceTable> _table;
    std::filesystem::path _file;
    bool _persistent = false;
    std::string _unavailable; // why the file could not be used, for the flush error
    std::string _flushProblem;
    bool _readOnly = false; // the file could be read but not written
    PrefMap _values;
    DirtyKeys _dirty;
    std::vector<DirtyKeys::node_type> _spareDirty; // entries of keys written, for the next ones
    std::vector<PrefChange> _changes;              // a flush's rows, reused by the next
    bool _clearAll = false;
    bool _erased = false;
    WrongKindReporter _wrongKindReporter;
};

} // namespace engine
