client_bench(item_show_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/item_show_bench.cpp DEPS game_features)
