client_bench(auction_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/auction_bench.cpp DEPS game_features)
