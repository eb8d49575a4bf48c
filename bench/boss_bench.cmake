client_bench(boss_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/boss_bench.cpp DEPS game_features)
