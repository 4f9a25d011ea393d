# The game libraries, one per folder of src/, lowest first. Each names the libraries
# right below it; its code may include its own folder and theirs, nothing above
# (plinthor_include_root): the build refuses a back-reference. A call that has to go
# up is an interface or event declared in the lower folder, implemented above and
# wired in scenes/ (docs/architecture.md, "Layers").
plinthor_library(plinthor_economy DIRS economy DEPS plinthor_engine)
# The cross-promotion kit stands on the engine alone.
plinthor_library(plinthor_crosspromo DIRS crosspromo DEPS plinthor_engine)
plinthor_library(plinthor_remoteconfig DIRS remoteconfig DEPS plinthor_economy)
# The service layer's log and version live with analytics, the lower of the two
# service folders; ads holds the service root (SDKBundleManager) above it.
plinthor_library(plinthor_analytics DIRS analytics DEPS plinthor_economy)
plinthor_library(plinthor_ads DIRS ads DEPS plinthor_analytics plinthor_crosspromo)

# The landmark: its model, loader and scripts. The crew's component types reach the
# loader as a part kit (workers/CrewParts), the crew itself as QueuedWorker and
# PileVehicle, the game manager as the WorkSite.
plinthor_library(plinthor_buildings DIRS buildings DEPS plinthor_economy)
plinthor_library(plinthor_workers DIRS workers DEPS plinthor_buildings)
plinthor_library(plinthor_gameplay DIRS gameplay DEPS plinthor_workers)
plinthor_library(plinthor_rewards DIRS rewards DEPS plinthor_gameplay plinthor_ads)
plinthor_library(plinthor_ui DIRS ui DEPS plinthor_rewards)
plinthor_library(plinthor_world DIRS world DEPS plinthor_ui)
# The landmark floor tables are data shared with the landmark builder; the game
# carries them compiled in, so a build never runs without them.
set(landmark_tables "${CMAKE_CURRENT_SOURCE_DIR}/buildings/landmarks/LandmarkTables.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${landmark_tables}")
file(READ "${landmark_tables}" PLINTHOR_LANDMARK_TABLES)
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/buildings/landmarks/LandmarkTablesText.cpp.in"
  "${CMAKE_CURRENT_BINARY_DIR}/generated/LandmarkTablesText.cpp" @ONLY)
target_sources(plinthor_buildings PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated/LandmarkTablesText.cpp")

# The scenes know every game folder: they build the objects and wire the upward calls.
plinthor_library(plinthor_scenes DIRS scenes
  DEPS plinthor_world plinthor_rewards plinthor_remoteconfig)
