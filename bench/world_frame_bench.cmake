# The whole program against the devserver; the devserver's child-process runner is the tests'.
client_bench(world_frame_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/world_frame_bench.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/net_devserver.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/net_temp_dir.cpp
  DEPS app)
target_include_directories(world_frame_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(world_frame_bench PRIVATE DEVSERVER_PATH="$<TARGET_FILE:devserver>")
add_dependencies(world_frame_bench devserver)
