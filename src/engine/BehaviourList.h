#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours of one pass of the frame (every registered one, or those an Update,
// LateUpdate or FixedUpdate pass calls), in the order they were registered. One that
// leaves leaves a hole, so that a pass over the list by index is never disturbed;
// Compact closes the holes, keeping the order.
class BehaviourList {
public:
    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    // slot: which of a behaviour's list positions this list keeps.
    explicit BehaviourList(int slot) : _slot(slot) {}

    std::size_t Size() const { return _list.size(); }
    std::size_t Live() const { return _list.size() - _holes; }
    Behaviour* At(std::size_t i) const { return _list[i]; }
    // Adding now would move the list to new storage.
    bool Full() const { return _list.size() == _list.capacity(); }

    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    // Marks b as not in this list without adding it.
    void Skip(Behaviour& b);
    void Compact();

private:
    int _slot;
    std::vector<Behaviour*> _list;
    std::size_t _holes = 0;
};

} // namespace engine
