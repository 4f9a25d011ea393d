# A program that crashes on purpose under the game's crash reporter, for its test.
if(TARGET test_app)
  add_executable(crash_on_purpose "${CMAKE_CURRENT_SOURCE_DIR}/app/crasher/CrashOnPurpose.cpp")
  target_link_libraries(crash_on_purpose PRIVATE plinthor_app)
  plinthor_target_options(crash_on_purpose)
  if(PLINTHOR_SANITIZE)
    # Its faults are the point: UBSan must not stop the null read or the division first.
    target_compile_options(crash_on_purpose PRIVATE -fno-sanitize=undefined)
  endif()
  target_compile_definitions(test_app PRIVATE CRASH_ON_PURPOSE="$<TARGET_FILE:crash_on_purpose>")
  add_dependencies(test_app crash_on_purpose)
endif()

# The install test runs `cmake --install` on this build.
if(TARGET test_scenario)
  target_compile_definitions(test_scenario PRIVATE
    CMAKE_COMMAND="${CMAKE_COMMAND}"
    PLINTHOR_BUILD_DIR="${CMAKE_BINARY_DIR}"
    PLINTHOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PLINTHOR_PROJECT_VERSION="${PROJECT_VERSION}")
  add_dependencies(test_scenario desktop_files)
endif()
