client_bench(cross_ran_king_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cross_ran_king_bench.cpp DEPS game_features)
