client_bench(equip_sys_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/equip_sys_bench.cpp DEPS game_features)
