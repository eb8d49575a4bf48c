client_bench(data_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_bench.cpp DEPS config_core config_server runtime_net protocol)
# The scripted client's table load, the baseline of BM_TableLoad, needs LuaJIT (libluajit-5.1-dev).
pkg_check_modules(LUAJIT IMPORTED_TARGET luajit)
if(LUAJIT_FOUND)
  target_compile_definitions(data_bench PRIVATE DATA_BENCH_LUAJIT)
  target_link_libraries(data_bench PRIVATE PkgConfig::LUAJIT)
else()
  message(STATUS "LuaJIT not found (libluajit-5.1-dev): data_bench is built without the scripted-client baselines")
endif()
