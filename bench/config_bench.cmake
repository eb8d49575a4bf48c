client_bench(config_bench SOURCES config_bench.cpp DEPS config_core)
