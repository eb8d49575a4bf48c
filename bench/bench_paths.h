#pragma once
// The checkout's shipped data, for the benchmarks that read it. Only bench_paths.cpp holds the
// path (CMake defines it for that file alone), so no other benchmark object carries the checkout's
// path and a checkout of the same commit in another folder builds them from the compiler cache.
namespace bench_paths {

// <checkout>/assets
const char* AssetsDir();

}  // namespace bench_paths
