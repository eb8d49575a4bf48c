/*
 * Keeps one role's event flags and remaining seconds and turns them into SCFengShenFashionInfo
 * frames. Starting takes the values from the scenario, InfoFrame works out the remaining time from
 * counted_at without changing left_s, and Keep replaces the whole state and restarts the count.
 * Handle answers its one request through InfoFrame, so a claim changes none of the flags.
 */
#include "role_be_god_cloth.h"

#include <algorithm>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "protocol/be_god_cloth_msg.h"

namespace {

uint32_t Bits(const nlohmann::json& v, const char* what) {
  if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
    throw std::runtime_error(std::string("be_god_cloth.") + what + " is not a whole number of flags");
  return v.get<uint32_t>();
}

}  // namespace

RoleBeGodCloth RoleBeGodCloth::Starting(const std::optional<nlohmann::json>& s) {
  RoleBeGodCloth r;
  if (!s) return r;
  if (!s->is_object()) throw std::runtime_error("be_god_cloth is not an object");
  if (s->contains("task_state")) r.task_state = Bits((*s)["task_state"], "task_state");
  if (s->contains("award_state")) r.award_state = Bits((*s)["award_state"], "award_state");
  if (s->contains("left_s")) {
    if (!(*s)["left_s"].is_number_integer()) throw std::runtime_error("be_god_cloth.left_s is not a number of seconds");
    r.left_s = (*s)["left_s"].get<int64_t>();
  }
  return r;
}

std::string RoleBeGodCloth::InfoFrame(int64_t now_unix) {
  // The count starts with the first frame built, so that frame shows the full left_s.
  if (!counted_at) counted_at = now_unix;
  SCFengShenFashionInfo m;
  m.task_state = task_state;
  m.award_state = award_state;
  // With left_s 100 counted from 1000, a frame at 1030 shows 70 and one at 1200 shows 0. A left_s
  // of zero or below is sent unchanged.
  const int64_t left = left_s > 0 ? std::max<int64_t>(0, left_s - (now_unix - *counted_at)) : left_s;
  m.activity_leftTime = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
  return Frame(m);
}

std::optional<std::vector<std::string>> RoleBeGodCloth::Handle(const std::string& name, const nlohmann::json&,
                                                               int64_t now_unix) {
  if (name != "CSFengShenFashionReq") return std::nullopt;
  return std::vector<std::string>{InfoFrame(now_unix)};
}

void RoleBeGodCloth::Keep(const nlohmann::json& f, int64_t now_unix) {
  SCFengShenFashionInfo m;
  refl::FromJson(f, m);
  task_state = m.task_state;
  award_state = m.award_state;
  left_s = m.activity_leftTime;
  counted_at = now_unix;
}
