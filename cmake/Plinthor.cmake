# Warnings and sanitizers for our own targets only. Warnings are errors only when
# PLINTHOR_WERROR is on (the presets and CI set it): a packager's plain build with
# another compiler must not fail on a new or false warning (gcc 12 warns
# -Wrestrict inside libstdc++'s own string code at -O3).
function(plinthor_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PLINTHOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PLINTHOR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                            -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The include root of a target: a folder of the build holding one link per source folder
# the target owns (build/layers/<target>/<dir> -> src/<dir>). A library exposes its root
# to those that link it, so code sees its own folders and those of the libraries below
# it, nothing else: `#include "ui/GamePlayGui.h"` in a folder below ui/ does not compile.
function(plinthor_include_root target)
  set(root "${PROJECT_BINARY_DIR}/layers/${target}")
  # Made afresh at each configure: a link left from an earlier layout would let a
  # folder see what it no longer may.
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent "${root}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${dir}" "${root}/${dir}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A library made of every source file in its folders of src/. DEPS are the libraries
# right below it; their folders (and theirs, down to the engine) are all it may include.
function(plinthor_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  plinthor_include_root(${name} ${ARG_DIRS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  plinthor_target_options(${name})
  if(PLINTHOR_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# One GoogleTest executable for the *.cpp files of a tests/ folder, labelled for ctest.
function(plinthor_test_dir name)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "LIBS" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} plinthor_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  plinthor_target_options(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${PLINTHOR_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()
