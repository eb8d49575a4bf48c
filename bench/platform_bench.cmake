client_bench(platform_bench SOURCES platform_bench.cpp DEPS platform)
