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
#include "game_server.h"
#include "http_service.h"

#include <algorithm>
#include "msg_table.h"
#include "scenario.h"

namespace {
bool ParseWhole(const std::string& text, long long& out) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || !end || *end || errno == ERANGE) return false;
  out = v;
  return true;
}

bool ParsePort(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > 65535) return false;
  out = static_cast<int>(v);
  return true;
}

// {"<key>": value, ...} -> key -> value; throws for anything else.
std::map<int, int64_t> AttrMap(const std::string& text) {
  std::map<int, int64_t> out;
  if (text.empty()) return out;
  const nlohmann::json j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("attributes are not an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_number_integer()) throw std::runtime_error("attribute " + it.key() + " is not a whole number");
    out[std::stoi(it.key())] = it.value().get<int64_t>();
  }
  return out;
}

// Changes the attributes of every role the account plays now; returns how many roles.
int ChangeAttrs(GameServer& game, GameServer& cross, const GameWorld& world, const std::string& account,
                const std::string& attrs, const std::string& other) {
  const auto a = AttrMap(attrs), o = AttrMap(other);
  auto acc = world.accounts.find(account);
  if (acc == world.accounts.end()) return 0;
  int n = 0;
  for (const RoleListRecord& r : acc->second.roles) {
    if (!world.role_attrs.count(r.role_id)) continue;  // never entered the world
    game.ChangeRoleAttrs(r.role_id, a, o);
    cross.ChangeRoleAttrs(r.role_id, a, o);
    ++n;
  }
  return n;
}

// A clock shift of up to a hundred years either way.
constexpr long long kMaxClockOffset = 100LL * 366 * 86400;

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
  world.started_at = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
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
  HttpService http(scenario, game->port(), credentials);
  // Controls come in on the HTTP thread and run on the game thread, which owns the connections.
  http.SetControl([&](const std::string& action, const std::map<std::string, std::string>& params) -> std::string {
    auto value = [&](const char* k) {
      auto it = params.find(k);
      return it == params.end() ? std::string() : it->second;
    };
    auto number = [&](const char* k, int fallback) {
      int v = fallback;
      const std::string t = value(k);
      if (!t.empty() && !ParsePort(t.c_str(), v)) v = fallback;
      return v;
    };
    const std::string account = value("account");
    if (account.empty() && action != "received" && action != "time") return "error: no account";
    const int reason = number("reason", -1), target = number("target", 0);
    const std::string msg = value("msg"), fields = value("fields"), attrs = value("attrs"), other = value("other_attrs");
    const std::string killer = value("killer");
    long long offset = 0;
    if (action == "time" && (!ParseWhole(value("offset"), offset) || offset < -kMaxClockOffset || offset > kMaxClockOffset))
      return "error: bad offset";
    long long worn_slot = 0, worn_series = 0;
    std::optional<int64_t> piece;
    if (action == "wear") {
      if (!ParseWhole(value("slot"), worn_slot) || worn_slot < 0 || worn_slot > 1000) return "error: bad slot";
      if (!value("series").empty()) {
        if (!ParseWhole(value("series"), worn_series)) return "error: bad series";
        piece = worn_series;
      }
    }
    const int slot = static_cast<int>(worn_slot);
    long long give_item = 0, give_num = 1;
    if (action == "give" || action == "take") {
      if (!ParseWhole(value("item"), give_item) || give_item <= 0 || give_item > 1000000) return "error: bad item";
      if (!value("num").empty() && (!ParseWhole(value("num"), give_num) || give_num <= 0 || give_num > 1000000))
        return "error: bad num";
    }
    long long to_scene = 0, to_fb = 0, to_x = -1, to_y = -1;
    if (action == "scene") {
      if (!ParseWhole(value("scene"), to_scene) || to_scene <= 0 || to_scene > 1000000) return "error: bad scene";
      if (!value("fb").empty() && (!ParseWhole(value("fb"), to_fb) || to_fb < 0 || to_fb > 1000000)) return "error: bad fb";
      if (!value("x").empty() && (!ParseWhole(value("x"), to_x) || to_x < 0 || to_x > 10000)) return "error: bad x";
      if (!value("y").empty() && (!ParseWhole(value("y"), to_y) || to_y < 0 || to_y > 10000)) return "error: bad y";
    }
    long long kill_count = 1;
    if (action == "kill" && !value("num").empty() &&
        (!ParseWhole(value("num"), kill_count) || kill_count <= 0 || kill_count > 1000))
      return "error: bad num";
    std::optional<int64_t> guild_join;
    long long guild_post = 0;
    if (action == "guild") {
      long long id = 0;
      if (!value("join").empty()) {
        if (!ParseWhole(value("join"), id) || id <= 0 || id > 1000000000) return "error: bad guild";
        guild_join = id;
      } else if (value("leave") != "1") {
        return "error: join=ID or leave=1";
      }
      if (!value("post").empty() && (!ParseWhole(value("post"), guild_post) || guild_post < 0 || guild_post > 1 << 20))
        return "error: bad post";
    }
    // Shared: a task that outlives a timed-out wait still has its state.
    auto task = std::make_shared<std::packaged_task<std::string()>>([&, action, account, reason, target, msg, fields, attrs,
                                                                     other, killer, offset, slot, piece, give_item,
                                                                     give_num, to_scene, to_fb, to_x,
                                                                     to_y, guild_join, guild_post, kill_count]() -> std::string {
      try {
        if (action == "time") {
          world.clock_offset = offset;
          return "ok " + std::to_string(game->SendServerTime() + cross->SendServerTime());
        }
        if (action == "drop") return "ok " + std::to_string(game->Drop(account, reason) + cross->Drop(account, reason));
        if (action == "transmit") {
          const int to_port = target >= 10000 ? cross->port() : game->port();
          return "ok " + std::to_string(game->Transmit(account, target, to_port) + cross->Transmit(account, target, to_port));
        }
        if (action == "send") {
          const nlohmann::json f = fields.empty() ? nlohmann::json::object() : nlohmann::json::parse(fields);
          return "ok " + std::to_string(game->SendMsg(account, msg, f) + cross->SendMsg(account, msg, f));
        }
        if (action == "give")
          return "ok " + std::to_string(game->Give(account, static_cast<int>(give_item), give_num) +
                                        cross->Give(account, static_cast<int>(give_item), give_num));
        if (action == "take")
          return "ok " + std::to_string(game->Take(account, static_cast<int>(give_item), give_num) +
                                        cross->Take(account, static_cast<int>(give_item), give_num));
        if (action == "scene") {
          // The role moves in the devserver's own state; the scene's entry tile unless one is given.
          const DevScene* table = game->SceneTable(static_cast<int>(to_scene));
          if (!table) return "error: unknown scene " + std::to_string(to_scene);
          const DevPlace place{static_cast<int>(to_scene), to_x >= 0 ? static_cast<int>(to_x) : table->entry_x,
                               to_y >= 0 ? static_cast<int>(to_y) : table->entry_y, static_cast<int>(to_fb)};
          return "ok " + std::to_string(game->MoveTo(account, place));
        }
        if (action == "guild") {
          const int changed = game->GuildControl(account, guild_join, guild_post);
          if (changed < 0) return "error: unknown guild " + std::to_string(guild_join.value_or(0));
          return "ok " + std::to_string(changed);
        }
        if (action == "kill") return "ok " + std::to_string(game->Kill(account, static_cast<int>(kill_count)));
        if (action == "wear") return "ok " + std::to_string(game->Wear(account, slot, piece) + cross->Wear(account, slot, piece));
        if (action == "equipment") {
          const nlohmann::json lines = nlohmann::json::parse(fields.empty() ? "{}" : fields);
          if (!lines.is_object()) return "error: the fields are not an object";
          return "ok " + std::to_string(game->EquipmentControl(account, lines));
        }
        if (action == "mounts") {
          const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
          if (!j.is_object()) return "error: the fields are not an object";
          return "ok " + std::to_string(game->MountsControl(account, j));
        }
        if (action == "mars") {
          const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
          if (!j.is_object()) return "error: the fields are not an object";
          return "ok " + std::to_string(game->MarsControl(account, j));
        }
        if (action == "attr" && !killer.empty()) world.killer_name = killer;
        if (action == "attr") return "ok " + std::to_string(ChangeAttrs(*game, *cross, world, account, attrs.empty() ? fields : attrs, other));
        if (action == "received") {
          nlohmann::json out = nlohmann::json::array();
          for (const auto& r : world.received)
            if (account.empty() || r.value("account", "") == account) out.push_back(r);
          return out.dump();
        }
        return "error: unknown control";
      } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
      }
    });
    auto done = task->get_future();
    asio::post(io, [task] { (*task)(); });
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return "error: game side busy";
    return done.get();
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
