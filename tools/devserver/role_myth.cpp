/*
 * Scripts a role's myth state: the tower floor, sword and awakening levels, and the attach-soul
 * grid. Check validates a scenario's section, Starting builds a role from it and ties it to the
 * shipped tables, and LoginFrames reports the start. After that FightResult and RaiseSoul change
 * the state and return the frame that tells of it. TopFloor reads the tower table through a
 * pointer that Starting sets, so a role has to come from Starting before its floors are used.
 */
#include "role_myth.h"

#include <algorithm>
#include <stdexcept>

#include "frame.h"
#include "protocol/myth_msg.h"
#include "server_table.h"

namespace {

const ShenHuaTowerTable& TowerTable(const std::string& assets_dir) {
  // Read once, with the first assets_dir. Roles keep a pointer to this table, so it has to outlive
  // them and stay in place, which the static storage gives; the soul table below works the same
  // way.
  static const ShenHuaTowerTable table = [&] {
    ShenHuaTowerTable t;
    devserver::ReadServerTable(assets_dir, server_path::kShenHuaTowerConfig, "ShenHuaTowerConfig", t);
    return t;
  }();
  return table;
}

const ShenHuaPosMoHuaTable& SoulTable(const std::string& assets_dir) {
  static const ShenHuaPosMoHuaTable table = [&] {
    ShenHuaPosMoHuaTable t;
    devserver::ReadServerTable(assets_dir, server_path::kShenHuaPosMoHuaConfig, "ShenHuaPosMoHuaConfig", t);
    return t;
  }();
  return table;
}

// The text in what goes into the error alone, so a bad value is reported under the scenario field
// it came from.
std::vector<int32_t> Levels(const nlohmann::json& j, const std::string& what) {
  if (!j.is_array()) throw std::runtime_error(what + " is not a list");
  std::vector<int32_t> out;
  for (const auto& v : j) {
    if (!v.is_number_integer() || v.get<int>() < 0) throw std::runtime_error(what + " holds a value that is not a whole number of 0 or more");
    out.push_back(v.get<int32_t>());
  }
  return out;
}

std::vector<std::vector<int32_t>> Table(const nlohmann::json& j, const std::string& what) {
  if (!j.is_array()) throw std::runtime_error(what + " is not a list of lists");
  std::vector<std::vector<int32_t>> out;
  for (const auto& row : j) out.push_back(Levels(row, what));
  return out;
}

}  // namespace

void RoleMyth::Check(const std::optional<nlohmann::json>& myth) {
  if (!myth) return;
  RoleMyth probe;
  const nlohmann::json& j = *myth;
  if (!j.is_object()) throw std::runtime_error("myth is not an object");
  if (j.contains("floor") && (!j["floor"].is_number_integer() || j["floor"].get<int>() < 0))
    throw std::runtime_error("myth.floor is not a whole number of 0 or more");
  if (j.contains("swords")) Levels(j["swords"], "myth.swords");
  if (j.contains("juexing")) Table(j["juexing"], "myth.juexing");
  if (j.contains("mohua")) Table(j["mohua"], "myth.mohua");
  if (j.contains("worn")) {
    if (!j["worn"].is_object()) throw std::runtime_error("myth.worn is not an object");
    for (const auto& [slot, item] : j["worn"].items()) {
      // Slots are held to digits because Starting passes them to std::stoi: "12" is accepted,
      // while an empty key or "-1" is reported here by name.
      if (slot.empty() || !std::all_of(slot.begin(), slot.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::runtime_error("myth.worn has a slot that is not a number: " + slot);
      if (!item.is_number_integer()) throw std::runtime_error("myth.worn." + slot + " is not an item id");
    }
  }
  if (j.contains("lose") && !j["lose"].is_boolean()) throw std::runtime_error("myth.lose is no true or false");
  if (j.contains("fight_s") && !j["fight_s"].is_number()) throw std::runtime_error("myth.fight_s is no number");
}

RoleMyth RoleMyth::Starting(const std::string& assets_dir, const std::optional<nlohmann::json>& myth) {
  RoleMyth r;
  r.tower_ = &TowerTable(assets_dir);
  r.souls_ = &SoulTable(assets_dir);
  if (myth) {
    const nlohmann::json& j = *myth;
    // Held to the table's floors: with 50 floors a scenario's 80 becomes 50, and with an empty
    // table the floor is 0.
    r.floor = std::clamp(j.value("floor", 0), 0, r.TopFloor());
    if (j.contains("swords")) r.swords = Levels(j["swords"], "myth.swords");
    if (j.contains("juexing")) r.juexing = Table(j["juexing"], "myth.juexing");
    if (j.contains("mohua")) {
      const auto pages = Table(j["mohua"], "myth.mohua");
      // Copied cell by cell to keep the grid at 3 pages of 15 positions, which SoulLevel and
      // RaiseSoul index into. Short lists leave the rest at 0; extra pages and positions are
      // dropped.
      for (size_t p = 0; p < pages.size() && p < r.mohua.size(); ++p)
        for (size_t i = 0; i < pages[p].size() && i < r.mohua[p].size(); ++i) r.mohua[p][i] = pages[p][i];
    }
    if (j.contains("worn"))
      for (const auto& [slot, item] : j["worn"].items()) r.worn[std::stoi(slot)] = item.get<int32_t>();
    r.lose = j.value("lose", false);
    r.fight_seconds = j.value("fight_s", kDefaultFightSeconds);
  }
  return r;
}

std::vector<std::string> RoleMyth::LoginFrames() const {
  SCMythBattleCallBack tower;
  tower.curr_floor = floor;
  // FightResult uses 1 for a win and 0 for a loss, so 2 reports the floor without a fight's
  // outcome.
  tower.yl_result = 2;
  SCMythEquipMoHuaInfo souls;
  souls.b_isAll = 1;
  souls.level_list = mohua;
  return {Frame(tower), Frame(SCMythXianJianInfo{swords}), Frame(SCShenHuaEquipJueXingInfo{juexing}), Frame(souls),
          Frame(SCMythShopBuyData{})};
}

std::string RoleMyth::FightResult() {
  SCMythBattleCallBack result;
  // A win on the top floor is still reported as 1, with the floor unchanged.
  if (!lose && HasNextFloor()) ++floor;
  result.curr_floor = floor;
  result.yl_result = lose ? 0 : 1;
  return Frame(result);
}

int RoleMyth::SoulLevel(int page, int index) const {
  if (page < 1 || page > kPages || index < 1 || index > kPositions) return 0;
  return mohua[static_cast<size_t>(page) - 1][static_cast<size_t>(index) - 1];
}

std::optional<ConsumeList> RoleMyth::NextSoulCosts(int page, int index) const {
  const RefineCostTable* table = nullptr;
  if (souls_) table = page == 1 ? &souls_->Consumes1 : page == 2 ? &souls_->Consumes2 : page == 3 ? &souls_->Consumes3 : nullptr;
  if (!table || table->empty() || index < 1 || index > kPositions) return std::nullopt;
  // With 10 configured positions, index 13 is served by position 10's rows; index 4 uses its own.
  const auto& levels = (*table)[static_cast<size_t>(std::min(index, static_cast<int>(table->size()))) - 1];
  const int level = SoulLevel(page, index);
  // The entry at the current level is the cost of the next one: level 0 reads entry 0, and with 5
  // entries level 5 is the top and has no cost.
  if (level >= static_cast<int>(levels.size())) return std::nullopt;
  return levels[static_cast<size_t>(level)];
}

std::string RoleMyth::RaiseSoul(int page, int index) {
  // Neither the range nor the costs are checked here: the caller has to have page 1 to 3 and index
  // 1 to 15, which a result from NextSoulCosts ensures.
  ++mohua[static_cast<size_t>(page) - 1][static_cast<size_t>(index) - 1];
  SCMythEquipMoHuaInfo change;
  change.b_isAll = 0;
  change.nPage = page;
  change.nIndex = index;
  change.level_list = mohua;
  return Frame(change);
}
