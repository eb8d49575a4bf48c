// devserver --port P --http-port Q [--scenario FILE] [--dev-accounts]
// Serves the game protocol on 127.0.0.1:P and the operator's HTTP endpoints on 127.0.0.1:Q
// (0 picks a free port), prints "devserver game_port=P http_port=Q" once both listen, and stops
// on SIGINT or SIGTERM. --dev-accounts lets a login without a sign-in credential in (the
// client's development road, which skips verification).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <asio.hpp>

#include "game_server.h"
#include "http_service.h"
#include "msg_table.h"
#include "scenario.h"

namespace {
bool ParsePort(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > 65535) return false;
  out = static_cast<int>(v);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: devserver --port P --http-port Q [--scenario FILE] [--dev-accounts]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 0, http_port = 0;
  std::string scenario_path;
  bool dev_accounts = false;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--port") && has_value) {
      if (!ParsePort(argv[++i], port)) return Usage();
    } else if (!std::strcmp(argv[i], "--http-port") && has_value) {
      if (!ParsePort(argv[++i], http_port)) return Usage();
    } else if (!std::strcmp(argv[i], "--dev-accounts")) {
      dev_accounts = true;
    } else if (!std::strcmp(argv[i], "--scenario") && has_value) {
      scenario_path = argv[++i];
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
  asio::io_context io;
  std::unique_ptr<GameServer> game;
  try {
    game = std::make_unique<GameServer>(io, port, scenario, table, credentials);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: cannot listen on game port %d: %s\n", port, e.what());
    return 1;
  }
  HttpService http(scenario, game->port(), credentials);
  const int bound_http = http.Start(http_port);
  if (bound_http < 0) {
    std::fprintf(stderr, "devserver: cannot listen on HTTP port %d\n", http_port);
    return 1;
  }

  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const asio::error_code&, int) { io.stop(); });

  std::printf("devserver game_port=%d http_port=%d\n", game->port(), bound_http);
  std::fflush(stdout);
  io.run();
  http.Stop();
  std::printf("devserver stopped\n");
  return 0;
}
