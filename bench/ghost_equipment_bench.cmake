client_bench(ghost_equipment_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ghost_equipment_bench.cpp DEPS game_features)
