client_bench(merge_server_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/merge_server_bench.cpp DEPS game_features)
