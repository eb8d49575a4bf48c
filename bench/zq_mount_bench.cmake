client_bench(zq_mount_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/zq_mount_bench.cpp DEPS game_features)
