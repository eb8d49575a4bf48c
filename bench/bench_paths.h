#pragma once
// The checkout's shipped data, for the benchmarks that read it. Only bench_paths.cpp holds the
// path (CMake defines it for that file alone), so no other benchmark object carries the checkout's
// path and a checkout of the same commit in another folder builds them from the compiler cache.
namespace bench_paths {

// <checkout>/assets
const char* AssetsDir();

// Points the client's assets at the checkout's (unless the environment names others) and quiets
// the console log, so a benchmark's output is its figures. Returns true: a benchmark world runs
// it as its first member, before the members that read the assets.
bool UseShippedAssetsQuietly();

}  // namespace bench_paths
