client_bench(fuben_panel_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuben_panel_bench.cpp DEPS game_features)
