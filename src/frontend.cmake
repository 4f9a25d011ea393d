# The windowed frontend: the only target that sees SDL2, OpenGL and Dear ImGui.
if(PLINTHOR_FRONTEND)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  # Desktop notifications over D-Bus (org.freedesktop.Notifications); used only when a
  # session bus answers at run time.
  pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)

  file(GLOB_RECURSE frontend_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/frontend/*.cpp")
  add_library(plinthor_frontend STATIC ${frontend_sources})
  plinthor_include_root(plinthor_frontend frontend)
  # Dear ImGui's SDL2 and OpenGL3 backends are compiled into libimgui; its
  # OpenGL loader opens libGL itself, hence the dl dependency.
  target_link_libraries(plinthor_frontend PUBLIC plinthor_engine PkgConfig::SDL2 PkgConfig::EPOXY
    PkgConfig::IMGUI PkgConfig::LIBNOTIFY ${CMAKE_DL_LIBS})
  target_compile_definitions(plinthor_frontend PUBLIC
    PLINTHOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  plinthor_target_options(plinthor_frontend)
  if(PLINTHOR_SANITIZE)
    target_link_options(plinthor_frontend INTERFACE -fsanitize=address,undefined)
  endif()
endif()
