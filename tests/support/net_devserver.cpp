/*
 * Starts the devserver with its standard input and output tied to this object, then drives it over
 * those two channels and over HTTP. The first output line gives the ports; after that, Step()
 * writes one request and reads one line back, so requests and replies stay paired. Text read past
 * a newline waits in pending_ for the next ReadLine(). Stop() resets pid_ and both descriptors, so
 * the destructor can call it again after a test has.
 */
#include "support/net_devserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

extern char** environ;

DevServerProcess::DevServerProcess(const std::string& binary, const std::string& scenario_json) {
  const std::string scenario = dir_.path() + "/scenario.json";
  std::ofstream(scenario) << scenario_json;
  int fds[2], in[2];
  // Returning early leaves pid_ at -1 and the ports at 0, so ok() is false and Step() refuses.
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  // A socket rather than a pipe, so that a step written to a devserver that has died fails
  // instead of raising SIGPIPE in the test.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copy, so of these four descriptors the child keeps just its
  // standard input and output.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  std::vector<std::string> args = {binary, "--port", "0", "--http-port", "0", "--scenario", scenario, "--step-clock"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy of the write end closed, read() reports end of file once the child is
  // gone, and ReadLine() need not wait out its deadline.
  close(fds[1]);
  close(in[0]);
  out_fd_ = fds[0];
  in_fd_ = in[1];
  if (pid_ < 0) return;

  std::string line;
  ReadLine(line, 10);
  output_ = line;
  // Fields that do not match keep their 0: a line with a game port alone leaves http_port_ at 0
  // and ok() false.
  std::sscanf(output_.c_str(), "devserver game_port=%d http_port=%d cross_port=%d", &game_port_, &http_port_, &cross_port_);
}

bool DevServerProcess::ReadLine(std::string& line, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out_fd_, POLLIN, 0};
    // A timeout or an interrupted poll goes round again, and the deadline check ends the loop.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[256];
    const ssize_t n = read(out_fd_, buf, sizeof buf);
    if (n <= 0) break;
    pending_.append(buf, static_cast<size_t>(n));
  }
  // At the deadline or at end of file the caller still gets the unfinished text, which the
  // constructor keeps as startup output.
  line = pending_;
  pending_.clear();
  return false;
}

bool DevServerProcess::Step(double seconds) {
  if (pid_ <= 0 || in_fd_ < 0) return false;
  char request[64];
  // Seventeen significant digits carry a double through text unchanged.
  const int len = std::snprintf(request, sizeof request, "step %.17g\n", seconds);
  if (send(in_fd_, request, static_cast<size_t>(len), MSG_NOSIGNAL) != len) return false;
  std::string line;
  if (!ReadLine(line, 10) || std::sscanf(line.c_str(), "stepped %lf", &clock_) != 1) return false;
  return true;
}

DevServerProcess::~DevServerProcess() { Stop(); }

int DevServerProcess::Stop() {
  // Stays -1 when there is no child to wait for; otherwise it becomes the raw waitpid status, to
  // be read with WIFEXITED and WEXITSTATUS.
  int status = -1;
  if (pid_ > 0) {
    // SIGTERM, not the end of standard input, so that the status says whether it stopped cleanly.
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      poll(nullptr, 0, 10);
    }
    pid_ = -1;
  }
  if (out_fd_ >= 0) close(out_fd_);
  if (in_fd_ >= 0) close(in_fd_);
  out_fd_ = in_fd_ = -1;
  return status;
}

std::string DevServerProcess::http_url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(http_port_) + path;
}

std::string DevServerProcess::Control(const std::string& path) const {
  const std::string none = "no answer";
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return none;
  timeval wait{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(http_port_));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
      char buf[4096];
      for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) reply.append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  const size_t body = reply.find("\r\n\r\n");
  return body == std::string::npos ? none : reply.substr(body + 4);
}
