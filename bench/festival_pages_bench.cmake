client_bench(festival_pages_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/festival_pages_bench.cpp DEPS game_features)
