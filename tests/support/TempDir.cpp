/*
 * Makes a randomly named folder and deletes it with the object.
 */
#include "support/TempDir.h"

#include <random>
#include <string>

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() / ("plinthor-test-" + std::to_string(rd()));
        // False means the name is taken, so another number is drawn.
        if (std::filesystem::create_directory(candidate)) {
            _path = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

} // namespace testsupport
