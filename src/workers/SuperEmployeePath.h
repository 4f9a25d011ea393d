#pragma once

namespace engine {
class Transform;
}

namespace Helpers {

// The authored points of one super worker.
struct SuperEmployeePath {
    engine::Transform* startPosition = nullptr;
    engine::Transform* endPosition = nullptr;
    engine::Transform* stopPosition = nullptr;
};

} // namespace Helpers
