#pragma once

#include <memory>

namespace engine {

// A token shared by an engine object and the weak references to it; it expires
// when the object is really deleted (destruction is deferred to the frame end).
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

// A reference that can tell whether its object still exists.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) { // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            _alive = object->GetLifetime().Watch();
        }
    }
    WeakRef(T& object) : WeakRef(&object) {} // NOLINT(google-explicit-constructor)

    T* Get() const { return _alive.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() {
        _object = nullptr;
        _alive.reset();
    }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<char> _alive;
};

} // namespace engine
