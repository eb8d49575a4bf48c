client_bench(explore_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/explore_bench.cpp DEPS game_features)
