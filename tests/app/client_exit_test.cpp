// The program's exit status tells a run that ended by an error from one that did not.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/net_temp_dir.h"
#include "support/test_paths.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

// Runs the client to its end and returns its exit status, or -1 when it could not be started or
// was ended by a signal. Exit statuses lie in 0..255, so -1 matches no expected status and fails
// the case.
int RunClient(std::vector<std::string> args, const std::string& data_dir, bool development = true) {
  args.insert(args.begin(), test_paths::ClientPath());
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not change from here until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = {development ? "CLIENT_DEVELOPMENT=true" : "CLIENT_DEVELOPMENT=false", "CLIENT_DATA_DIR=" + data_dir,
                                       std::string("CLIENT_ASSETS_DIR=") + test_paths::AssetsDir(),
                                       // Nothing listens here: the road cannot get past the account screen.
                                       "CLIENT_VERIFY_URL=http://127.0.0.1:9/verify"};
  // Inherited entries follow the test's own, so a name present in both is listed twice, the test's
  // value first. The list must be complete before envp takes pointers into it.
  for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, test_paths::ClientPath(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ClientExitStatus, SaysWhetherTheRunEndedByAnError) {
  TempDir dir;
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    // Cases that leave this out run in the development configuration.
    bool development = true;
  } cases[] = {
      {"a plain run", {"--frames", "3"}, 0},
      {"a snapshot written", {"--snapshot", dir.path() + "/frame.png", "--frames", "2"}, 0},
      {"a snapshot that cannot be written", {"--snapshot", dir.path() + "/no/such/dir/frame.png", "--frames", "2"}, 1},
      {"an auto-login road that does not reach the world", {"--frames", "20", "--auto-login", "nobody"}, 1},
      {"a gallery that never reaches the world", {"--frames", "20", "--gallery", dir.path() + "/g1"}, 1},
      {"a gallery outside the development configuration", {"--frames", "3", "--gallery", dir.path() + "/g2"}, 1, false},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, and the case's text tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(RunClient(c.args, dir.path(), c.development), c.status) << c.what;
}

}  // namespace
