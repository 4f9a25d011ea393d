# What makes the game a desktop program: its version in the code, the crash
# reporter's unwinder, and the install rules a packager runs
#   cmake --build build && cmake --install build --prefix /usr
# which install the program, its assets, a desktop entry, icons drawn at build
# time, AppStream metainfo and the plinthor(6) manual page.
include(GNUInstallDirs)

# The name desktops know the game by: desktop entry, icons, metainfo, window class.
set(PLINTHOR_APP_ID "org.plinthor.Tycoon")

pkg_check_modules(UNWIND REQUIRED IMPORTED_TARGET libunwind)
target_link_libraries(plinthor_app PUBLIC PkgConfig::UNWIND)
target_compile_definitions(plinthor_app PRIVATE
  PLINTHOR_VERSION="${PROJECT_VERSION}"
  PLINTHOR_BUILD_TYPE="${CMAKE_BUILD_TYPE}"
  PLINTHOR_APP_ID="${PLINTHOR_APP_ID}")

# The day the current version was released, for the AppStream release entry.
set(PLINTHOR_RELEASE_DATE "2027-01-02")
set(desktop_out "${CMAKE_BINARY_DIR}/desktop")

# Icons and the manual page are drawn and written by our own tools from the code
# (src/app/AppIcon.cpp, src/app/OptionTable.cpp), so they cannot drift from it.
add_executable(make_icons "${PROJECT_SOURCE_DIR}/tools/icons/make_icons.cpp")
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(make_icons PRIVATE plinthor_app PkgConfig::STB)
plinthor_target_options(make_icons)
add_executable(make_manpage "${PROJECT_SOURCE_DIR}/tools/manpage/make_manpage.cpp")
target_link_libraries(make_manpage PRIVATE plinthor_app)
plinthor_target_options(make_manpage)

set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files "${desktop_out}/icons/${size}x${size}/apps/${PLINTHOR_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons "${desktop_out}/icons" "${PLINTHOR_APP_ID}"
  DEPENDS make_icons
  COMMENT "Drawing the hicolor icons")
add_custom_command(OUTPUT "${desktop_out}/plinthor.6"
  COMMAND make_manpage "${desktop_out}/plinthor.6" "${PROJECT_VERSION}"
  DEPENDS make_manpage
  COMMENT "Writing the plinthor(6) manual page")
configure_file("${PROJECT_SOURCE_DIR}/packaging/${PLINTHOR_APP_ID}.metainfo.xml.in"
  "${desktop_out}/${PLINTHOR_APP_ID}.metainfo.xml" @ONLY)
add_custom_target(desktop_files ALL DEPENDS ${icon_files} "${desktop_out}/plinthor.6")

install(TARGETS plinthor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The program finds these as ../share/plinthor from its own folder.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/plinthor")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${PLINTHOR_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desktop_out}/${PLINTHOR_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${desktop_out}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${desktop_out}/plinthor.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
