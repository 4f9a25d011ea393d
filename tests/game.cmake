# Each test folder links the library of its src/ folder, and what its fixtures drive
# beyond it (a HUD test runs the scene-built HUD, an ads test a reward button).
plinthor_test_dir(test_economy DIR economy LABEL unit LIBS plinthor_economy rapidcheck rapidcheck_gtest)
plinthor_test_dir(test_remoteconfig DIR remoteconfig LABEL unit LIBS plinthor_remoteconfig)
plinthor_test_dir(test_analytics DIR analytics LABEL unit LIBS plinthor_analytics)
plinthor_test_dir(test_ads DIR ads LABEL unit LIBS plinthor_rewards)
# The landmark and crew tests drive a game manager (support/BuildingFixture.h).
plinthor_test_dir(test_buildings DIR buildings LABEL unit LIBS plinthor_gameplay)
plinthor_test_dir(test_landmarks DIR buildings/landmarks LABEL unit LIBS plinthor_gameplay)
plinthor_test_dir(test_workers DIR workers LABEL unit LIBS plinthor_gameplay)
plinthor_test_dir(test_gameplay DIR gameplay LABEL unit LIBS plinthor_gameplay)
plinthor_test_dir(test_world DIR world LABEL unit LIBS plinthor_world)
# Rewards and HUD tests play on the scene-built HUD.
foreach(dir IN ITEMS rewards ui scenes)
  plinthor_test_dir(test_${dir} DIR ${dir} LABEL unit LIBS plinthor_scenes)
endforeach()
# The kit stands alone on the engine; its tests talk to the development campaign server.
plinthor_test_dir(test_crosspromo DIR crosspromo LABEL unit LIBS plinthor_crosspromo plinthor_campaign_server)
# Whole-game runs on the real scenes.
plinthor_test_dir(test_scenario DIR scenario LABEL scenario LIBS plinthor_app plinthor_campaign_server)
target_compile_definitions(test_scenario PRIVATE PLINTHOR_BINARY="$<TARGET_FILE:plinthor>")
add_dependencies(test_scenario plinthor)

# The layers hold because every include names its folder ("workers/BussScript.h") and
# a library's include root holds only the folders it may see; "../ui/GamePlayGui.h"
# would reach past the root, so none may appear.
add_test(NAME layers.includes-name-their-folder
         COMMAND sh -c "! grep -rEn '#include [\"<][.][.]?/' '${PROJECT_SOURCE_DIR}/src'")
set_tests_properties(layers.includes-name-their-folder PROPERTIES LABELS unit)
