#include "bench_paths.h"

namespace bench_paths {

const char* AssetsDir() { return BENCH_ASSETS_DIR; }

}  // namespace bench_paths
