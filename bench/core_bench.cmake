client_bench(core_bench SOURCES core_bench.cpp DEPS core)
