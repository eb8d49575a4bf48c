client_bench(chop_kill_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/chop_kill_bench.cpp DEPS game_features)
