client_bench(wraithstone_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wraithstone_bench.cpp DEPS game_features)
