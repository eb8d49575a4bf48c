// The ghost equipment's controller and model on the headless host: the shipped item, text and
// server tables, small ghost, wash, beast-soul and blood-vessel tables of our own in place of the
// shipped ones, the bag and worn models set as the server's lists set them, recording windows
// under the names the controller flushes, and the message sink for the server's messages and the
// requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/recording_view.h"
#include "config/server/blood_boss_tables.h"
#include "config/server/ghost_equip_tables.h"
#include "game/circles/circles_data.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "protocol/ghost_equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "support/growth_host.h"
#include "support/sent_fields.h"

namespace {

// Shipped ghost pieces: 6000 + 100 g + 10 p + q (group g, position p from 0 = weapon, quality q).
constexpr int Piece(int group, int pos, int quality) { return 6000 + 100 * group + 10 * pos + quality; }
constexpr int kNoConds = 2449;  // a ghost weapon of group 1 whose config has no conditions
constexpr int kStone = 5220;
constexpr int kInfuse1 = 6401, kInfuse2 = 6402, kInfuse3 = 6403;
constexpr int kVesselCost = 7465;  // vessels' material in the table below
constexpr double kDay = 86400;

ConsumeEntry Item(int id, int count) {
  ConsumeEntry e;
  e.id = id;
  e.count = count;
  return e;
}

// Eight groups of three levels (experience 100, 200, 300; life 10 a level).
std::shared_ptr<const GodDemonTable> Levels() {
  GodDemonTable t;
  for (int g = 1; g <= 8; ++g) {
    GodDemonBasicRow row;
    row.upgradeConsumes = {100, 200, 300};
    for (int lv = 1; lv <= 3; ++lv) row.BasicAttr.push_back({AttrEntry{5, 10 * lv, {}}});
    t.godDemonBasicInfo.push_back(row);
  }
  return std::make_shared<const GodDemonTable>(std::move(t));
}

// Kind k: a wash costs 1 of its stone, an infuse 3; prefix 1, position 1 ranges type 5 over 10 .. 90.
std::shared_ptr<const GodDemonWashTable> Wash() {
  GodDemonWashTable t;
  for (int id : {kInfuse1, kInfuse2, kInfuse3}) t.washCfg.push_back({{Item(id, 1)}, {Item(id, 3)}});
  t.prefixLib = {{{GodDemonPrefixRow{5, 10, 90}}}};
  return std::make_shared<const GodDemonWashTable>(std::move(t));
}

// Seven souls of two levels costing 2 stones; soul 3 after soul 2 reaches level 2. Recycling:
// levels 1, 2 and 8 of the weapon kind.
std::shared_ptr<const MonsterSoulSysTable> Souls() {
  MonsterSoulSysTable t;
  for (int soul = 1; soul <= 7; ++soul) {
    MonsterSoulUpgradeRow row;
    if (soul == 3) {
      row.needMonType = 2;
      row.needMonLevel = 2;
    }
    for (int lv = 1; lv <= 2; ++lv) row.levelAttrs.push_back({{AttrEntry{5, 100 * lv, {}}}, {Item(kStone, 2)}});
    t.UpgradeList.push_back(row);
  }
  for (int level : {1, 2, 8}) t.MonSoulEquipRe[level][68] = MonsterSoulRecycleRow{{Item(0, 1000 * level)}, 10 * level};
  t.ItemMarket = {{1, {Item(kStone, 1)}, 10, 3}, {2, {Item(kStone, 2)}, 20, 0}};
  t.MonsterSoulMap = {{1, {0}}, {2, {3}}};
  return std::make_shared<const MonsterSoulSysTable>(std::move(t));
}

// Three vessels: role level 100, level 120, stage of circle 7; four levels costing 2 of the
// material; open from day 3.
std::shared_ptr<const BloodVesselTable> Vessels() {
  BloodVesselTable t;
  t.openLv = 100;
  t.nOpenDay = 3;
  t.NeedLevelList = {{1, 100}, {1, 120}, {3, 7}};
  for (int v = 1; v <= 3; ++v) {
    std::vector<CostRow> rows(4);
    for (CostRow& r : rows) r.consume = {Item(kVesselCost, 2)};
    t.BloodVesselConsumes.push_back(rows);
    t.BloodVesselAttrCfg.push_back({{AttrEntry{5, 100, {}}}, {AttrEntry{5, 200, {}}}});
  }
  t.bloodEffectIDList = {234, 235, 236};
  t.bloodEquipItemList = {7471, 7472};
  t.BloodVesselSuitAttrCfg = {{AttrEntry{5, 1, {}}}, {AttrEntry{5, 2, {}}}};
  t.BloodVesselMap = {{1, {0}}, {2, {3}}};
  return std::make_shared<const BloodVesselTable>(std::move(t));
}

struct Bagged {
  int item_id = 0;
  int quality = 0;
};

class GhostHost : public GrowthHost {
 protected:
  GhostHost() {
    godDemonConfig = Levels();
    godDemonWashConfig = Wash();
    MonsterSoulSysConfig = Souls();
    BloodVesselConfig = Vessels();
    reminds_ = std::make_unique<RemindManager>();
    other_ = std::make_unique<OtherData>();
    circles_ = std::make_unique<CirclesData>();
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
      CanShowResult r;
      r.allowed = !(gate_closed_ && view == ViewName::GhostEquipment && tab == TabIndex::ghost_equipment_one);
      return r;
    });
    SetOpenDay(7);
    Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}});
    ctrl_ = std::make_unique<GhostEquipmentCtrl>();
    main_ = std::make_unique<RecordingView>(ViewName::GhostEquipment, flushes_);
    recovery_ = std::make_unique<RecordingView>(ViewName::GhostEquipRecoveryView, flushes_);
    exchange_ = std::make_unique<RecordingView>(ViewName::GhostEquipmentExChange, flushes_);
  }
  ~GhostHost() override {
    main_.reset();
    recovery_.reset();
    exchange_.reset();
    ctrl_.reset();
    circles_.reset();
    other_.reset();
    reminds_.reset();
    godDemonConfig.reset();
    godDemonWashConfig.reset();
    MonsterSoulSysConfig.reset();
    BloodVesselConfig.reset();
  }
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->SetOpenServerTime(now - (day - 1) * kDay - 10);
  }
  GhostEquipmentData& data() { return *ctrl_->data; }
  // The bag's whole list, one record each (series 900 + position), delivered.
  void SetBag(const std::vector<Bagged>& pieces, const std::vector<std::pair<int, int>>& stacks = {}) {
    std::vector<ItemRecord> list;
    for (const Bagged& p : pieces) {
      ItemRecord r = Record(p.item_id, 900 + static_cast<int64_t>(list.size()));
      r.quality = p.quality;
      list.push_back(r);
    }
    for (auto [id, n] : stacks) {
      ItemRecord r = Record(id, 900 + static_cast<int64_t>(list.size()));
      r.num = n;
      list.push_back(r);
    }
    items().SetDataList(list);
    Step(0);
  }
  // Worn pieces: position -> (item, quality, smith_1).
  void SetWorn(const std::map<int, std::tuple<int, int, int64_t>>& worn) {
    std::map<int, ItemRecord> list;
    for (const auto& [pos, w] : worn) {
      ItemRecord r = Record(std::get<0>(w), WornSeries(pos));
      r.quality = std::get<1>(w);
      r.smith_1 = std::get<2>(w);
      list[pos] = r;
    }
    equip().SetDataList(std::move(list));
  }
  // Item ids of records, in order.
  static std::vector<int> Ids(const std::vector<ItemPtr>& list) {
    std::vector<int> out;
    for (const ItemPtr& r : list) out.push_back(r->item_id);
    return out;
  }
  static std::map<int, int> Ids(const GhostEquipmentData::BetterMap& map) {
    std::map<int, int> out;
    for (const auto& [pos, r] : map) out[pos] = r->item_id;
    return out;
  }
  int Flushes(const std::string& view, int tab, const std::string& key) const {
    return static_cast<int>(std::count(flushes_.begin(), flushes_.end(), FlushEntry{view, tab, key}));
  }
  void Inject(const SCGhostEquipBaseInfo& m) {
    sink().Inject(m);
    Step(0);
  }
  void Inject(const SCBeastSoulBaseInfo& m) {
    sink().Inject(m);
    Step(0);
  }
  void Inject(const SCGhostEquipBloodInfo& m) {
    sink().Inject(m);
    Step(0);
  }
  void Inject(const SCBeastSoulExchangeInfo& m) {
    sink().Inject(m);
    Step(0);
  }

  bool gate_closed_ = false;
  std::vector<FlushEntry> flushes_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<CirclesData> circles_;
  std::unique_ptr<GhostEquipmentCtrl> ctrl_;
  std::unique_ptr<RecordingView> main_, recovery_, exchange_;
};

const int W1 = GhostEquipmentData::WornPos(1, 1);  // group 1's weapon
const int H1 = GhostEquipmentData::WornPos(1, 3);  // group 1's helmet

TEST_F(GhostHost, SlotGroupsFollowTheBagChanges) {
  SetBag({{Piece(2, 0, 1), 1}, {Piece(2, 2, 3), 3}, {Piece(1, 0, 3), 3}, {Piece(1, 0, 1), 1}, {Piece(1, 0, 5), 5}});
  // Group 2's pieces in cell order, the order a regroup of another group leaves them in: the
  // bag's sort puts the lower quality first.
  std::vector<int> group2_cells;
  for (const auto& [cell, r] : items().GetBagItemDataList())
    if (GhostEquipmentData::GroupOfItem(r->item_id) == 2) group2_cells.push_back(r->item_id);
  ASSERT_EQ(group2_cells, (std::vector<int>{Piece(2, 0, 1), Piece(2, 2, 3)}));
  struct Change {
    const char* name;
    std::function<void()> change;
    std::vector<int> group1, group2;
    std::vector<int> group1_qualities;
    int bag_flushes;  // "equip_and_bag" flushes of the slot-group tab so far
  };
  const std::vector<Change> steps = {
      {"LIST: every group sorted by quality", [] {}, {Piece(1, 0, 5), Piece(1, 0, 3), Piece(1, 0, 1)},
       {Piece(2, 2, 3), Piece(2, 0, 1)}, {5, 3, 1}, 1},
      {"ADD: only the added piece's group sorted, the others in stored order",
       [&] {
         ItemRecord r = Record(Piece(1, 0, 4), 990);
         r.quality = 4;
         items().AddOneItem(r);
         Step(0);
       },
       {Piece(1, 0, 5), Piece(1, 0, 4), Piece(1, 0, 3), Piece(1, 0, 1)},
       {Piece(2, 0, 1), Piece(2, 2, 3)}, {5, 4, 3, 1}, 2},
      {"DEL of an index not stored: nothing", [&] { data().DeleteOne(77), data().DeleteOne(std::nullopt); },
       {Piece(1, 0, 5), Piece(1, 0, 4), Piece(1, 0, 3), Piece(1, 0, 1)},
       {Piece(2, 0, 1), Piece(2, 2, 3)}, {5, 4, 3, 1}, 2},
      {"CHANGE: the fresh record read, membership and order kept",
       [&] {
         ItemRecord r = Record(Piece(1, 0, 1), 903);
         r.quality = 6;
         items().BagItemInfoChange(r);
         Step(0);
       },
       {Piece(1, 0, 5), Piece(1, 0, 4), Piece(1, 0, 3), Piece(1, 0, 1)},
       {Piece(2, 0, 1), Piece(2, 2, 3)}, {5, 4, 3, 6}, 3},
      {"DEL: the group regrouped and sorted again",
       [&] {
         items().DeleteOneItem(904);
         Step(0);
       },
       {Piece(1, 0, 1), Piece(1, 0, 4), Piece(1, 0, 3)}, {Piece(2, 0, 1), Piece(2, 2, 3)}, {6, 4, 3}, 4},
  };
  for (const Change& s : steps) {
    s.change();
    EXPECT_EQ(Ids(data().GetGroupBag(1)), s.group1) << s.name;
    EXPECT_EQ(Ids(data().GetGroupBag(2)), s.group2) << s.name;
    std::vector<int> qualities;
    for (const ItemPtr& r : data().GetGroupBag(1)) qualities.push_back(r->quality);
    EXPECT_EQ(qualities, s.group1_qualities) << s.name;
    EXPECT_EQ(Flushes(ViewName::GhostEquipment, TabIndex::ghost_equipment_one, "equip_and_bag"), s.bag_flushes) << s.name;
    EXPECT_EQ(Flushes(ViewName::GhostEquipRecoveryView, 0, "all"), s.bag_flushes) << s.name;
  }
  // The bag window's list: ghost pieces and the further items, in bag order.
  SetBag({{Piece(1, 0, 1), 1}}, {{5316, 2}, {kStone, 3}});
  EXPECT_EQ(Ids(data().GetGhostEquipList()).size(), 2u);
}

TEST_F(GhostHost, BetterAndRecoverablePieces) {
  struct Case {
    const char* name;
    int level;
    std::map<int, std::tuple<int, int, int64_t>> worn;
    std::vector<Bagged> bag;
    std::map<int, int> better;      // worn position -> item
    std::vector<int> recoverable;   // items
  };
  const std::vector<Case> cases = {
      {"two of equal quality for an empty position: one better, one recoverable", 100, {},
       {{Piece(1, 0, 3), 3}, {Piece(1, 0, 3), 3}}, {{W1, Piece(1, 0, 3)}}, {Piece(1, 0, 3)}},
      {"the best of a position better, the rest recoverable, another position its own", 100, {},
       {{Piece(1, 0, 2), 2}, {Piece(1, 0, 4), 4}, {Piece(1, 2, 1), 1}},
       {{W1, Piece(1, 0, 4)}, {H1, Piece(1, 2, 1)}}, {Piece(1, 0, 2)}},
      {"the quality worn: recoverable, no candidate", 100, {{W1, {Piece(1, 0, 3), 3, 0}}},
       {{Piece(1, 0, 3), 3}}, {}, {Piece(1, 0, 3)}},
      {"a lower quality worn: the candidate better", 100, {{W1, {Piece(1, 0, 1), 1, 0}}},
       {{Piece(1, 0, 3), 3}}, {{W1, Piece(1, 0, 3)}}, {}},
      {"conditions not met: neither", 50, {}, {{Piece(1, 0, 3), 3}}, {}, {}},
      {"a config without conditions: neither", 100, {}, {{kNoConds, 3}}, {}, {}},
  };
  for (const Case& c : cases) {
    Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, c.level}}});
    SetWorn(c.worn);
    SetBag(c.bag);
    GhostEquipmentData::UnUse u = data().DeleteUnUseEquip(1);
    EXPECT_EQ(Ids(data().GetAllRemindBetterEquip().count(1) ? data().GetAllRemindBetterEquip().at(1)
                                                           : GhostEquipmentData::BetterMap{}),
              c.better)
        << c.name;
    std::vector<int> recovered;
    for (const DecomposeRecord& r : u.list) {
      recovered.push_back(r.item_id);
      EXPECT_EQ(r.dec_type, 3) << c.name;
    }
    EXPECT_EQ(recovered, c.recoverable) << c.name;
  }
  // The copies carry the decompose kind; the bag's records stay as the bag made them.
  Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}});
  SetWorn({});
  SetBag({{Piece(1, 0, 3), 3}, {Piece(1, 0, 3), 3}});
  const ItemRecord before = *items().GetBagItemDataList().begin()->second;
  ASSERT_EQ(data().DeleteUnUseEquip(1).list.size(), 1u);
  const ItemRecord& after = *items().GetBagItemDataList().begin()->second;
  EXPECT_EQ(after.series, before.series);
  EXPECT_EQ(after.quality, before.quality);
}

TEST_F(GhostHost, StoredMapsRecoverableQualitiesAndGhostLevels) {
  SetBag({{Piece(1, 0, 3), 3}});
  EXPECT_EQ(Ids(data().GetGhostBetterEquip(1)), (std::map<int, int>{{W1, Piece(1, 0, 3)}}));
  // A worn piece of that quality arrives: the stored map stays until something recounts.
  SetWorn({{W1, {Piece(1, 0, 3), 3, 0}}});
  EXPECT_EQ(data().GetAllRemindBetterEquip().count(1), 1u);
  EXPECT_EQ(data().GetRemidnNum(1), 0);
  EXPECT_TRUE(data().GetAllRemindBetterEquip().empty());

  // Quality 6 lies past the five quality names and is left out of the recovery list.
  SetWorn({{W1, {Piece(1, 0, 5), 6, 0}}, {H1, {Piece(1, 2, 5), 5, 0}}});
  SetBag({{Piece(1, 0, 5), 6}, {Piece(1, 2, 2), 2}});
  std::map<int, GhostEquipmentData::RecoverList> all = data().DeleteAllUnUseEquip();
  EXPECT_EQ(all.count(6), 0u);
  ASSERT_EQ(all.count(2), 1u);
  EXPECT_EQ(all.at(2).front().item_id, Piece(1, 2, 2));

  // Ghost levels: level 0 (the next level's types at 0), a middle level, the top; a group never
  // received keeps the default record; a ninth entry is left unread.
  SCGhostEquipBaseInfo info;
  info.ghost_info = {{50, 0}, {150, 1}, {0, 3}};
  info.ghost_info.resize(9, MsgGhostLevel{7, 1});
  info.ghost_info[3] = {};
  Inject(info);
  const auto& g1 = data().GetGhostInfo(1);
  EXPECT_EQ(g1.nNextExp, 100);
  ASSERT_EQ(g1.tCurAttr.size(), 1u);
  EXPECT_EQ(g1.tCurAttr[0].type, 5);
  EXPECT_EQ(g1.tCurAttr[0].value, 0);
  EXPECT_EQ(data().GetGhostInfo(2).nNextExp, 200);
  EXPECT_EQ(data().GetGhostInfo(2).tCurAttr[0].value, 10);
  EXPECT_EQ(data().GetGhostInfo(2).tNextAttr[0].value, 20);
  EXPECT_EQ(data().GetGhostInfo(3).nNextExp, 0);
  EXPECT_TRUE(data().GetGhostInfo(3).tNextAttr.empty());
  EXPECT_EQ(data().GetGhostInfo(9).nExp, 0);
  EXPECT_EQ(Flushes(ViewName::GhostEquipment, TabIndex::ghost_equipment_one, "equip_and_bag") > 0, true);
  // The worn group's total: the configs' attributes summed.
  EXPECT_FALSE(data().GetGhostEquipTotalAttr(1).empty());
  EXPECT_TRUE(data().GetGhostEquipTotalAttr(2).empty());
}

TEST_F(GhostHost, TheElevenReminders) {
  struct Case {
    const char* name;
    std::function<void()> state;
    const char* remind;
    int count;
  };
  SCGhostEquipBaseInfo levels;
  levels.ghost_info = {{100, 0}};
  auto souls = [this](int open, std::vector<int32_t> lv) {
    SCBeastSoulBaseInfo m;
    m.isOpen = open;
    m.seven_love_lv_list = std::move(lv);
    Inject(m);
  };
  auto vessels = [this](std::vector<int32_t> lv) {
    SCGhostEquipBloodInfo m;
    m.tLevelList = std::move(lv);
    Inject(m);
  };
  const std::vector<Case> cases = {
      {"two better positions and a raisable level",
       [&] {
         SetBag({{Piece(1, 0, 3), 3}, {Piece(1, 2, 3), 3}});
         Inject(levels);
       },
       RemindName::GhostEquip1, 102},
      {"a group with neither", [] {}, RemindName::GhostEquip2, 0},
      {"soul 3's prerequisite unmet: the other six count",
       [&] {
         SetBag({}, {{kStone, 10}});
         souls(1, {0, 1, 0, 0, 0, 0, 0});
       },
       RemindName::GhostEquipBeastSoul, 6},
      {"soul 2 at its top, soul 3's prerequisite met", [&] { souls(1, {0, 2, 0, 0, 0, 0, 0}); },
       RemindName::GhostEquipBeastSoul, 6},
      {"a list shorter than seven: the missing souls at 0", [&] { souls(1, {2, 2}); }, RemindName::GhostEquipBeastSoul, 5},
      {"the system closed", [&] { souls(0, {0, 1, 0, 0, 0, 0, 0}); }, RemindName::GhostEquipBeastSoul, 0},
      {"a piece never infused, the infuse cost held exactly",
       [&] {
         SetWorn({{W1, {Piece(1, 0, 1), 1, 0}}});
         SetBag({}, {{kInfuse2, 3}});
       },
       RemindName::GhostEquipWash, 1},
      {"one short of the infuse cost (the wash cost held)", [&] { SetBag({}, {{kInfuse2, 2}}); }, RemindName::GhostEquipWash, 0},
      {"every worn piece infused", [&] {
         SetWorn({{W1, {Piece(1, 0, 1), 1, 0x10005}}});
         SetBag({}, {{kInfuse2, 9}});
       }, RemindName::GhostEquipWash, 0},
      {"no vessel info yet", [] {}, RemindName::GhostEquipBlood, 0},
      {"vessel 1 can be activated", [&] { vessels({0, 0, 0}); }, RemindName::GhostEquipBlood, 1},
      {"vessel 1 before the third open day", [&] {
         SetOpenDay(2);
         vessels({0, 0, 0});
       }, RemindName::GhostEquipBlood, 0},
      {"vessel 1 fails its rule", [&] {
         SetOpenDay(7);
         Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 99}}});
         vessels({0, 0, 0});
       }, RemindName::GhostEquipBlood, 0},
      {"a vessel above 0 with its cost held", [&] {
         Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}});
         SetBag({}, {{kVesselCost, 2}});
         vessels({1, 0, 0, 9});
       }, RemindName::GhostEquipBlood, 1},
      {"the same one short", [&] { SetBag({}, {{kVesselCost, 1}}); }, RemindName::GhostEquipBlood, 0},
  };
  for (const Case& c : cases) {
    c.state();
    EXPECT_EQ(reminds_->DoRemind(c.remind), c.count) << c.name;
  }
  // Vessel 2 waits for vessel 1 even when the role meets its own rule.
  Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 130}}});
  vessels({0, 0, 0});
  EXPECT_EQ(data().GetBloodPosRemindNum(2), 0);
  vessels({1, 0, 0});
  EXPECT_EQ(data().GetBloodPosRemindNum(2), 1);
  Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}});
  // Every name counts 0 while the slot-group tab may not be shown.
  SetBag({{Piece(1, 0, 3), 3}}, {{kStone, 10}, {kVesselCost, 5}, {kInfuse1, 9}});
  SetWorn({{H1, {Piece(1, 2, 1), 1, 0}}});
  souls(1, {1, 1, 1, 1, 1, 1, 1});
  int lit = 0;
  for (const char* name : GhostEquipmentCtrl::RemindNames()) lit += reminds_->DoRemind(name) > 0 ? 1 : 0;
  EXPECT_GE(lit, 4);
  gate_closed_ = true;
  for (const char* name : GhostEquipmentCtrl::RemindNames()) EXPECT_EQ(reminds_->DoRemind(name), 0) << name;
  // The HUD group holds the eleven.
  EXPECT_EQ(reminds_->GetRemindGroupMembers(RemindGroupName::GhostEquip).size(), 11u);
}

TEST_F(GhostHost, SideRules) {
  // The level-up effect waits only when an active soul rises; a packed open flag of 2 keeps it.
  SCBeastSoulBaseInfo souls;
  souls.isOpen = 1;
  souls.seven_love_lv_list = {0, 3};
  Inject(souls);
  souls.seven_love_lv_list = {1, 3};
  Inject(souls);
  EXPECT_FALSE(data().IsUpgradeEff());
  souls.seven_love_lv_list = {2, 3};
  Inject(souls);
  EXPECT_TRUE(data().IsUpgradeEff());
  data().SetUpgradeEffFalse();
  souls.isOpen = 2;
  Inject(souls);
  EXPECT_TRUE(data().GetIsOpen());
  EXPECT_EQ(Flushes(ViewName::GhostEquipment, 0, "isOpen"), 4);
  // The selected soul's lookups: level 2 is its top; no level answers nothing. The beast-soul
  // maps: one without a soul, one behind soul 3 (level 0 here), one without a row.
  data().SetBeastSoulSelectItem(1);
  EXPECT_EQ(data().GetBeastSoulConsume(1)->count, 2);
  EXPECT_FALSE(data().IsMaxBeastSoulLv(2));
  EXPECT_TRUE(data().IsMaxBeastSoulLv(3));
  EXPECT_FALSE(data().GetBeastSoulConsume(3));
  EXPECT_FALSE(data().GetBeastSoulConsume(std::nullopt));
  EXPECT_EQ(data().GetBeastSoulAttr(2).front().value, 200);
  EXPECT_TRUE(data().GetBeastSoulAttr(std::nullopt).empty());
  EXPECT_TRUE(data().IsJoinBeastSoulMap(1));
  EXPECT_FALSE(data().IsJoinBeastSoulMap(2));
  EXPECT_FALSE(data().IsJoinBeastSoulMap(5));
  EXPECT_EQ(Flushes(ViewName::GhostEquipment, TabIndex::ghost_equipment_beast_soul, "all"), 4);

  // Wash words and ranges.
  const int64_t word = 17 | (3 << 8) | (int64_t{250} << 16);
  EXPECT_EQ(GhostEquipmentData::GetXiLingAttrByNumberVal(word), (GhostEquipmentData::WashWord{17, 3, 250}));
  EXPECT_EQ(GhostEquipmentData::GetXiLingAttrByNumberVal(0), GhostEquipmentData::WashWord{});
  EXPECT_EQ(GhostEquipmentData::GetGhostEquipXlLingAttrRange(1, 5, 1, 0), (std::pair<int, int>{10, 90}));
  EXPECT_EQ(GhostEquipmentData::GetGhostEquipXlLingAttrRange(2, 5, 1, 0), (std::pair<int, int>{0, 0}));
  EXPECT_FALSE(GhostEquipmentData::GetGhostAttrDesc(5, 1, 40).empty());
  struct Infuse {
    std::vector<std::pair<int, int>> held;
    int kind;
  };
  for (const Infuse& c : std::vector<Infuse>{{{}, 1}, {{{kInfuse2, 3}}, 2}, {{{kInfuse1, 3}, {kInfuse3, 3}}, 1}}) {
    SetBag({}, c.held);
    EXPECT_EQ(GhostEquipmentData::GetSelectZhuLingConsume(), c.kind) << c.held.size();
  }
  EXPECT_EQ(data().GetGhostEquipWashCfg(), (std::set<int>{kInfuse1, kInfuse2, kInfuse3}));

  // Recycling: every level's series for (1, 8), level 1's count and name; a kind without a row
  // left out.
  SetBag({{6510, 0}, {6520, 0}, {6580, 0}, {6511, 0}, {6530, 0}});
  data().InitRecycleData();
  GhostEquipmentData::RecycleType r = data().GetRecycleType(1, 8);
  EXPECT_EQ(r.series_list.size(), 3u);
  EXPECT_EQ(r.nCount, 1);
  EXPECT_EQ(r.sName, "1级兽魂装备(1件)");
  EXPECT_EQ(data().GetRecycleType(2).series_list.size(), 1u);
  EXPECT_EQ(data().GetTotalExpAndPoint(), (std::tuple<int64_t, int64_t, int64_t>{11000, 110, 0}));
  EXPECT_EQ(data().GetRecycleBtnData(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // The exchange info: a row the market does not list is kept and shown by no row.
  SCBeastSoulExchangeInfo ex;
  ex.tBuyInfos = {{1, 2}, {9, 4}};
  ex.nExechangeCount = 55;
  Inject(ex);
  EXPECT_EQ(data().GetShopDataByIndex(1), 2);
  EXPECT_EQ(data().GetShopDataByIndex(2), 0);
  EXPECT_EQ(data().GetShopDataByIndex(9), 4);
  EXPECT_EQ(data().GetBuyExChangeNum(), 55);
  EXPECT_EQ(data().GetShopItem().size(), 2u);
  EXPECT_EQ(Flushes(ViewName::GhostEquipmentExChange, 0, "all"), 1);

  // Suit texts: a row going back to a lower need is skipped; only attribute rows give entries.
  const std::vector<GhostEquipmentData::SuitRow> rows = {{2, 1, 5, 100}, {1, 1, 5, 50}, {3, 1, 5, 7}, {3, 2, 500, 0}};
  std::vector<GhostEquipmentData::SuitTipEntry> tips = GhostEquipmentData::FormatGhostSuitAtt(rows);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].need, 2);
  EXPECT_EQ(tips[1].need, 3);
  ASSERT_EQ(tips[0].label.size(), 1u);
  EXPECT_NE(tips[0].label[0].find("100"), std::string::npos) << tips[0].label[0];
  const std::string texts[] = {
      GhostEquipmentData::GetGhostSuitAtt({1, 1, 0, 0}),   GhostEquipmentData::GetGhostSuitAtt({1, 2, 500, 0}),
      GhostEquipmentData::GetGhostSuitAtt({1, 3, 300, 0}), GhostEquipmentData::GetGhostSuitAtt({1, 4, 800, 0}),
      GhostEquipmentData::GetGhostSuitAtt({1, 5, 0, 0}),   GhostEquipmentData::GetGhostSuitAtt({1, 6, 0, 1000}),
      GhostEquipmentData::GetGhostSuitAtt({1, 7, 0, 200}), GhostEquipmentData::GetGhostSuitAtt({1, 8, 5, 100})};
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(texts[1], "攻击提升5%");
  EXPECT_EQ(texts[2], "防御提升3%");
  EXPECT_EQ(texts[3], "生命上限提升800点");
  EXPECT_EQ(texts[4], "免疫控制");
  EXPECT_EQ(texts[5], "伤害提升10%");  // a skill without config has no name
  EXPECT_EQ(texts[6], "冷却缩短2%");
  EXPECT_NE(texts[7].find("100"), std::string::npos) << texts[7];
  EXPECT_EQ(GhostEquipmentData::GetGhostSuitAtt({1, 9, 0, 0}), "");
}

TEST_F(GhostHost, BloodVessels) {
  // The first message of a run plays nothing; then a level-up and an activation.
  EXPECT_TRUE(data().SetBloodInfo(1, {4, 0, 0}).empty());
  EXPECT_EQ(data().SetBloodInfo(1, {5, 0, 1}), (std::vector<int>{1000, 901}));
  EXPECT_TRUE(data().SetBloodInfo(2, {5, 0, 1, 3}).empty());  // a longer list: stored
  EXPECT_EQ(data().GetBloodLevelByIndex(4), 3);
  EXPECT_EQ(data().GetBloodSuitLevel(), 0);
  EXPECT_TRUE(data().GetIsBloodConsumeItem(kVesselCost));
  EXPECT_FALSE(data().GetIsBloodConsumeItem(kStone));
  EXPECT_EQ(data().GetBloodEffectIDByIndex(2), 235);
  EXPECT_EQ(data().GetBloodEffectIDByIndex(7), 0);
  // The treasure item by level (level 0: the first item), the vessel maps.
  EXPECT_EQ(data().GetMaxTrumpLevel(), 2);
  ASSERT_NE(data().GetTrumpDataByLevel(), nullptr);
  EXPECT_EQ(data().GetTrumpDataByLevel()->id, 7472);
  EXPECT_EQ(data().GetTrumpDataByLevel(0)->id, 7471);
  EXPECT_EQ(data().GetTrumpDataByLevel(5), nullptr);
  EXPECT_TRUE(data().IsJoinBloodMap(1));
  EXPECT_TRUE(data().IsJoinBloodMap(2));  // vessel 3 is at 1
  EXPECT_FALSE(data().IsJoinBloodMap(4));

  // The activation rule by kind: level, then circle stage (circle 7 is stage 3).
  struct Case {
    int vessel;
    int level, circle;
    bool can;
    int need, kind;
  };
  for (const Case& c : std::vector<Case>{{1, 100, 0, true, 100, 1},
                                         {2, 100, 0, false, 120, 1},
                                         {3, 100, 6, false, 3, 3},
                                         {3, 100, 8, true, 3, 3},
                                         {4, 100, 8, false, 0, 0}}) {
    Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, c.level}, {OBJ_ATTR::ACTOR_CIRCLE, c.circle}}});
    GhostEquipmentData::BloodActCmd cmd = data().GetBloodActCmdByIndex(c.vessel);
    EXPECT_EQ(cmd.can, c.can) << c.vessel << " " << c.circle;
    EXPECT_EQ(cmd.need, c.need) << c.vessel;
    EXPECT_EQ(cmd.kind, c.kind) << c.vessel;
  }
  // Costs and attributes by level.
  EXPECT_FALSE(data().GetBloodConsumeData(1, 0).second);
  EXPECT_EQ(data().GetBloodConsumeData(1, 1).first, 4);
  EXPECT_EQ(data().GetBloodConsumeData(1, 1).second->count, 2);
  EXPECT_FALSE(data().GetBloodConsumeData(1, 4).second);
  EXPECT_EQ(data().GetBloodAttrData(1, 0).first, 2);
  EXPECT_FALSE(data().GetBloodAttrData(1, 0).second);
  EXPECT_EQ(data().GetBloodAttrData(1, 3).first, 0);
  ASSERT_EQ(data().GetBloodAttrListByIndex(2).size(), 1u);  // vessel 2 at 0: level 1's at 0
  EXPECT_FALSE(data().GetBloodAttrListByIndex(2)[0].up_str);
  EXPECT_EQ(data().GetBloodAttrListByIndex(1, 2)[0].up_str, 1);
  // The gate's blood-vessel tab follows the table's level.
  Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 99}}});
  EXPECT_FALSE(data().GetIsOpenBlood());
  Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}});
  EXPECT_TRUE(data().GetIsOpenBlood());
  // A level change rebuilds the groups and flushes the blood tab and its gate.
  EXPECT_GE(Flushes(ViewName::GhostEquipment, 0, "isOpenBlood"), 1);
  EXPECT_GE(Flushes(ViewName::GhostEquipment, TabIndex::ghost_equipment_blood, "all"), 1);
}

TEST_F(GhostHost, Requests) {
  GhostEquipmentData::BetterMap better;
  better[W1] = std::make_shared<ItemRecord>(Record(Piece(1, 0, 3), 4242));
  better[H1] = std::make_shared<ItemRecord>(Record(Piece(1, 2, 3), 4343));
  struct Case {
    const char* name;
    std::function<void()> send;
    uint16_t type;
    nlohmann::json fields;
  };
  const std::vector<Case> cases = {
      {"info", [] { GhostEquipmentCtrl::SendReqWearEquipInfo(); }, CSGhostEquipInfo::kMsgType, nlohmann::json()},
      {"level-up", [] { GhostEquipmentCtrl::SendCSGhostEquipUpgrade(3); }, CSGhostEquipUpgrade::kMsgType, {{"n_type", 3}}},
      {"one-key wear", [&] { GhostEquipmentCtrl::SendOneKeyWearEquip(better); }, CSOneKeyWearEquip::kMsgType,
       {{"wear_list", {{{"pos", W1}, {"series", 4242}}, {{"pos", H1}, {"series", 4343}}}}}},
      {"beast soul without arguments", [] { GhostEquipmentCtrl::SendCSBeastSoulUpgrade(); }, CSBeastSoulActReq::kMsgType,
       {{"ntype", 0}, {"index", 0}, {"series", nlohmann::json::array()}}},
      {"beast soul recycle", [] { GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::ExchangePoint, 2, std::vector<int64_t>{7, 8}); },
       CSBeastSoulActReq::kMsgType, {{"ntype", 1}, {"index", 2}, {"series", {7, 8}}}},
      {"wash without a guid", [] { GhostEquipmentCtrl::SendCSGhostEquipWashInfo(1, 2); }, CSGhostEquipWashInfo::kMsgType,
       {{"open_type", 1}, {"wash_type", 2}, {"guid", 0}}},
      {"wash", [] { GhostEquipmentCtrl::SendCSGhostEquipWashInfo(2, 3, int64_t{1} << 40); },
       CSGhostEquipWashInfo::kMsgType, {{"open_type", 2}, {"wash_type", 3}, {"guid", int64_t{1} << 40}}},
      {"blood info", [] { GhostEquipmentCtrl::SendCSGhostEquipBloodReq(GhostEquipmentData::BloodOpType::INFO); },
       CSGhostEquipBloodReq::kMsgType, {{"nType", 1}, {"nIndex", 0}}},
      {"blood upgrade", [] { GhostEquipmentCtrl::SendCSGhostEquipBloodReq(GhostEquipmentData::BloodOpType::UPGRADE, 5); },
       CSGhostEquipBloodReq::kMsgType, {{"nType", 2}, {"nIndex", 5}}},
  };
  for (const Case& c : cases) {
    const size_t before = sink().SentCount(c.type);
    c.send();
    EXPECT_EQ(sink().SentCount(c.type), before + 1) << c.name;
    if (!c.fields.is_null()) EXPECT_EQ(SentLastFields(sink(), c.type), c.fields) << c.name;
  }
  // An empty map sends nothing; the one-key wear of two groups sends one request each.
  sink().ClearSent();
  GhostEquipmentCtrl::SendOneKeyWearEquip({});
  EXPECT_EQ(sink().SentCount(CSOneKeyWearEquip::kMsgType), 0u);
  SetBag({{Piece(1, 0, 3), 3}, {Piece(2, 4, 3), 3}});
  data().GetRemidnNum(1);
  data().GetRemidnNum(2);
  for (const auto& [group, map] : data().GetAllRemindBetterEquip()) GhostEquipmentCtrl::SendOneKeyWearEquip(map);
  EXPECT_EQ(sink().SentCount(CSOneKeyWearEquip::kMsgType), 2u);
  // The main role's information asks for the ghost levels.
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Step(0);
  EXPECT_EQ(sink().SentCount(CSGhostEquipInfo::kMsgType), 1u);
}

}  // namespace
