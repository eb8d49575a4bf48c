client_bench(guide_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/guide_bench.cpp DEPS app)
