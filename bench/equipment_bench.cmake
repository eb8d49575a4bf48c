client_bench(equipment_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/equipment_bench.cpp DEPS game_features)
