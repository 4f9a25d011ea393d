// Draws the game's hicolor icons at build time:
//   make_icons OUT-DIR NAME  ->  OUT-DIR/<N>x<N>/apps/NAME.png for N = 16 ... 256
#include "app/AppIcon.h"

#include <cstdio>
#include <filesystem>
#include <stb_image_write.h>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons OUT-DIR NAME\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        // With an error_code create_directories does not throw on a filesystem error; a folder
        // that could not be made shows up as a failed write below.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const engine::PixelImage icon = app::AppIcon::Draw(size);
        const std::string file = (dir / (std::string(argv[2]) + ".png")).string();
        // The last argument is the row stride in bytes, four per RGBA pixel: 64 for an icon 16
        // wide. A result of 0 means failure, which ends the run and leaves the smaller sizes
        // already written.
        if (stbi_write_png(file.c_str(), icon.width, icon.height, 4, icon.rgba.data(), icon.width * 4) == 0) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
