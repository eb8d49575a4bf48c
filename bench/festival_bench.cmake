client_bench(festival_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/festival_bench.cpp DEPS game_features)
