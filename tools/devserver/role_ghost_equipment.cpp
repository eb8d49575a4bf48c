/*
 * Holds a role's ghost-equipment levels, loads them from the scenario's JSON and answers requests
 * with a whole state message, not with the change alone. Starting checks the object and copies it
 * over the zero defaults; Handle raises the level a request names and then calls the frame builder
 * for that part of the state. The level vectors get their length from the struct's constants and
 * are indexed on that basis, so they must not be resized.
 */
#include "role_ghost_equipment.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/ghost_equipment_msg.h"

namespace {

[[noreturn]] void Refuse(const std::string& what) { throw std::runtime_error("ghost_equipment." + what); }

int WholeNumber(const nlohmann::json& v, const std::string& what) {
  // The JSON library holds 3.0 as a float, so it is refused too; get alone would cut 2.5 down to
  // 2.
  if (!v.is_number_integer()) Refuse(what + " is not a whole number");
  return v.get<int>();
}

// The length of out is the limit, so it must arrive at full size. A shorter list sets only the
// first entries: [3, 1] for the seven souls gives 3, 1 and five zeros.
void ReadLevels(const nlohmann::json& j, const char* member, std::vector<int>& out) {
  if (!j.contains(member)) return;
  const nlohmann::json& list = j[member];
  if (!list.is_array() || list.size() > out.size())
    Refuse(std::string(member) + " is not a list of at most " + std::to_string(out.size()) + " levels");
  for (size_t i = 0; i < list.size(); ++i) out[i] = WholeNumber(list[i], member);
}

void ReadAll(const nlohmann::json& j, RoleGhostEquipment& r) {
  if (!j.is_object()) throw std::runtime_error("ghost_equipment is not an object");
  if (j.contains("groups")) {
    const nlohmann::json& list = j["groups"];
    // The 8 in the message is written out and has to follow kGroups.
    if (!list.is_array() || list.size() > r.groups.size()) Refuse("groups is not a list of at most 8 groups");
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_object()) Refuse("groups holds an entry that is not an object");
      // The default is itself a JSON value, so the member comes back unconverted and WholeNumber
      // can still check its type. A missing member counts as 0.
      r.groups[i].nExp = WholeNumber(list[i].value("nExp", nlohmann::json(0)), "groups.nExp");
      r.groups[i].nLevel = WholeNumber(list[i].value("nLevel", nlohmann::json(0)), "groups.nLevel");
    }
  }
  ReadLevels(j, "beast_soul", r.beast_soul);
  ReadLevels(j, "vessels", r.vessels);
  if (j.contains("beast_soul_open")) r.beast_soul_open = WholeNumber(j["beast_soul_open"], "beast_soul_open");
  if (j.contains("points")) r.points = WholeNumber(j["points"], "points");
  if (j.contains("trump_level")) r.trump_level = WholeNumber(j["trump_level"], "trump_level");
  if (j.contains("bought")) {
    if (!j["bought"].is_object()) Refuse("bought is not an object");
    for (const auto& [k, v] : j["bought"].items()) {
      int index = 0;
      try {
        // JSON keys are text. A key such as "abc", or a number too large for an int, makes stoi
        // throw, and the catch turns that into a message naming the member.
        index = std::stoi(k);
      } catch (const std::exception&) {
        Refuse("bought has a key that is not a row index");
      }
      r.bought[index] = WholeNumber(v, "bought");
    }
  }
}

}  // namespace

RoleGhostEquipment RoleGhostEquipment::Starting(const std::optional<nlohmann::json>& ghost) {
  RoleGhostEquipment r;
  // ReadAll writes as it reads and may throw halfway; r is local, so a half-filled state never
  // reaches the caller.
  if (ghost) ReadAll(*ghost, r);
  return r;
}

std::string RoleGhostEquipment::BaseInfoFrame() const {
  SCGhostEquipBaseInfo info;
  for (const Level& l : groups) info.ghost_info.push_back({l.nExp, l.nLevel});
  return Frame(info);
}

std::string RoleGhostEquipment::BeastSoulFrame() const {
  SCBeastSoulBaseInfo info;
  info.isOpen = beast_soul_open;
  info.seven_love_lv_list.assign(beast_soul.begin(), beast_soul.end());
  return Frame(info);
}

std::string RoleGhostEquipment::ExchangeFrame() const {
  SCBeastSoulExchangeInfo info;
  // The map is ordered, so rows go out by rising row index, and a row with no entry in it is not
  // listed.
  for (const auto& [index, times] : bought) info.tBuyInfos.push_back({index, times});
  info.nExechangeCount = points;
  return Frame(info);
}

std::string RoleGhostEquipment::BloodFrame() const {
  SCGhostEquipBloodInfo info;
  info.nTrumpLevel = trump_level;
  info.tLevelList.assign(vessels.begin(), vessels.end());
  return Frame(info);
}

std::optional<std::vector<std::string>> RoleGhostEquipment::Handle(const std::string& name, const nlohmann::json& f) {
  if (name == "CSGhostEquipInfo") return std::vector<std::string>{BaseInfoFrame(), BeastSoulFrame()};
  if (name == "CSGhostEquipUpgrade") {
    const int g = f.value("n_type", 0);
    // Requests count groups from 1 and the vector from 0. A missing n_type reads as 0, fails this
    // test and gets the unchanged levels back.
    if (g >= 1 && g <= kGroups) {
      ++groups[static_cast<size_t>(g - 1)].nLevel;
      groups[static_cast<size_t>(g - 1)].nExp = 0;
    }
    return std::vector<std::string>{BaseInfoFrame()};
  }
  if (name == "CSGhostEquipBloodReq") {
    // INFO (1) answers the state; UPGRADE (2) raises vessel nIndex one level (from 0 it is
    // activated) and answers the state; another operation changes nothing.
    if (f.value("nType", 0) == 1) return std::vector<std::string>{BloodFrame()};
    if (f.value("nType", 0) == 2) {
      const int vessel = f.value("nIndex", 0);
      if (vessel >= 1 && vessel <= kVessels) ++vessels[static_cast<size_t>(vessel - 1)];
      return std::vector<std::string>{BloodFrame()};
    }
    return std::vector<std::string>{};
  }
  // The type is part of the condition, so a CSBeastSoulActReq of a type other than 0 or 3 falls
  // through to nullopt, while an unknown blood operation above gets an empty list. A missing ntype
  // counts as 0, the upgrade.
  if (name == "CSBeastSoulActReq" && f.value("ntype", 0) == 0) {
    // UpgradeSys: soul `index` rises one level (from 0 it is activated).
    const int soul = f.value("index", 0);
    // Raising a soul leaves beast_soul_open as it was; the frame sends both.
    if (soul >= 1 && soul <= kSouls) ++beast_soul[static_cast<size_t>(soul - 1)];
    return std::vector<std::string>{BeastSoulFrame()};
  }
  if (name == "CSBeastSoulActReq" && f.value("ntype", 0) == 3) return std::vector<std::string>{ExchangeFrame()};
  return std::nullopt;
}
