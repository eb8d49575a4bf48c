client_bench(hand_book_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/hand_book_bench.cpp DEPS game_features)
