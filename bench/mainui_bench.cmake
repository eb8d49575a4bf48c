client_bench(mainui_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/mainui_bench.cpp DEPS game_features)
