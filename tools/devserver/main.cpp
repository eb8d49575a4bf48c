// devserver --port P --http-port Q [--cross-port R] [--scenario FILE] [--dev-accounts] [--assets DIR]
//           [--step-clock]
// Serves the game protocol on 127.0.0.1:P, a cross server (id 10000) on 127.0.0.1:R and the
// operator's HTTP endpoints on 127.0.0.1:Q (0, and R's default, pick a free port), prints
// "devserver game_port=P http_port=Q cross_port=R" once all listen, and stops on SIGINT or
// SIGTERM. Both game ports share the accounts and their roles. --dev-accounts lets a login without a sign-in credential in (the
// client's development road, which skips verification). --assets names the folder of the shipped
// tables the roles are placed by (the source tree's assets/ by default).
// --step-clock makes the pacing clock (dev_clock.h) stand still: it moves only by the lines
// "step S" (seconds, 0 to a day) read on standard input, each answered on standard output by
// "stepped T" (the clock's reading after the step, once every timer due on the way has run and
// sent what it sends) or "error: ...". Tests step it with each of their frames; the end of
// standard input (the test has gone) stops the devserver.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <asio.hpp>

#include "dev_clock.h"
#include "dev_controls.h"
#include "game_server.h"
#include "http_service.h"

#include <algorithm>
#include "msg_table.h"
#include "scenario.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: devserver --port P --http-port Q [--cross-port R] [--scenario FILE] [--dev-accounts] [--assets DIR] "
               "[--step-clock]\n");
  return 2;
}

// The stepped clock's lines on standard input, read on the game thread between its other work,
// so that a step sees every request that came in before it.
class StepReader {
 public:
  StepReader(asio::io_context& io, DevClock& clock) : io_(io), in_(io, ::dup(STDIN_FILENO)), clock_(clock) { Next(); }

 private:
  void Next() {
    asio::async_read_until(in_, buf_, '\n', [this](const asio::error_code& ec, size_t n) {
      if (ec) {
        io_.stop();
        return;
      }
      std::string line(asio::buffers_begin(buf_.data()), asio::buffers_begin(buf_.data()) + static_cast<std::ptrdiff_t>(n));
      buf_.consume(n);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      Answer(line);
      Next();
    });
  }
  void Answer(const std::string& line) {
    char* end = nullptr;
    const char* text = line.c_str() + (line.rfind("step ", 0) == 0 ? 5 : line.size());
    const double seconds = std::strtod(text, &end);
    if (line.rfind("step ", 0) != 0 || end == text || *end || !(seconds >= 0 && seconds <= 86400)) {
      std::printf("error: not a step: %s\n", line.c_str());
    } else {
      clock_.Step(seconds);
      std::printf("stepped %.17g\n", clock_.Now());
    }
    std::fflush(stdout);
  }

  asio::io_context& io_;
  asio::posix::stream_descriptor in_;
  asio::streambuf buf_;
  DevClock& clock_;
};
}  // namespace

int main(int argc, char** argv) {
  int port = 0, http_port = 0, cross_port = 0;
  std::string scenario_path;
  std::string assets_dir = DEVSERVER_ASSETS_DIR;
  bool dev_accounts = false, step_clock = false;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--port") && has_value) {
      if (!ParsePort(argv[++i], port)) return Usage();
    } else if (!std::strcmp(argv[i], "--http-port") && has_value) {
      if (!ParsePort(argv[++i], http_port)) return Usage();
    } else if (!std::strcmp(argv[i], "--cross-port") && has_value) {
      if (!ParsePort(argv[++i], cross_port)) return Usage();
    } else if (!std::strcmp(argv[i], "--dev-accounts")) {
      dev_accounts = true;
    } else if (!std::strcmp(argv[i], "--step-clock")) {
      step_clock = true;
    } else if (!std::strcmp(argv[i], "--scenario") && has_value) {
      scenario_path = argv[++i];
    } else if (!std::strcmp(argv[i], "--assets") && has_value) {
      assets_dir = argv[++i];
    } else {
      return Usage();
    }
  }

  MsgTable table;
  Scenario scenario;
  if (!scenario_path.empty()) {
    std::string error;
    if (!scenario.Load(scenario_path, table, error)) {
      std::fprintf(stderr, "devserver: scenario not loaded: %s\n", error.c_str());
      return 1;
    }
  }

  Credentials credentials(dev_accounts || scenario.dev_accounts);
  DevClock clock(step_clock);
  asio::io_context io;
  GameWorld world;
  world.clock = &clock;
  world.assets_dir = assets_dir;
  world.scenes = std::make_unique<SceneTables>(assets_dir);
  const int64_t machine_now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (scenario.clock.time_of_day) {
    // Today's second time_of_day in the server's zone.
    const int64_t zone = scenario.clock.zone_offset;
    const int64_t day_start = (machine_now + zone) / 86400 * 86400 - zone;
    world.clock_offset = day_start + *scenario.clock.time_of_day - machine_now;
    world.start_clock_offset = world.clock_offset;
  }
  world.started_at = machine_now + world.clock_offset;
  std::unique_ptr<GameServer> game, cross;
  try {
    game = std::make_unique<GameServer>(io, port, 1, world, scenario, table, credentials);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: cannot listen on game port %d: %s\n", port, e.what());
    return 1;
  }
  try {
    cross = std::make_unique<GameServer>(io, cross_port, 10000, world, scenario, table, credentials);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: cannot listen on cross port %d: %s\n", cross_port, e.what());
    return 1;
  }
  world.home_port = game->port();
  world.cross_port = cross->port();
  HttpService http(scenario, game->port(), credentials);
  http.SetControl([&](const std::string& action, const std::map<std::string, std::string>& params) {
    return RunControl(io, game.get(), cross.get(), world, action, params);
  });
  http.SetRoleCheck([&](const std::string& account, long long role_id) {
    auto task = std::make_shared<std::packaged_task<bool()>>([&world, account, role_id] {
      auto it = world.accounts.find(account);
      if (it == world.accounts.end()) return false;
      return std::any_of(it->second.roles.begin(), it->second.roles.end(),
                         [&](const RoleListRecord& r) { return r.role_id == role_id; });
    });
    auto done = task->get_future();
    asio::post(io, [task] { (*task)(); });
    return done.wait_for(std::chrono::seconds(5)) == std::future_status::ready && done.get();
  });
  const int bound_http = http.Start(http_port);
  if (bound_http < 0) {
    std::fprintf(stderr, "devserver: cannot listen on HTTP port %d\n", http_port);
    return 1;
  }

  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const asio::error_code&, int) { io.stop(); });
  std::optional<StepReader> steps;
  if (step_clock) steps.emplace(io, clock);

  std::printf("devserver game_port=%d http_port=%d cross_port=%d\n", game->port(), bound_http, cross->port());
  std::fflush(stdout);
  io.run();
  http.Stop();
  std::printf("devserver stopped\n");
  return 0;
}
