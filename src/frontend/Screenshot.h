#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace frontend {

// An RGBA image read back from the framebuffer, top row first.
struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    glm::u8vec4 At(int x, int y) const;
};

class Screenshot {
public:
    // Reads the current back buffer (call before swapping).
    static Pixels Capture(glm::ivec2 size);
    // Reads a colour buffer of the bound framebuffer (GL_BACK, GL_COLOR_ATTACHMENT0...).
    static Pixels Read(glm::ivec2 size, unsigned buffer);
    // Writes a PNG, creating the folder; false (and a log line) on failure.
    static bool WritePng(const std::filesystem::path& file, const Pixels& pixels);
    // <dataDir>/screenshots/plinthor-YYYYMMDD-HHMMSS.png, numbered when taken twice a second.
    static std::filesystem::path NextPath(const std::filesystem::path& dataDir);
};

} // namespace frontend
