// The bag host's set-up, its recorder and its item tables, and the bag controller host's set-up,
// compiled once for every test file that uses either host (see bag_host.h and bag_ctrl_host.h).
#include "bag_host.h"

#include <tuple>

#include "bag_ctrl_host.h"
#include "config/core/config_global.h"
#include "config/server/bag_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "game/bag/bag_views.h"

// Builds and tears down the environment the bag tests share: a view manager, a role, small item
// tables and the model or controller under test. Much of it is global, with config tables behind
// shared pointers and the manager behind ViewManager::Instance, so the order of construction
// matters and the destructors undo it. A recorder registers itself with the manager when made and
// unregisters when destroyed, so it has to be created after the manager and destroyed before it.
// Tests extend the tables by changing a copy and installing it again.
FlushRecorder::FlushRecorder(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
FlushRecorder::~FlushRecorder() { ViewManager::Instance->UnRegisterView(name_, this); }
void FlushRecorder::Flush(int, const std::string& key, const ViewValue& value) {
  // Both lists grow together, so one index finds a key and its value.
  keys.push_back(key);
  values.push_back(value);
}
ViewValue FlushRecorder::Last(const std::string& key) const {
  // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
  // stops without wrapping. With keys a, b, a the search for a returns values[2]; with no flush at
  // all the loop is skipped.
  for (size_t i = keys.size(); i-- > 0;)
    if (keys[i] == key) return values[i];
  return ViewValue();
}

ItemConfigRecord Row(int id, int type, const char* name, int quality) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = name;
  r.showQuality = quality;
  // Gives each row made here an icon; a test that wants an item without one sets the field to 0
  // afterwards.
  r.icon = id;
  return r;
}

ItemRecord Rec(int item_id, int64_t num, int is_bind, int64_t series, std::optional<int> index) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.is_bind = is_bind;
  r.series = series;
  r.index = index;
  return r;
}

BagHost::BagHost() {
  views_ = std::make_unique<ViewManager>();
  role_ = std::make_unique<RoleData>();
  role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kBagCells);
  role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  rune_view_ = std::make_unique<FlushRecorder>(ViewName::RuneView);
  // The tables are installed before the item model is made, so they are in place for its whole
  // life.
  InstallTables(Fixture());
  items_ = std::make_unique<ItemData>();
}

BagHost::~BagHost() {
  // The model goes first and the manager after the recorder. The tables are cleared last, so the
  // next test does not inherit them.
  items_.reset();
  rune_view_.reset();
  role_.reset();
  views_.reset();
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
}

BagHost::Tables BagHost::Fixture() {
  Tables t;
  // std::move only casts here; the record is moved in the assignment, after its id has been read
  // as the key. A second row with the same id would replace the first.
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = std::move(r); };
  add(Row(1, ItemType::itUndefinedType, "甲"));
  add(Row(2, ItemType::itUndefinedType, "乙"));
  add(Row(30, ItemType::itDailyUse, "金币袋", 1));
  add(Row(33, ItemType::itExpBox, "经验珠", 2));
  add(Row(34, ItemType::itDailyUse, "回城石"));
  add(Row(561, ItemType::itMedicaments, "回血药剂", 1));
  add(Row(630, ItemType::itFunctionItem, "改名卡", 3));
  add(Row(700, ItemType::itItemDiamond, "攻击宝石", 2));
  add(Row(1001, ItemType::itMedicaments, "金创药", 1));   // it has a description and a source line
  add(Row(2001, ItemType::itFunctionItem, "职业礼盒", 4));  // its description differs by profession
  add(Row(2005, ItemType::itFourInages, "四象"));
  // Makes small runes 801 to 803 and big runes 811 to 813, with the level as their quality.
  for (int lv = 1; lv <= 3; ++lv) {
    ItemConfigRecord little = Row(800 + lv, ItemType::itLittleElementRune, "小符文", lv);
    little.nGodDemonType = 1;  // series 2
    add(little);
    ItemConfigRecord big = Row(810 + lv, ItemType::itBigElementRune, "大符文", lv);
    big.nGodDemonType = 2;  // series 3
    add(big);
  }
  // A small rune with the type of the big ones, so the type alone does not tell small from big.
  ItemConfigRecord little3 = Row(851, ItemType::itLittleElementRune, "小符文", 1);
  little3.nGodDemonType = 2;
  add(little3);
  // plain equipment: weapon (position 1) and ring (position 6) of the base set
  for (auto [id, pos, atk] : {std::tuple{11011, 1, 10}, {11012, 1, 30}, {11061, 6, 5}}) {
    ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "装备", 2);
    e.nGodDemonType = pos;
    e.grade = 10;
    // The second value is twice the first: 11012 gets 30 and 60, which makes it stronger than
    // 11011 with 10 and 20, in the same position.
    e.staitcAttrs = {{9, atk}, {11, atk * 2}};
    add(e);
  }
  add(Row(65507, ItemType::itVirtualItem, "金币", 4));
  add(Row(65508, ItemType::itVirtualItem, "元宝", 4));
  t.items2 = {Row(100001, ItemType::itFunctionItem, "表二首行"), Row(100002, ItemType::itFunctionItem, "表二次行")};
  t.items3 = {Row(200001, ItemType::itFunctionItem, "表三首行")};
  // Award kinds 4 and 10 lead to the two virtual items added above.
  t.awards = {{4, 65507}, {10, 65508}};
  return t;
}

// Copies all four tables, so they have to be installed already; changes to the copy take effect
// only through InstallTables.
BagHost::Tables BagHost::Current() { return Tables{*StdItems, *StdItems2, *StdItems3, *tagAwardItemIdDef}; }

void BagHost::InstallTables(Tables t) {
  StdItems = std::make_shared<const ItemRowTable>(std::move(t.items));
  StdItems2 = std::make_shared<const ItemRowList>(std::move(t.items2));
  StdItems3 = std::make_shared<const ItemRowList>(std::move(t.items3));
  tagAwardItemIdDef = std::make_shared<const AwardItemTable>(std::move(t.awards));
}

std::vector<int> BagHost::Ids(const std::vector<ItemPtr>& list) {
  std::vector<int> out;
  for (const ItemPtr& p : list) out.push_back(p->item_id);
  return out;
}

std::vector<int> BagHost::GridIds() const {
  std::vector<int> out;
  // Only occupied cells are listed, so a position in the result is not a cell number.
  for (const auto& [cell, p] : items_->GetBagItemDataList()) out.push_back(p->item_id);
  return out;
}

BagCtrlTest::BagCtrlTest() {
  ConnectSink();
  views_ = std::make_unique<ViewManager>();
  role_ = std::make_unique<RoleData>();
  role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  BagHost::InstallTables(BagHost::Fixture());
  BagConfigTable bag;
  // Three pages of 1 x 2 cells make 6 in all, few enough for a test to fill.
  bag.nDepotPages = 3;
  bag.nDepotRow = 1;
  bag.nDepotCol = 2;
  bag.nDepotCoinMax = 1000;
  bag.nDepotYbMax = 500;
  BagConfig = std::make_shared<const BagConfigTable>(bag);
  EquipRecycleSetTable set;
  RecycleAreaRow area;
  area.page = 1;
  area.area = 1;
  area.itemTypeList = std::vector<int32_t>{ItemType::itBaseEquip};
  set.SettingAreaCfg = {area};
  // The equipment of the fixture has grade 10, the upper end of the first box.
  set.SettingListCfg = {RecycleBoxRow{10101, "1-10", {1, 10}, 0, {}}, RecycleBoxRow{10102, "11-20", {11, 20}, 0, {}}};
  EquipRecycleSetConfig = std::make_shared<const EquipRecycleSetTable>(set);
  EquipRecycleTable rec;
  rec.maxRecycleCount = 999;
  // The family name ties the list, the grade table and the item type together, so it must be
  // spelled the same in all three places.
  rec.RecycleList = {RecycleListRow{{ItemType::itBaseEquip}, "NorEquipGradeList"}};
  rec.grade_lists["NorEquipGradeList"][10] = RecycleGradeRow{10, 4, 500, 0};
  rec.family_of_type[ItemType::itBaseEquip] = "NorEquipGradeList";
  EquipRecycleConfig = std::make_shared<const EquipRecycleTable>(rec);
  ctrl_ = std::make_unique<BagCtrl>();
  // Registered last and removed first, while the manager still exists.
  bag_view_ = std::make_unique<FlushRecorder>(ViewName::Bag);
}

BagCtrlTest::~BagCtrlTest() {
  bag_view_.reset();
  ctrl_.reset();
  role_.reset();
  views_.reset();
  BagConfig.reset();
  EquipRecycleSetConfig.reset();
  EquipRecycleConfig.reset();
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
}
