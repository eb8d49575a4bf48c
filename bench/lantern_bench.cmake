client_bench(lantern_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/lantern_bench.cpp DEPS game_features)
