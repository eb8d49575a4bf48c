client_bench(achieve_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/achieve_bench.cpp DEPS game_features)
