# Frontend tests open real windows; ./test runs them under xvfb-run, and they
# skip themselves when no display is available.
if(TARGET plinthor_frontend)
  # With the game (plinthor_app): some tests render the real game scene.
  plinthor_test_dir(test_frontend DIR frontend LABEL frontend LIBS plinthor_frontend plinthor_app)
  if(TARGET test_frontend AND TARGET plinthor)
    target_compile_definitions(test_frontend PRIVATE PLINTHOR_BINARY="$<TARGET_FILE:plinthor>")
    add_dependencies(test_frontend plinthor)
  endif()
endif()
if(TARGET plinthor_app)
  plinthor_test_dir(test_app DIR app LABEL unit LIBS plinthor_app)
endif()
