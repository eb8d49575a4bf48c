/*
 * Holds a role's achievement and experience challenge progress and turns it into reply frames.
 * Starting seeds the state from the scenario or from built-in values; Claim and Experiment then
 * change it in memory and answer with frames built from the new state. The medal functions touch
 * no role state: NextMedal takes the shape that ReadMedalShape reads and returns the next value
 * without storing it.
 */
#include "role_achieve.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "frame.h"
#include "protocol/achieve_msg.h"

namespace {
// The client's AchieveData::Exp_OpType.
enum ExpOp { REQ_INFO = 0, REQ_ENTER = 1, REQ_GET_REWARD = 2, REQ_OUT = 3, REQ_GET_PASS_REWARD = 4, REQ_FUBEN_ENTER = 5 };

// A missing key, a value that is not an array and entries that are not integers are skipped
// without an error; duplicates collapse in the set.
std::set<int> IdSet(const nlohmann::json& j, const char* key) {
  std::set<int> out;
  if (j.contains(key) && j[key].is_array())
    for (const auto& v : j[key])
      if (v.is_number_integer()) out.insert(v.get<int>());
  return out;
}
}  // namespace

// A scenario object replaces the built-in values as a whole: a key it leaves out does not fall
// back to them.
RoleAchieve RoleAchieve::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleAchieve a;
  if (scenario && scenario->is_object()) {
    const nlohmann::json& j = *scenario;
    a.finished = IdSet(j, "finished");
    a.claimed = IdSet(j, "claimed");
    if (j.contains("counts") && j["counts"].is_object())
      for (const auto& [event, count] : j["counts"].items())
        if (count.is_number_integer()) a.counts[std::stoi(event)] = count.get<int64_t>();
    if (j.contains("experiment") && j["experiment"].is_object()) {
      const nlohmann::json& e = j["experiment"];
      a.pass_level = e.value("nPassLevel", 0);
      a.reward_level = e.value("nRewardLevel", 0);
      a.last_reward_time = e.value("nLastRewardTime", int64_t{0});
    }
    return a;
  }
  a.finished = {12, 13, 44};
  a.counts = {{6, 120}, {14, 1}, {5, 3}};
  return a;
}

std::string RoleAchieve::InfoFrame() const {
  SCAchieveInfo info;
  std::vector<uint32_t> flags;
  int top = -1;
  for (int id : finished) top = std::max(top, id);
  for (int id : claimed) top = std::max(top, id);
  // Four ids share a word. With no ids top stays -1, and -1 / 4 truncates to 0, so one zero word
  // is still sent.
  flags.assign(static_cast<size_t>(top / 4 + 1), 0u);
  // Each id has two bits, finished below claimed: id 13 lands in word 3, finished as bit 2 and
  // claimed as bit 3.
  for (int id : finished)
    if (id >= 0) flags[static_cast<size_t>(id / 4)] |= 1u << (2 * (id % 4));
  for (int id : claimed)
    if (id >= 0) flags[static_cast<size_t>(id / 4)] |= 1u << (2 * (id % 4) + 1);
  info.reward_flag_t = std::move(flags);
  std::vector<MsgAchieveEventCount> list;
  for (const auto& [event, count] : counts) list.push_back({event, count});
  info.type_flag_t = std::move(list);
  return Frame(info);
}

std::string RoleAchieve::Claim(const nlohmann::json& fields) {
  const int id = fields.value("achieve_id", -1);
  SCAchieveRewardResult r;
  r.achieve_id = id;
  // Recording the claim makes a repeat fail this test; a refused claim is still answered, without
  // result 1.
  if (finished.count(id) && !claimed.count(id)) {
    claimed.insert(id);
    r.result = 1;
  } else {
    std::fprintf(stderr, "devserver: achievement claim of %d refused: not finished or claimed already\n", id);
  }
  return Frame(r);
}

std::string RoleAchieve::ExperimentFrame(int close_type) const {
  SCExperimentInfo info;
  info.nPassLevel = pass_level;
  info.nRewardLevel = reward_level;
  info.nLastRewardTime = last_reward_time;
  info.nCloseType = close_type;
  return Frame(info);
}

std::vector<std::string> RoleAchieve::Experiment(const nlohmann::json& fields, int64_t now_mini) {
  const int type = fields.value("nType", -1);
  const int param = fields.value("nParam1", 0);
  switch (type) {
    case REQ_INFO:
      return {ExperimentFrame(0)};
    case REQ_GET_REWARD:
      last_reward_time = now_mini;
      return {ExperimentFrame(4)};
    case REQ_GET_PASS_REWARD:
      // One request moves the claimed level up by at most kMaxPassRewards, and the result never
      // exceeds the passed level.
      reward_level = std::min(pass_level, reward_level + kMaxPassRewards);
      return {ExperimentFrame(0)};
    default:
      std::fprintf(stderr, "devserver: experience challenge request {%d, %d}\n", type, param);
      return {};
  }
}

RoleAchieve::MedalShape RoleAchieve::ReadMedalShape(const std::string& assets_dir) {
  MedalShape shape;
  const std::string path = assets_dir + "/scripts/config/server/config/achieve/BadgeConfig.json";
  std::ifstream in(path);
  // Parsing without exceptions yields a non-object for malformed text, so it takes the same exit
  // as an unreadable file.
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!j.is_object() || !j.contains("BadgeConfig") || !j["BadgeConfig"].is_object()) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return shape;
  }
  const nlohmann::json& t = j["BadgeConfig"];
  shape.star_to_lvl = t.value("starToLvl", 0);
  if (t.contains("leveldetail") && t["leveldetail"].is_array()) shape.steps = static_cast<int>(t["leveldetail"].size());
  return shape;
}

// A medal packs its level above the low 16 bits and its star in them. With 5 stars to a level,
// level 2 star 5 is step 10: if the table has more steps, level 3 star 1 (196609) follows,
// otherwise nothing.
std::optional<int64_t> RoleAchieve::NextMedal(int64_t medal, const MedalShape& shape) {
  if (shape.star_to_lvl <= 0 || shape.steps <= 0) return std::nullopt;
  const int64_t level = (medal >> 16) & 0xffff, star = medal & 0xffff;
  if (level <= 0) return int64_t{1} << 16 | 1;
  const int64_t step = (level - 1) * shape.star_to_lvl + star;
  if (step >= shape.steps) return std::nullopt;
  if (star < shape.star_to_lvl) return level << 16 | (star + 1);
  return (level + 1) << 16 | 1;
}
