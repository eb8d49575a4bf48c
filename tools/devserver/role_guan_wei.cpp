/*
 * Keeps a role's post level, a set of fight bits and four system levels, and encodes each as its
 * own message. ReadAll checks and loads them from scenario JSON, for a new role or for Replace,
 * and Handle changes one value per request and answers with the message that carries it.
 */
#include "role_guan_wei.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/four_inages_msg.h"

namespace {

constexpr int kOfficialPostUpLevel = 15;
// Equal to the width of fight_flags; a shift by 32 or more would be undefined.
constexpr int kFightBits = 32;

// Each member is checked just before it is written, so a throw may come after earlier members were
// set. Replace works on a copy for that reason.
void ReadAll(const nlohmann::json& j, RoleGuanWei& r) {
  if (!j.is_object()) throw std::runtime_error("guan_wei is not an object");
  if (j.contains("level")) {
    if (!j["level"].is_number_integer() || j["level"].get<int>() < 0)
      throw std::runtime_error("guan_wei.level is not a level (a whole number from 0)");
    r.level = j["level"].get<int>();
  }
  if (j.contains("fight_flags")) {
    if (!j["fight_flags"].is_number_unsigned() && !(j["fight_flags"].is_number_integer() && j["fight_flags"].get<int64_t>() >= 0))
      throw std::runtime_error("guan_wei.fight_flags is not a set of bits (a whole number from 0)");
    r.fight_flags = j["fight_flags"].get<uint32_t>();
  }
  if (j.contains("four_inages")) {
    const nlohmann::json& list = j["four_inages"];
    // four_inages has kSystems entries, so this limit keeps the writes in range. A shorter list
    // leaves the remaining systems unchanged.
    if (!list.is_array() || list.size() > RoleGuanWei::kSystems)
      throw std::runtime_error("guan_wei.four_inages is not a list of at most four levels");
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_number_integer() || list[i].get<int>() < 0)
        throw std::runtime_error("guan_wei.four_inages holds a value that is not a level");
      r.four_inages[i] = list[i].get<int>();
    }
  }
}

}  // namespace

RoleGuanWei RoleGuanWei::Starting(const std::optional<nlohmann::json>& guan_wei) {
  RoleGuanWei r;
  if (guan_wei) ReadAll(*guan_wei, r);
  return r;
}

std::vector<std::string> RoleGuanWei::Replace(const nlohmann::json& lines) {
  if (!lines.is_object() || !lines.contains("guan_wei")) return {};
  RoleGuanWei next = *this;
  try {
    // Any misfit drops the copy, so the role keeps its old state and no frames are sent.
    ReadAll(lines["guan_wei"], next);
  } catch (const std::runtime_error&) {
    return {};
  }
  *this = std::move(next);
  return LoginFrames();
}

std::vector<std::string> RoleGuanWei::LoginFrames() const { return {InfoFrame(), FightFrame(), FourInagesFrame()}; }

std::string RoleGuanWei::InfoFrame() const { return Frame(SCGuanWeiInfo{level}); }

std::string RoleGuanWei::FightFrame() const {
  SCIsFightAndNum msg;
  msg.isFightFlag = fight_flags;
  return Frame(msg);
}

std::string RoleGuanWei::FourInagesFrame() const {
  SCFourInagesInfo msg;
  msg.tLevelList.assign(four_inages.begin(), four_inages.end());
  return Frame(msg);
}

std::optional<std::vector<std::string>> RoleGuanWei::Handle(const std::string& name, const nlohmann::json& f) {
  if (name == "CSGuanWeiDataReq") {
    // The level rises on each request, whatever its fields hold, and the info frame is built after
    // that, so it carries the new level. The result message follows it.
    ++level;
    return std::vector<std::string>{InfoFrame(), Frame(SCOpResult{kOfficialPostUpLevel, 1})};
  }
  if (name == "CSEquipFight") {
    const int group = f.value("index", 0);
    if (group >= 1 && group <= kFightBits) {
      // Group 3 has the value 4: with flags 5 (groups 1 and 3), clearing group 3 leaves 1. The
      // constant is unsigned so that group 32 can use the top bit.
      const uint32_t bit = 1u << (group - 1);
      if (f.value("isFight", 0) != 0) fight_flags |= bit;
      else fight_flags &= ~bit;
    }
    // A group outside 1 to 32 changes no bit, yet the current flags are still sent.
    return std::vector<std::string>{FightFrame()};
  }
  if (name == "CSFourInages") {
    const int system = f.value("param_1", 0);
    // Systems count from 1 and the list from 0. A missing param_1 reads as 0, which raises
    // nothing.
    if (system >= 1 && system <= kSystems) ++four_inages[static_cast<size_t>(system - 1)];
    return std::vector<std::string>{FourInagesFrame()};
  }
  return std::nullopt;
}
