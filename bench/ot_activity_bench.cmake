client_bench(ot_activity_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ot_activity_bench.cpp DEPS game_features)
