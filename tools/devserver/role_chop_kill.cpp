/*
 * Reads level settings from JSON, keeps them as counters and encodes them as frames. Starting and
 * Replace share ReadAll, which overlays the named members on the state it is given; Handle raises
 * at most one counter per request and answers from the resulting state. The two vectors keep the
 * sizes set in the type, which the index checks in Handle rely on.
 */
#include "role_chop_kill.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/chop_kill_msg.h"

namespace {

int ReadLevel(const nlohmann::json& j, const char* member, int current) {
  if (!j.contains(member)) return current;
  if (!j[member].is_number_integer() || j[member].get<int>() < 0)
    throw std::runtime_error(std::string("chop_kill.") + member + " is not a level (a whole number from 0)");
  return j[member].get<int>();
}

// Overwrites from the front and leaves the rest: [3, 5] read over {1, 1, 1, 1} gives {3, 5, 1, 1}.
// The list may be shorter than out but not longer, so out keeps its size.
void ReadLevels(const nlohmann::json& j, const char* member, std::vector<int>& out) {
  if (!j.contains(member)) return;
  const nlohmann::json& list = j[member];
  if (!list.is_array() || list.size() > out.size())
    throw std::runtime_error(std::string("chop_kill.") + member + " is not a list of at most " +
                             std::to_string(out.size()) + " levels");
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_number_integer() || list[i].get<int>() < 0)
      throw std::runtime_error(std::string("chop_kill.") + member + " holds a value that is not a level");
    out[i] = list[i].get<int>();
  }
}

void ReadAll(const nlohmann::json& j, RoleChopKill& r) {
  if (!j.is_object()) throw std::runtime_error("chop_kill is not an object");
  r.eliminate = ReadLevel(j, "eliminate", r.eliminate);
  ReadLevels(j, "star_chapters", r.star_chapters);
  ReadLevels(j, "star_skills", r.star_skills);
  r.inner_demon = ReadLevel(j, "inner_demon", r.inner_demon);
}

constexpr int kEliminateUpLevel = 16;

}  // namespace

RoleChopKill RoleChopKill::Starting(const std::optional<nlohmann::json>& chop_kill) {
  RoleChopKill r;
  if (chop_kill) ReadAll(*chop_kill, r);
  return r;
}

std::vector<std::string> RoleChopKill::Replace(const nlohmann::json& lines) {
  if (!lines.is_object() || !lines.contains("chop_kill")) return {};
  // Works on a copy because ReadAll may throw after some members are set; the role then keeps its
  // old levels and no frame is returned.
  RoleChopKill next = *this;
  try {
    ReadAll(lines["chop_kill"], next);
  } catch (const std::runtime_error&) {
    return {};
  }
  *this = std::move(next);
  return LoginFrames();
}

std::vector<std::string> RoleChopKill::LoginFrames() const { return {EliminateFrame(), XingGongFrame(), InnerDemonFrame()}; }

std::string RoleChopKill::EliminateFrame() const { return Frame(SCEliminateInfo{eliminate}); }

std::string RoleChopKill::XingGongFrame() const {
  SCXingGongInfo info;
  info.levelInfo.assign(star_chapters.begin(), star_chapters.end());
  info.skillInfo.assign(star_skills.begin(), star_skills.end());
  return Frame(info);
}

std::string RoleChopKill::InnerDemonFrame() const { return Frame(SCInnerDemonInfo{inner_demon}); }

std::optional<std::vector<std::string>> RoleChopKill::Handle(const std::string& name, const nlohmann::json& f,
                                                             int eliminate_top) {
  if (name == "CSEliminateDataReq") {
    // With a top of 10, a request at 9 raises to 10 and the next gets the failure result alone; a
    // scenario level above the top is refused likewise.
    if (eliminate >= eliminate_top) return std::vector<std::string>{Frame(SCOpResult{kEliminateUpLevel, 0})};
    ++eliminate;
    return std::vector<std::string>{EliminateFrame(), Frame(SCOpResult{kEliminateUpLevel, 1})};
  }
  if (name == "CSChopXingGongReq") {
    const int op = f.value("nOpType", 0);
    const int which = f.value("nType", 0);
    // Out-of-range numbers change nothing, yet the current levels are still answered.
    if (op == 1 && which >= 1 && which <= kChapters) ++star_chapters[static_cast<size_t>(which - 1)];
    if (op == 2 && which >= 1 && which <= kSkills) ++star_skills[static_cast<size_t>(which - 1)];
    return std::vector<std::string>{XingGongFrame()};
  }
  if (name == "CSChopXinMoReq") {
    ++inner_demon;
    return std::vector<std::string>{InnerDemonFrame()};
  }
  return std::nullopt;
}
