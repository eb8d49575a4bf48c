/*
 * Hands out paths fixed at compile time, and finds scenarios through the parent of the assets
 * folder, so the two must stay side by side.
 */
#include "support/test_paths.h"

#include <fstream>
#include <sstream>

namespace test_paths {

const char* AssetsDir() { return TEST_ASSETS_DIR; }
const char* DevserverPath() { return TEST_DEVSERVER_PATH; }
const char* ClientPath() { return TEST_CLIENT_PATH; }

std::string DevserverScenario(const char* name) {
  std::ifstream in(std::string(AssetsDir()) + "/../tools/devserver/scenarios/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace test_paths
