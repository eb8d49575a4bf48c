/*
 * Carries out operator commands: RunControl reads and range-checks the text parameters on the
 * calling thread, then posts one task to the io_context's thread and waits for its text answer.
 * The split keeps the game state on a single thread, and numbers out of range are turned away
 * before a task is queued. Inside the task the action's name picks the call on the game server,
 * the cross server or both, and the count that comes back follows "ok". Exceptions raised there
 * become "error: ..." text, so the caller gets a string either way.
 */
#include "dev_controls.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include <asio.hpp>

#include "game_server.h"

// Takes a base-10 number that runs to the last character and fits a long long: "12x" stops at the
// x and fails, as does an empty text. On failure `out` keeps its earlier value, so callers can
// preset a default.
bool ParseWhole(const std::string& text, long long& out) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success; a stale ERANGE from an
  // earlier call would refuse a good number.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || !end || *end || errno == ERANGE) return false;
  out = v;
  return true;
}

bool ParsePort(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // A number too large for a long comes back clamped to the type's limit, which this range check
  // refuses, so errno is not needed here.
  if (!end || *end || v < 0 || v > 65535) return false;
  out = static_cast<int>(v);
  return true;
}

namespace {

// {"<key>": value, ...} -> key -> value; throws for anything else.
std::map<int, int64_t> AttrMap(const std::string& text) {
  std::map<int, int64_t> out;
  // Either of ChangeAttrs' two texts may be left out, and json::parse would throw on an empty one.
  if (text.empty()) return out;
  const nlohmann::json j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("attributes are not an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_number_integer()) throw std::runtime_error("attribute " + it.key() + " is not a whole number");
    // JSON member names are text, so {"3": 500} becomes 3 -> 500. A name such as "hp" makes stoi
    // throw, which ends the control with an error.
    out[std::stoi(it.key())] = it.value().get<int64_t>();
  }
  return out;
}

// Changes the attributes of every role the account plays now; returns how many roles.
int ChangeAttrs(GameServer& game, GameServer& cross, const GameWorld& world, const std::string& account,
                const std::string& attrs, const std::string& other) {
  // Both texts are parsed before the first role is touched, so a bad one leaves every role's
  // attributes as they were.
  const auto a = AttrMap(attrs), o = AttrMap(other);
  auto acc = world.accounts.find(account);
  if (acc == world.accounts.end()) return 0;
  int n = 0;
  for (const RoleListRecord& r : acc->second.roles) {
    if (!world.role_attrs.count(r.role_id)) continue;  // never entered the world
    game.ChangeRoleAttrs(r.role_id, a, o);
    cross.ChangeRoleAttrs(r.role_id, a, o);
    // Counts the role once although both servers are told: three listed roles, one of which never
    // entered the world, give 2.
    ++n;
  }
  return n;
}

// A clock shift of up to a hundred years either way.
constexpr long long kMaxClockOffset = 100LL * 366 * 86400;

}  // namespace

// Must be called off the thread that runs `io`: the wait at the end would otherwise hold up the
// very thread that has to run the task.
std::string RunControl(asio::io_context& io, GameServer* game, GameServer* cross, GameWorld& world, const std::string& action,
                       const std::map<std::string, std::string>& params) {
  // A missing parameter reads as an empty text, so the checks below treat "left out" and "given
  // empty" alike.
  auto value = [&](const char* k) {
    auto it = params.find(k);
    return it == params.end() ? std::string() : it->second;
  };
  auto number = [&](const char* k, int fallback) {
    int v = fallback;
    const std::string t = value(k);
    // An empty text would parse as port 0, so absence is tested first to keep the fallback. A
    // malformed or out-of-range value falls back too instead of failing the control: target=70000
    // reads as 0.
    if (!t.empty() && !ParsePort(t.c_str(), v)) v = fallback;
    return v;
  };
  const std::string account = value("account");
  // These four actions can run without an account; for "received" a given account just narrows the
  // listing.
  if (account.empty() && action != "received" && action != "time" && action != "store" && action != "store_pay") {
    if (action == "charge") std::fprintf(stderr, "devserver: recharge refused: no account\n");
    return "error: no account";
  }
  // ParsePort refuses negative numbers, so a reason of -1 can only mean that no usable one was
  // given.
  const int reason = number("reason", -1), target = number("target", 0);
  const std::string msg = value("msg"), fields = value("fields"), attrs = value("attrs"), other = value("other_attrs");
  const std::string killer = value("killer");
  // The clock's offset; none: back to the clock the devserver started with.
  std::optional<long long> offset;
  if (action == "time" && !value("offset").empty()) {
    long long o = 0;
    if (!ParseWhole(value("offset"), o) || o < -kMaxClockOffset || o > kMaxClockOffset) return "error: bad offset";
    // An explicit 0 is stored here and differs from no offset at all: 0 sets the world's offset to
    // 0, while none restores the one it started with.
    offset = o;
  }
  long long worn_slot = 0, worn_series = 0, worn_item = 0;
  std::optional<int64_t> piece;
  if (action == "wear") {
    // The slot has no default: left out, it is an empty text, which ParseWhole refuses.
    if (!ParseWhole(value("slot"), worn_slot) || worn_slot < 0 || worn_slot > 1000) return "error: bad slot";
    // An item left out stays 0, a value no accepted item can have, so worn_item > 0 later tells
    // which form of "wear" was asked for.
    if (!value("item").empty() && (!ParseWhole(value("item"), worn_item) || worn_item <= 0 || worn_item > 1000000))
      return "error: bad item";
    if (!value("series").empty()) {
      if (!ParseWhole(value("series"), worn_series)) return "error: bad series";
      // A series may be 0 or negative, so whether one was given is carried by the optional and not
      // by a special value.
      piece = worn_series;
    }
  }
  const int slot = static_cast<int>(worn_slot);
  long long give_item = 0, give_num = 1;
  if (action == "give" || action == "take") {
    if (!ParseWhole(value("item"), give_item) || give_item <= 0 || give_item > 1000000) return "error: bad item";
    // Left out, the number keeps its preset of 1.
    if (!value("num").empty() && (!ParseWhole(value("num"), give_num) || give_num <= 0 || give_num > 1000000))
      return "error: bad num";
  }
  // -1 marks a coordinate that was not given, since 0 is a valid one.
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
  long long charge_yuan = 0;
  // The amount has no default either. A refusal is logged as well as answered, so it also shows in
  // the devserver's own output.
  if (action == "charge" &&
      (!ParseWhole(value("yuan"), charge_yuan) || charge_yuan < 1 || charge_yuan > RoleRecharge::kMaxYuan)) {
    std::fprintf(stderr, "devserver: recharge for %s refused: yuan must be a whole number from 1 to %lld\n", account.c_str(),
                 static_cast<long long>(RoleRecharge::kMaxYuan));
    return "error: bad yuan";
  }
  std::optional<int64_t> guild_join;
  long long guild_post = 0;
  if (action == "guild") {
    long long id = 0;
    // A join wins when both are given. With leave=1 alone guild_join stays empty, which is how
    // GuildControl is told of a leave.
    if (!value("join").empty()) {
      if (!ParseWhole(value("join"), id) || id <= 0 || id > 1000000000) return "error: bad guild";
      guild_join = id;
    } else if (value("leave") != "1") {
      return "error: join=ID or leave=1";
    }
    // The upper bound, 1 << 20, is 1048576 and is itself accepted; a post left out stays 0.
    if (!value("post").empty() && (!ParseWhole(value("post"), guild_post) || guild_post < 0 || guild_post > 1 << 20))
      return "error: bad post";
  }
  // Only the exact text "1" switches these flags on; "true" or "yes" counts as off.
  const bool exchange_lock = value("lock") == "1", exchange_ask = value("ask") == "1";
  const int give_bind = value("bind") == "1" ? 1 : 0;
  // Shared, and holding what it needs by value (the servers and the world outlive every control):
  // a task that outlives a timed-out wait still has its state.
  auto task = std::make_shared<std::packaged_task<std::string()>>([game, cross, &world, action, account, reason, target, msg, fields, attrs,
                                                                   other, killer, offset, slot, piece, give_item,
                                                                   give_num, to_scene, to_fb, to_x,
                                                                   to_y, guild_join, guild_post, kill_count,
                                                                   charge_yuan, exchange_lock, exchange_ask, give_bind, params, worn_item]() -> std::string {
    // Without this try the packaged task would store the exception and done.get() would throw it
    // again on the waiting thread.
    try {
      // This form of parse does not throw: malformed or empty text reaches StorePay as a discarded
      // value, and StorePay decides the answer.
      if (action == "store_pay") return game->StorePay(nlohmann::json::parse(fields, nullptr, false));
      if (action == "store") return game->StoreControl(params);
      if (action == "time") {
        world.clock_offset = offset ? *offset : world.start_clock_offset;
        // How far the machine's time has run ahead of the devserver's clock. A stepped clock made
        // at 1000 and stepped by 5 reads 1005; with the machine at 1060 the drift is 55.
        if (world.clock) world.clock_drift = DevClock::MachineUnixNow() - world.clock->UnixNow();
        // An explicit offset leaves combind_sent alone; only the return to the starting offset
        // clears it.
        if (!offset) world.combind_sent.reset();
        // Sent last, once the offset and the drift are both in place.
        return "ok " + std::to_string(game->SendServerTime() + cross->SendServerTime());
      }
      // Both servers are asked and their counts added, so the control need not know where the
      // account is connected.
      if (action == "drop") return "ok " + std::to_string(game->Drop(account, reason) + cross->Drop(account, reason));
      if (action == "transmit") {
        // Targets from 10000 up lead to the cross server's port and lower ones to the game
        // server's: 10001 gives cross->port(), 3 gives game->port().
        const int to_port = target >= 10000 ? cross->port() : game->port();
        return "ok " + std::to_string(game->Transmit(account, target, to_port) + cross->Transmit(account, target, to_port));
      }
      if (action == "send") {
        // Malformed text throws here, and the answer then carries the parser's message.
        const nlohmann::json f = fields.empty() ? nlohmann::json::object() : nlohmann::json::parse(fields);
        return "ok " + std::to_string(game->SendMsg(account, msg, f) + cross->SendMsg(account, msg, f));
      }
      if (action == "give")
        return "ok " + std::to_string(game->Give(account, static_cast<int>(give_item), give_num, give_bind) +
                                      cross->Give(account, static_cast<int>(give_item), give_num, give_bind));
      if (action == "take")
        return "ok " + std::to_string(game->Take(account, static_cast<int>(give_item), give_num) +
                                      cross->Take(account, static_cast<int>(give_item), give_num));
      if (action == "scene") {
        // The role moves in the devserver's own state; the scene's entry tile unless one is given.
        const DevScene* table = game->SceneTable(static_cast<int>(to_scene));
        if (!table) return "error: unknown scene " + std::to_string(to_scene);
        // Each coordinate falls back by itself: x=12 without a y gives column 12 on the entry
        // tile's row.
        const DevPlace place{static_cast<int>(to_scene), to_x >= 0 ? static_cast<int>(to_x) : table->entry_x,
                             to_y >= 0 ? static_cast<int>(to_y) : table->entry_y, static_cast<int>(to_fb)};
        // On whichever server the role stands: the cross server's scenes (the three-versus-three
        // fight's) are reached there after a hop.
        return "ok " + std::to_string(game->MoveTo(account, place) + cross->MoveTo(account, place));
      }
      if (action == "guild") {
        const int changed = game->GuildControl(account, guild_join, guild_post);
        // A negative count is the sign of an unknown guild, apart from 0, which is still an "ok".
        // value_or keeps the message well defined when no join was given.
        if (changed < 0) return "error: unknown guild " + std::to_string(guild_join.value_or(0));
        return "ok " + std::to_string(changed);
      }
      if (action == "charge") {
        const int told = game->Charge(account, charge_yuan);
        // Here too a negative result means refusal, and it is logged like the bad amount above.
        if (told < 0) {
          std::fprintf(stderr, "devserver: recharge for %s refused: no role\n", account.c_str());
          return "error: no role for " + account;
        }
        return "ok " + std::to_string(told);
      }
      if (action == "exchange") return "ok " + std::to_string(game->ExchangeControl(account, exchange_ask, exchange_lock));
      if (action == "kill") return "ok " + std::to_string(game->Kill(account, static_cast<int>(kill_count)));
      // Tested before the series form, so the item wins when both are given. It goes to the game
      // server alone, while the series form goes to both.
      if (action == "wear" && worn_item > 0) return "ok " + std::to_string(game->WearItem(account, slot, static_cast<int>(worn_item)));
      if (action == "wear") return "ok " + std::to_string(game->Wear(account, slot, piece) + cross->Wear(account, slot, piece));
      if (action == "equipment") {
        // No fields count as an empty object. Malformed text throws and is answered with the
        // parser's message; valid JSON of another shape, such as "[1]", meets the check below.
        const nlohmann::json lines = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!lines.is_object()) return "error: the fields are not an object";
        return "ok " + std::to_string(game->EquipmentControl(account, lines));
      }
      if (action == "element_avatar") {
        // Parsed without exceptions: malformed text gives a discarded value, which is not an
        // object, so it gets the same answer as "[1]".
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->ElementAvatarControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "mounts") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        return "ok " + std::to_string(game->MountsControl(account, j));
      }
      if (action == "ghost_equipment") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->GhostEquipmentControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "artifact") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->ArtifactControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "collection") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->CollectionControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "hand_book") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->HandBookControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "medal") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->MedalControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "magic_weapon") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->MagicWeaponControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "lantern") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->LanternControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "festival") {
        // Unlike the "lantern" branch above, this parse throws, outside the inner try, so
        // malformed text is answered by the task's outer catch.
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->FestivalControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "explore") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields, nullptr, false);
        if (!j.is_object()) return "error: the fields are not an object";
        try {
          return "ok " + std::to_string(game->ExploreControl(account, j));
        } catch (const std::exception& e) {
          return std::string("error: ") + e.what();
        }
      }
      if (action == "auction") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        // An exception from this call goes to the outer catch, which answers in the same "error: "
        // form as the branches with a try of their own.
        return "ok " + std::to_string(game->AuctionControl(account, j));
      }
      if (action == "lilian") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        return "ok " + std::to_string(game->LilianControl(account, j));
      }
      if (action == "boss_illustrated") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        return "ok " + std::to_string(game->BossIllustratedControl(account, j));
      }
      if (action == "mars") {
        const nlohmann::json j = nlohmann::json::parse(fields.empty() ? "{}" : fields);
        if (!j.is_object()) return "error: the fields are not an object";
        return "ok " + std::to_string(game->MarsControl(account, j));
      }
      // Set before the attributes change, so whatever the change sets off already finds the new
      // name. Without a killer the earlier name stays.
      if (action == "attr" && !killer.empty()) world.killer_name = killer;
      // The attributes may come in either parameter; `attrs` wins and `fields` is read only when
      // it is empty.
      if (action == "attr") return "ok " + std::to_string(ChangeAttrs(*game, *cross, world, account, attrs.empty() ? fields : attrs, other));
      if (action == "received") {
        nlohmann::json out = nlohmann::json::array();
        // An entry that has no account reads as an empty one, so it appears only in the listing
        // without an account filter.
        for (const auto& r : world.received)
          if (account.empty() || r.value("account", "") == account) out.push_back(r);
        return out.dump();
      }
      // Unknown actions are found out only here, so one sent without an account is answered
      // "error: no account" instead.
      return "error: unknown control";
    } catch (const std::exception& e) {
      return std::string("error: ") + e.what();
    }
  });
  auto done = task->get_future();
  asio::post(io, [task] { (*task)(); });
  // A timeout does not withdraw the task: it stays queued, and its change may still take place
  // after the caller was told "busy". Repeating a "give" or "charge" at that point can therefore
  // apply it twice.
  if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return "error: game side busy";
  return done.get();
}
