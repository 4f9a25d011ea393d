// Writes the plinthor(6) manual page from the game's own option table, at build time:
//   make_manpage OUT-FILE VERSION
#include "app/OptionTable.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_manpage OUT-FILE VERSION\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << app::OptionTable::ManPage(argv[2]);
    return out.good() ? 0 : 1;
}
