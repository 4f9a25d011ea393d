/*
 * Copies pixels out of the OpenGL framebuffer and saves them as PNG files with names made from the
 * local time. Reading needs a current context; NextPath and WritePng work without one. NextPath
 * only chooses a name, and WritePng creates the folder and the file.
 */
#include "frontend/Screenshot.h"

#include "engine/Log.h"

#include <ctime>
#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <system_error>

namespace frontend {

// Four bytes per pixel, row by row: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. The coordinates must lie within the size.
glm::u8vec4 Pixels::At(int x, int y) const {
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Pixels Screenshot::Capture(glm::ivec2 size) {
    return Read(size, GL_BACK);
}

Pixels Screenshot::Read(glm::ivec2 size, unsigned buffer) {
    Pixels p;
    p.size = size;
    std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(size.y));
    // Rows must follow each other without padding, as the copy below steps by exactly `row` bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(static_cast<GLenum>(buffer));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // OpenGL reads bottom-up; images are stored top-down.
    p.rgba.resize(raw.size());
    // With a height of 3, image row 0 comes from raw row 2.
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)),
                    row, p.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) {
        p.rgba[i] = 255; // the window is opaque whatever alpha the blending left behind
    }
    return p;
}

bool Screenshot::WritePng(const std::filesystem::path& file, const Pixels& pixels) {
    // An error in creating the folder is not reported here; it shows when the file cannot be
    // written.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (pixels.size.x <= 0 || pixels.size.y <= 0 ||
        stbi_write_png(file.string().c_str(), pixels.size.x, pixels.size.y, 4, pixels.rgba.data(),
                       pixels.size.x * 4) == 0) {
        engine::EngineLog().Error("Screenshot could not be written to " + file.string());
        return false;
    }
    engine::EngineLog().Info("Screenshot saved to " + file.string());
    return true;
}

std::filesystem::path Screenshot::NextPath(const std::filesystem::path& dataDir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path folder = dataDir / "screenshots";
    std::filesystem::path file = folder / (std::string("plinthor-") + stamp + ".png");
    // A name already taken gets -2, then -3 and so on. Nothing is reserved, so the file must be
    // written before the next call can see it.
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder / (std::string("plinthor-") + stamp + "-" + std::to_string(n) + ".png");
    }
    return file;
}

} // namespace frontend
