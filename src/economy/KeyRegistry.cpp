/*
 * Matches stored keys against the registry table and adds the registered kind and owner to the
 * store's wrong-kind warnings. ReportWrongKinds installs the callback, which builds its text
 * through WrongKindMessage and Find before logging it.
 */
#include "economy/KeyRegistry.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

const StoredKey* KeyRegistry::Find(std::string_view stored) {
    const StoredKey* best = nullptr;
    for (const StoredKey& entry : storedkeys::table) {
        if (!entry.Covers(stored)) {
            continue;
        }
        // An exact entry ends the search at once, even if a prefix matched earlier in the table.
        if (entry.match == KeyMatch::Exact) {
            return &entry;
        }
        // Strictly longer, so of two matches with equal length the earlier in the table stays.
        if (best == nullptr || entry.key.size() > best->key.size()) {
            best = &entry;
        }
    }
    return best;
}

std::string KeyRegistry::WrongKindMessage(std::string_view key, engine::PrefKind stored,
                                          engine::PrefKind asked) {
    std::string text = engine::PreferenceStore::WrongKindMessage(key, stored, asked);
    const StoredKey* entry = Find(key);
    if (entry == nullptr) {
        return text + " (the key is not in the key registry)";
    }
    return text + " (registered as " + engine::PrefKindName(entry->Kind()) + ", owned by " +
           std::string(entry->owner.name) + ", " + std::string(entry->owner.subsystem) + ")";
}

void KeyRegistry::ReportWrongKinds(engine::PreferenceStore& store) {
    store.SetWrongKindReporter([](std::string_view key, engine::PrefKind stored, engine::PrefKind asked) {
        engine::EngineLog().Warning(WrongKindMessage(key, stored, asked));
    });
}
