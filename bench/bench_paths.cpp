/*
 * Returns the build-time assets folder and applies it, with a raised log threshold, process-wide.
 */
#include "bench_paths.h"

#include <cstdlib>

#include "base/log.h"

namespace bench_paths {

const char* AssetsDir() { return BENCH_ASSETS_DIR; }

bool UseShippedAssetsQuietly() {
  setenv("CLIENT_ASSETS_DIR", AssetsDir(), 0);
  logging::SetConsoleLevel(LogLevel::Php);
  return true;
}

}  // namespace bench_paths
