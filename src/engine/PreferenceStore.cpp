#include "engine/PreferenceStore.h"

#include "engine/Log.h"
#include "engine/PreferenceBackup.h"

#include <vector>

namespace engine {

namespace {
constexpr std::string_view tag = "PreferenceStore: ";

void Crash(const std::string& text) {
    CrashLog().Error(std::string(tag) + text);
}

// Opens a damaged file's replacement: the backup when it is good, else an empty database.
PreferenceTable::Opened Recover(const std::filesystem::path& file, SyncLevel sync, const std::string& damage,
                                bool& restored) {
    std::string error;
    const auto moved = PreferenceBackup::MoveAside(file, error);
    if (moved.empty()) {
        Crash("\"" + file.string() + "\" is damaged (" + damage + ") and could not be moved aside: " + error);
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
        opened.table.reset();
        PreferenceBackup::MoveAside(file, error);
    } else if (backupCorrupt) {
        PreferenceBackup::MoveAside(backup.BackupFile(), error);
    }
    Crash("the backup could not be used (" + why + "); starting with empty preferences");
    return PreferenceTable::Open(file, sync);
}
} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, SyncLevel sync) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_persistent = true;

    bool restored = false;
    PreferenceTable::Opened opened = PreferenceTable::Open(file, sync);
    if (opened.status == PreferenceTable::Status::Corrupt) {
        opened = Recover(file, sync, opened.error, restored);
    }
    if (opened.status != PreferenceTable::Status::Ok) {
        store->_unavailable = "\"" + file.string() + "\" cannot be used (" + opened.error + ")";
        Crash(store->_unavailable + "; preferences are kept in memory only and will not be saved");
        return store;
    }
    // A restored file is the backup already; otherwise this is the newest state known good.
    if (!restored) {
        if (const std::string why = PreferenceBackup(file).Refresh(*opened.table); !why.empty()) {
            EngineLog().Warning(std::string(tag) + "could not refresh the backup of \"" + file.string() +
                                "\": " + why);
        }
    }
    store->_table = std::move(opened.table);
    store->_file = file;
    store->_values = std::move(opened.values);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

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
    const auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    if (!_dirty.contains(key)) {
        _dirty.emplace(key);
    }
}

void PreferenceStore::SetInt(std::string_view key, int32_t v) {
    Set(key, v);
}

void PreferenceStore::SetFloat(std::string_view key, float v) {
    Set(key, v);
}

void PreferenceStore::SetString(std::string_view key, std::string_view v) {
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
        if (const auto dirty = _dirty.find(key); dirty != _dirty.end()) {
            _dirty.erase(dirty);
        }
    } else if (!_dirty.contains(key)) {
        _dirty.emplace(key);
    }
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _clearAll = true;
}

bool PreferenceStore::Flush() {
    if (PendingChanges() == 0) {
        return true;
    }
    if (!_persistent) {
        _dirty.clear();
        _clearAll = false;
        return true;
    }
    if (!_table) {
        Crash("flush failed, " + _unavailable);
        return false;
    }
    std::vector<PrefChange> changes;
    changes.reserve(_dirty.size());
    for (const std::string& key : _dirty) {
        const auto it = _values.find(key);
        changes.push_back({key, it == _values.end() ? nullptr : &it->second});
    }
    if (const std::string why = _table->Commit(_clearAll, changes); !why.empty()) {
        Crash("flush of " + std::to_string(PendingChanges()) + " changes failed, they stay pending: " + why);
        return false;
    }
    _dirty.clear();
    _clearAll = false;
    return true;
}

std::string PreferenceStore::WriteCopy(std::string_view suffix) {
    if (!_table) {
        return _persistent ? _unavailable : "the store is not kept in a file";
    }
    if (!Flush()) {
        return "the store could not be flushed";
    }
    std::filesystem::path to = _file;
    to += std::string(suffix);
    return PreferenceBackup(_file).CopyTo(*_table, to);
}

} // namespace engine
