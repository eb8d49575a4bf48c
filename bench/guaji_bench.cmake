client_bench(guaji_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/guaji_bench.cpp DEPS game_features)
