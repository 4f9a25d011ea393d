# What makes the game a desktop program: its version in the code, the crash
# reporter's unwinder, and the install rules a packager runs
#   cmake --build build && cmake --install build --prefix /usr
# which install the program, its assets, a desktop entry, icons drawn at build
# time, AppStream metainfo and the plinthor(6) manual page.
include(GNUInstallDirs)

pkg_check_modules(UNWIND REQUIRED IMPORTED_TARGET libunwind)
target_link_libraries(plinthor_app PUBLIC PkgConfig::UNWIND)
target_compile_definitions(plinthor_app PRIVATE
  PLINTHOR_VERSION="${PROJECT_VERSION}"
  PLINTHOR_BUILD_TYPE="${CMAKE_BUILD_TYPE}")
