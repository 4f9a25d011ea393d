/*
 * Keeps behaviours in the order they were added. Each one stores its own index under this list's
 * slot, so Remove needs no search.
 */
#include "engine/BehaviourList.h"

#include "engine/Behaviour.h"

namespace engine {

void BehaviourList::Add(Behaviour& b) {
    b._listIndex[_slot] = _list.size();
    _list.push_back(&b);
}

void BehaviourList::Remove(Behaviour& b) {
    const std::size_t i = b._listIndex[_slot];
    // An absent behaviour, whose index may be npos, fails this test and makes no hole.
    if (i < _list.size() && _list[i] == &b) {
        _list[i] = nullptr;
        ++_holes;
    }
    b._listIndex[_slot] = npos;
}

void BehaviourList::Skip(Behaviour& b) { b._listIndex[_slot] = npos; }

void BehaviourList::Compact() {
    if (_holes == 0) {
        return;
    }
    std::size_t out = 0;
    for (Behaviour* b : _list) {
        if (b != nullptr) {
            b->_listIndex[_slot] = out;
            _list[out++] = b;
        }
    }
    _list.resize(out);
    _holes = 0;
}

} // namespace engine
