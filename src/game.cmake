# The game libraries. Money and saved state sit at the bottom; the rest of the
# game is one library because its subsystems call each other by design (the
# game manager hands items to workers, workers report back to it).
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/economy")
  plinthor_library(plinthor_economy DIRS economy DEPS plinthor_engine)
endif()

# The cross-promotion kit stands on the engine alone: the service root holds it, and
# nothing of the kit reaches up into the game.
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/crosspromo")
  plinthor_library(plinthor_crosspromo DIRS crosspromo DEPS plinthor_engine)
endif()

set(PLINTHOR_GAME_DIRS gameplay rewards workers buildings ui world remoteconfig ads analytics scenes)
set(game_dirs)
foreach(dir IN LISTS PLINTHOR_GAME_DIRS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(found)
    list(APPEND game_dirs ${dir})
  endif()
endforeach()
if(game_dirs)
  plinthor_library(plinthor_game DIRS ${game_dirs} DEPS plinthor_economy plinthor_crosspromo)
  # The landmark floor tables are data shared with the landmark builder; the game
  # carries them compiled in, so a build never runs without them.
  set(landmark_tables "${CMAKE_CURRENT_SOURCE_DIR}/buildings/landmarks/LandmarkTables.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${landmark_tables}")
  file(READ "${landmark_tables}" PLINTHOR_LANDMARK_TABLES)
  configure_file("${CMAKE_CURRENT_SOURCE_DIR}/buildings/landmarks/LandmarkTablesText.cpp.in"
    "${CMAKE_CURRENT_BINARY_DIR}/generated/LandmarkTablesText.cpp" @ONLY)
  target_sources(plinthor_game PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated/LandmarkTablesText.cpp")
endif()
