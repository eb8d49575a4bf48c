client_bench(startup_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp DEPS)
target_compile_definitions(startup_bench PRIVATE CLIENT_EXECUTABLE="$<TARGET_FILE:client>")
add_dependencies(startup_bench client)
