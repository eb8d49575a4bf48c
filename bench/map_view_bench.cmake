client_bench(map_view_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_view_bench.cpp DEPS game_features)
