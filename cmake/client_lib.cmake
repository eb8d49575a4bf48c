# client_library(name SOURCES... DEPS...): one library per layer, warnings on.
function(client_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${name} ${CLIENT_LIBRARY_TYPE} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${CLIENT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# client_test(name SOURCES... DEPS...): one GoogleTest executable, registered with CTest.
function(client_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CLIENT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest_main nlohmann_json::nlohmann_json)
  if(TARGET sanitized_startup_libs)
    target_link_libraries(${name} PRIVATE sanitized_startup_libs)
  endif()
  # GoogleTest's headers are the heaviest thing every test file includes (with the JSON library
  # the fixtures speak): one precompiled copy serves every test program (tests/support builds
  # it). A test folder whose files share heavier headers names a larger copy in CLIENT_TEST_PCH
  # (tests/game and tests/config set theirs). No test uses GoogleMock, so none links it.
  if(NOT CLIENT_TEST_PCH)
    set(CLIENT_TEST_PCH test_pch)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${CLIENT_TEST_PCH})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
