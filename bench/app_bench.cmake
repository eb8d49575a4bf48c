client_bench(app_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp DEPS app)
