#pragma once

#include <utility>
#include <vector>

namespace engine {

// Working lists handed out for the length of a call and taken back, so that a frame
// that keeps making the same lists allocates nothing once they have grown to size. A
// callback that needs the same kind of list while an outer one is in use (activating
// an object from OnEnable, say) simply takes another from the pool.
template <class T> class ScratchPool {
public:
    class Lease {
    public:
        explicit Lease(ScratchPool& pool) : _pool(&pool) {
            if (!pool._free.empty()) {
                _list = std::move(pool._free.back());
                pool._free.pop_back();
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            _list.clear();
            _pool->_free.push_back(std::move(_list));
        }
        std::vector<T>& operator*() { return _list; }
        std::vector<T>* operator->() { return &_list; }

    private:
        ScratchPool* _pool;
        std::vector<T> _list;
    };

    Lease Take() { return Lease(*this); }

private:
    std::vector<std::vector<T>> _free;
};

} // namespace engine
