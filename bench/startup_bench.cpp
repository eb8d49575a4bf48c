// Start-up: the client process from its start to the login window, headless, with the shipped
// assets (the "booted" line is printed once the login window is up). The process then runs one
// frame and ends; only the time to that line counts.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include "bench_paths.h"

extern char** environ;

namespace {

// Seconds from the spawn to the login window; negative when the client did not get there.
double StartOnce() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char exe[] = CLIENT_EXECUTABLE;
  char a1[] = "--headless", a2[] = "--frames", a3[] = "1";
  char* argv[] = {exe, a1, a2, a3, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double seconds = -1;
  if (rc == 0) {
    std::string out;
    char buf[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
      out.append(buf, static_cast<size_t>(n));
      if (seconds < 0 && out.find("booted") != std::string::npos)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(fds[0]);
  return seconds;
}

void BM_StartToLoginWindow(benchmark::State& state) {
  setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 0);
  setenv("CLIENT_DATA_DIR", "/tmp/client-bench-start", 0);
  for (auto _ : state) {
    double s = StartOnce();
    if (s < 0) {
      state.SkipWithError("the client did not reach the login window");
      return;
    }
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_StartToLoginWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
