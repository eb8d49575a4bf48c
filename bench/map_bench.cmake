client_bench(map_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_bench.cpp DEPS core)
