#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The newest `capacity` items, oldest first. Its room is taken once, on the first push,
// and slots are reused by assignment (a string in a slot keeps its buffer), so a record
// that is written all game long stops allocating once it has filled.
template <class T> class RingBuffer {
public:
    explicit RingBuffer(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {}

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const T& operator[](std::size_t i) const { return _slots[(_head + i) % _capacity]; }
    T& operator[](std::size_t i) { return _slots[(_head + i) % _capacity]; }
    const T& back() const { return (*this)[_size - 1]; }
    void clear() {
        _head = 0;
        _size = 0;
    }

    // Drops the oldest item when full.
    template <class U> void push_back(U&& item) {
        if (_slots.empty()) {
            _slots.resize(_capacity);
        }
        if (_size == _capacity) {
            _head = (_head + 1) % _capacity;
            --_size;
        }
        _slots[(_head + _size) % _capacity] = std::forward<U>(item);
        ++_size;
    }

    template <class F> void ForEach(F&& f) const {
        for (std::size_t i = 0; i < _size; ++i) {
            f((*this)[i]);
        }
    }

private:
    std::size_t _capacity;
    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _size = 0;
};

} // namespace engine
