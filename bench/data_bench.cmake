client_bench(data_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_bench.cpp DEPS config_core config_server runtime_net protocol)
