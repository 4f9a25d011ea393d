#include "engine/MeshRenderer.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
// Names by id; a deque keeps each name where it is as others are added.
struct MeshNames {
    std::mutex mutex;
    std::deque<std::string> names{"box", "sphere", "cylinder", "cone", "quad"};
};
MeshNames& Names() {
    static MeshNames names;
    return names;
}
} // namespace

MeshKind RegisterMesh(std::string_view name) {
    MeshNames& m = Names();
    std::lock_guard lock(m.mutex);
    for (std::size_t i = 0; i < m.names.size(); ++i) {
        if (m.names[i] == name) {
            return static_cast<MeshKind>(i);
        }
    }
    if (m.names.size() > 255) {
        throw std::length_error("more than 256 meshes");
    }
    m.names.emplace_back(name);
    return static_cast<MeshKind>(m.names.size() - 1);
}

std::size_t MeshKindCount() {
    MeshNames& m = Names();
    std::lock_guard lock(m.mutex);
    return m.names.size();
}

const char* MeshKindName(MeshKind kind) {
    MeshNames& m = Names();
    std::lock_guard lock(m.mutex);
    const auto i = static_cast<std::size_t>(kind);
    return i < m.names.size() ? m.names[i].c_str() : "box";
}

bool ParseMeshKind(const std::string& name, MeshKind& out) {
    MeshNames& m = Names();
    std::lock_guard lock(m.mutex);
    for (std::size_t i = 0; i < m.names.size(); ++i) {
        if (m.names[i] == name) {
            out = static_cast<MeshKind>(i);
            return true;
        }
    }
    return false;
}

} // namespace engine
