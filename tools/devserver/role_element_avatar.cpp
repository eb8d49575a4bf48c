/*
 * Keeps a role's avatar and answers its requests by changing that state together with the role's
 * bag. Handle first decides whether the request belongs here, then puts the full state in front of
 * the first answer, then runs the branch for the request's name. Pieces move between `worn` and
 * the bag and are found by their series, while upgrade costs are taken from the bag. Upgrade costs
 * and attributes come from one shipped table, loaded at first use and shared by every role.
 */
#include "role_element_avatar.h"

#include <stdexcept>

#include "config/server/element_avatar_tables.h"
#include "frame.h"
#include "protocol/hua_shen_msg.h"
#include "role_items.h"
#include "server_table.h"

namespace {

// Series of the scenario's worn pieces.
constexpr int64_t kWornSeriesBase = 29400000;
// Passed to TipFrame with every refusal in this code.
constexpr int kTipFloat = 1;

const ElementAvatarTable& Table(const std::string& assets_dir) {
  // Read once per process from the first caller's assets_dir; the reference returned stays valid
  // until exit.
  static const ElementAvatarTable table = [&] {
    ElementAvatarTable t;
    devserver::ReadServerTable(assets_dir, server_path::kElementAvatarConfig, "ElementAvatarConfig", t);
    return t;
  }();
  return table;
}

// The cost of the next step from `level`: the level's breakthrough row decides when it has one,
// else the first level-up row covering the level; none at level 0.
std::optional<ElementAvatarCost> StepCost(const ElementAvatarTable& t, int level) {
  // An empty result means the step is free, not that it is barred: Handle then raises the level
  // without touching the bag.
  if (level == 0) return std::nullopt;
  for (const ElementAvatarBreakRow& row : t.breakthCfg)
    if (row.maxCanUpLv == level) {
      // A breakthrough row without a cost ends the search here, so the level-up rows do not charge
      // for that level.
      if (row.upConsume.empty()) return std::nullopt;
      return row.upConsume.front();
    }
  for (const ElementAvatarUpLevelRow& row : t.upLevelCfg)
    if (level <= row.max) {
      if (row.upConsume.empty()) return std::nullopt;
      return row.upConsume.front();
    }
  return std::nullopt;
}

int64_t BagCount(const RoleItems& items, int item_id) {
  int64_t n = 0;
  // One item id can lie in several stacks, so all of them are added up.
  for (const MsgItemRecord& r : items.bag)
    if (r.item_id == item_id) n += r.num;
  return n;
}

std::string BaseFrame(const RoleElementAvatar& a) {
  SCHuaShenBaseInfo m;
  m.hua_shen_level = a.level;
  m.hua_shen_state = a.state;
  return Frame(m);
}

std::string MagicFrame(const RoleElementAvatar& a) {
  SCHuaShenMagicId m;
  auto of = [&](int group) {
    auto it = a.magic.find(group);
    // A group with nothing worn has no entry in the map and is sent as 0.
    return it == a.magic.end() ? 0 : it->second;
  };
  m.armIndex = of(1);
  m.clothIndex = of(2);
  m.footprintIdx = of(3);
  return Frame(m);
}

std::string ListFrame(const RoleElementAvatar& a) {
  SCHuaShenEquipList m;
  // The map is ordered by slot, so the pieces go out in slot order.
  for (const auto& [slot, r] : a.worn) {
    (void)slot;
    m.equip_list.push_back(r);
  }
  return Frame(m);
}

}  // namespace

RoleElementAvatar RoleElementAvatar::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleElementAvatar a;
  if (!scenario) return a;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("element_avatar is not an object");
  a.level = j.value("level", 0);
  a.state = j.value("state", 0);
  int64_t series = kWornSeriesBase;
  for (const nlohmann::json& w : j.value("worn", nlohmann::json::array())) {
    MsgItemRecord r;
    r.item_id = w.at("item_id").get<int>();
    r.num = 1;
    // Raised before use, so the scenario's pieces get distinct series beginning one above the
    // base.
    r.series = ++series;
    const int pos = w.at("pos").get<int>();
    // Positions 0 and 1 are both sent as 0, higher ones as they are: pos 5 gives 5. The map key
    // keeps the real position.
    r.hand_pos = pos > 1 ? pos : 0;
    a.worn[pos] = r;
  }
  for (const nlohmann::json& s : j.value("skins", nlohmann::json::array()))
    a.skins.push_back(Skin{s.at("index").get<int>(), s.at("group").get<int>(), s.at("show_id").get<int>()});
  for (const nlohmann::json& m : j.value("magic", nlohmann::json::array()))
    a.magic[m.at("group").get<int>()] = m.at("show_id").get<int>();
  return a;
}

std::vector<std::string> RoleElementAvatar::StateFrames() {
  told = true;
  return {BaseFrame(*this), ListFrame(*this), MagicFrame(*this)};
}

std::optional<std::vector<std::string>> RoleElementAvatar::Handle(const std::string& name, const nlohmann::json& f,
                                                                  RoleItems& items, const std::string& assets_dir) {
  static const char* const kNames[] = {"CSHuaShenUpgrade",  "CSHuaShenWearEquip", "CSHuaShenOffEquip",
                                       "CSHuaShenShowPro",  "CSHuaShenWearMagic", "CSHuaShenWearMagicShowId"};
  // Checked before anything else, so a request meant for another handler does not mark the state
  // as told.
  bool ours = false;
  for (const char* n : kNames) ours = ours || name == n;
  if (!ours) return std::nullopt;
  std::vector<std::string> out;
  // Taken before the request changes anything: a first upgrade from level 0 sends level 0 in the
  // state and then level 1 in the answer. A refused first request gets the state as well.
  if (!told) out = StateFrames();
  if (name == "CSHuaShenUpgrade") {
    const int act = f.value("act_type", 0);
    // Both values flip the state, whichever it is in; any other act_type, or none, asks for a
    // level.
    if (act == 3 || act == 4) {
      state = state == 0 ? 1 : 0;
      out.push_back(BaseFrame(*this));
      return out;
    }
    const ElementAvatarTable& t = Table(assets_dir);
    // With a maximum of 100, level 99 may still rise and level 100 may not. Level 0 is exempt, so
    // the first step works even if the table gives a maximum of 0.
    if (level > t.maxAvatarLevel - 1 && level != 0) {
      out.push_back(TipFrame("化身已达最高等级", kTipFloat));
      return out;
    }
    if (const std::optional<ElementAvatarCost> cost = StepCost(t, level)) {
      // The whole cost is compared before the first unit is taken, so a shortage leaves the bag
      // untouched.
      if (BagCount(items, cost->id) < cost->count) {
        out.push_back(TipFrame("材料不足", kTipFloat));
        return out;
      }
      for (int k = 0; k < cost->count; ++k)
        for (auto& frame : items.TakeOne(cost->id)) out.push_back(std::move(frame));
    }
    ++level;
    out.push_back(BaseFrame(*this));
  } else if (name == "CSHuaShenWearEquip") {
    const int64_t series = f.value("series", int64_t{0});
    const int pos = f.value("pos", -1);
    // The slot is tested before the bag is asked, so a position outside 0 to 9 never removes a
    // piece.
    std::optional<MsgItemRecord> piece = pos >= 0 && pos <= 9 ? items.TakeSeries(series, out) : std::nullopt;
    if (!piece) {
      out.push_back(TipFrame("无法穿戴该装备", kTipFloat));
      return out;
    }
    // The old piece must go back to the bag before the assignment below overwrites the slot.
    if (auto it = worn.find(pos); it != worn.end())
      for (auto& frame : items.PutBack(it->second)) out.push_back(std::move(frame));
    piece->hand_pos = pos > 1 ? pos : 0;
    worn[pos] = *piece;
    SCHuaShenWearOneEquip m;
    m.equip = *piece;
    out.push_back(Frame(m));
  } else if (name == "CSHuaShenOffEquip") {
    const int64_t series = f.value("series", int64_t{0});
    for (auto it = worn.begin(); it != worn.end(); ++it)
      if (it->second.series == series) {
        // Copied because erase destroys the entry. The iterator is invalid after that, which is
        // why this branch returns instead of going on with the loop.
        MsgItemRecord back = it->second;
        back.hand_pos = 0;
        worn.erase(it);
        SCHuaShenOffOneEquip m;
        m.series = series;
        out.push_back(Frame(m));
        for (auto& frame : items.PutBack(back)) out.push_back(std::move(frame));
        return out;
      }
    out.push_back(TipFrame("化身未穿戴该装备", kTipFloat));
  } else if (name == "CSHuaShenShowPro") {
    const ElementAvatarTable& t = Table(assets_dir);
    SCHuaShenShowPro m;
    // Row 0 belongs to level 1. At level 0, or above the last row, the answer goes out with an
    // empty list.
    if (level >= 1 && static_cast<size_t>(level) <= t.avatarSelfAttr.size())
      for (const AttrEntry& e : t.avatarSelfAttr[static_cast<size_t>(level - 1)]) m.pro_list.push_back(HuaShenProRecord{e.type, e.value});
    out.push_back(Frame(m));
  } else if (name == "CSHuaShenWearMagic") {
    const int type = f.value("nType", 0);
    const int index = f.value("nIndex", 0);
    const Skin* skin = nullptr;
    for (const Skin& s : skins)
      if (s.index == index) skin = &s;
    if (!skin || (type != 1 && type != 2)) {
      out.push_back(TipFrame("尚未拥有该外观", kTipFloat));
      return out;
    }
    // One skin is worn per group: wearing replaces the group's show id, and taking off clears the
    // group even if another skin of it is worn.
    if (type == 1) magic[skin->group] = skin->show_id;
    else magic.erase(skin->group);
    out.push_back(MagicFrame(*this));
  } else {
    // Only CSHuaShenWearMagicShowId reaches this branch, since the name check above let six names
    // through and five are handled before.
    out.push_back(MagicFrame(*this));
  }
  return out;
}
