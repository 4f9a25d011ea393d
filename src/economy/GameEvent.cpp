/*
 * Keeps listeners in call order and puts off erasing them while a round runs. Remove and Clear
 * only mark entries; Compact erases the marked ones once no Raise is active.
 */
#include "economy/GameEvent.h"

#include <algorithm>

namespace Managers {

GameEvent::ListenerId GameEvent::Add(Listener listener) {
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    const ListenerId id = _nextId++;
    _entries.push_back({id, std::move(listener), false});
    return id;
}

void GameEvent::Remove(ListenerId id) {
    for (Entry& e : _entries) {
        if (e.id == id) {
            e.removed = true;
        }
    }
    Compact();
}

void GameEvent::Clear() {
    for (Entry& e : _entries) {
        e.removed = true;
    }
    Compact();
}

void GameEvent::Raise() {
    // Entries are only marked while a round runs, so the one being called stays alive
    // even when it removes itself.
    struct Round {
        GameEvent& event;
        // A depth, not a flag: a listener that raises this event again takes it 1, 2, 1, and
        // erasing waits for 0.
        explicit Round(GameEvent& e) : event(e) { ++event._raising; }
        ~Round() {
            --event._raising;
            event.Compact();
        }
    } round(*this);
    // Fixed before the calls: with 3 entries, one added meanwhile lands at index 3, outside this
    // round.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_entries[i].removed && _entries[i].call) {
            _entries[i].call();
        }
    }
}

std::size_t GameEvent::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void GameEvent::Compact() {
    if (_raising == 0) {
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }
}

} // namespace Managers
