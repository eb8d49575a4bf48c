client_bench(bag_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bag_bench.cpp DEPS game_features)
