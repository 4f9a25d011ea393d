# The game executable: the window when the frontend is built, the headless runner always.
file(GLOB app_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp")
list(FILTER app_sources EXCLUDE REGEX ".*/main\\.cpp$")
add_library(plinthor_app STATIC ${app_sources})
# The headless runner plays the game scenes; a QA script in the window drives the
# frontend's frame interface (frontend/FrameDriver.h, headers only without the frontend).
target_link_libraries(plinthor_app PUBLIC plinthor_scenes)
if(TARGET plinthor_frontend)
  plinthor_include_root(plinthor_app app)
  target_link_libraries(plinthor_app PUBLIC plinthor_frontend)
else()
  plinthor_include_root(plinthor_app app frontend)
endif()
plinthor_target_options(plinthor_app)

add_executable(plinthor "${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp")
target_link_libraries(plinthor PRIVATE plinthor_app)
if(TARGET plinthor_frontend)
  target_compile_definitions(plinthor PRIVATE PLINTHOR_HAS_FRONTEND=1)
endif()
set_target_properties(plinthor PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
plinthor_target_options(plinthor)
