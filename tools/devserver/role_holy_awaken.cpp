/*
 * Keeps one role's awakening state as the very message that is sent, so each answer is that
 * message framed again. The state is optional: without it there is no state frame and task
 * requests go unanswered. It can be replaced whole by a sent message, or changed by a task request
 * that sets one bit.
 */
#include "role_holy_awaken.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"

SCHolyAwakenInfo RoleHolyAwaken::Read(const nlohmann::json& j) {
  SCHolyAwakenInfo s;
  s.isOpen = 1;
  s.login_open = 1;
  if (j.is_null()) return s;
  if (!j.is_object()) throw std::runtime_error("holy: not an object");
  // Copies a whole number into the field, cast to the field's own type; a missing key leaves the
  // value set before.
  auto num = [&](const char* key, auto& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_number_integer()) throw std::runtime_error(std::string("holy.") + key + ": not a whole number");
    out = j[key].get<std::decay_t<decltype(out)>>();
  };
  num("open", s.isOpen);
  num("login_open", s.login_open);
  num("mine_gx", s.mineGx);
  num("flags", s.getFlagValue);
  num("total_gx", s.totalGx);
  if (j.contains("tasks")) refl::FromJson(j["tasks"], s.taskList, "holy.tasks");
  if (j.contains("ranks")) refl::FromJson(j["ranks"], s.rankList, "holy.ranks");
  return s;
}

std::string RoleHolyAwaken::StateFrame() const { return state ? Frame(*state) : std::string(); }

std::vector<std::string> RoleHolyAwaken::TaskReq(const nlohmann::json& f) {
  const int op = f.value("op", 0);
  const int index = f.value("index", 0);
  if (!state || op != 1 || index < 1 || index > 63) {
    std::fprintf(stderr, "devserver: CSAwakenTaskReq {%d, %d} logged, not answered\n", op, index);
    return {};
  }
  // Step p is bit p - 1: with flags 1, step 4 adds 8 and gives 9. The limit of 63 keeps the shift
  // off the sign bit.
  state->getFlagValue |= int64_t{1} << (index - 1);
  return {Frame(*state)};
}

void RoleHolyAwaken::Keep(const nlohmann::json& fields) {
  try {
    // Decoded into a fresh message first, so a failure halfway leaves the kept state as it was.
    SCHolyAwakenInfo m;
    refl::FromJson(fields.is_object() ? fields : nlohmann::json::object(), m);
    state = m;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: SCHolyAwakenInfo not kept: %s\n", e.what());
  }
}
