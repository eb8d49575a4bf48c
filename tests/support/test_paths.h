#pragma once
// Paths of this checkout and of this build's programs, for tests that read the shipped data or
// start a program. Only test_paths.cpp holds them (CMake defines them for that file alone), so no
// other test object carries the checkout's path: a checkout of the same commit in another folder
// builds them from the compiler cache.
#include <string>

namespace test_paths {

// The shipped data: <checkout>/assets.
const char* AssetsDir();
// The devserver and the client programs of this build.
const char* DevserverPath();
const char* ClientPath();
// The text of a shipped devserver scenario, tools/devserver/scenarios/<name>.json ("" when the
// file cannot be read).
std::string DevserverScenario(const char* name);

}  // namespace test_paths
