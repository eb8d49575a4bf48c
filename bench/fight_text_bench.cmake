client_bench(fight_text_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fight_text_bench.cpp DEPS game_features)
