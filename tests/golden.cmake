# Golden runs: short headless games whose reports must match tests/golden/*.json
# byte for byte, and one that must give the same report twice in a row.
# PLINTHOR_UPDATE_GOLDEN=1 (./test --update-golden) rewrites the reports instead.
if(TARGET plinthor)
  file(GLOB golden_cases CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/golden/*.run")
  set(check "${CMAKE_CURRENT_SOURCE_DIR}/golden/check-golden")
  foreach(case IN LISTS golden_cases)
    get_filename_component(name "${case}" NAME_WE)
    add_test(NAME golden.${name} COMMAND "${check}" "$<TARGET_FILE:plinthor>" "${case}")
    set_tests_properties(golden.${name} PROPERTIES LABELS golden TIMEOUT ${PLINTHOR_TEST_TIMEOUT})
  endforeach()
  add_test(NAME determinism.relaunch
           COMMAND "${check}" "$<TARGET_FILE:plinthor>" "${CMAKE_CURRENT_SOURCE_DIR}/golden/relaunch.run" twice)
  set_tests_properties(determinism.relaunch PROPERTIES LABELS golden TIMEOUT ${PLINTHOR_TEST_TIMEOUT})
endif()
