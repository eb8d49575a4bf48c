#include "support/test_paths.h"

namespace test_paths {

const char* AssetsDir() { return TEST_ASSETS_DIR; }
const char* DevserverPath() { return TEST_DEVSERVER_PATH; }
const char* ClientPath() { return TEST_CLIENT_PATH; }

}  // namespace test_paths
