// The gem host's set-up, tables and row helpers, compiled once for every test file that uses them
// (see gem_host.h).
#include "gem_host.h"

namespace gem_host {

// The gem's single attribute, of value 10, carries its kind. An absent `conds` overwrites whatever
// the row helper set, leaving the gem without conditions.
ItemConfigRecord Gem(int id, int attr_type, std::optional<std::vector<ItemUseCond>> conds) {
  ItemConfigRecord r = Row(id, ItemType::itItemDiamond, "宝石", 2);
  r.staitcAttrs = {{attr_type, 10}};
  r.conds = std::move(conds);
  return r;
}

MsgWraithstonPos Pos(int location, std::vector<int32_t> smith, int total_level) {
  MsgWraithstonPos p;
  p.location = location;
  p.smith = std::move(smith);
  p.total_level = total_level;
  return p;
}

// Expands a sparse map into a full list, one entry per location in ascending order. Locations
// missing from the map get eight zero slots, and keys outside the range are dropped. The map key
// decides the place; the record's own location is not compared with it.
std::vector<MsgWraithstonPos> Positions(std::map<int, MsgWraithstonPos> records) {
  std::vector<MsgWraithstonPos> out;
  for (int location = 0; location < WraithstoneData::PositionCount; ++location) {
    auto it = records.find(location);
    out.push_back(it != records.end() ? it->second : Pos(location, std::vector<int32_t>(8, 0)));
  }
  return out;
}

// Adds the gem rows to the bag host's current tables, swaps in small diamond tables, then connects
// and builds the model before the controller.
GemHost::GemHost() {
  BagHost::Tables t = BagHost::Current();
  // This list and the worn weapon's below differ only in level, 60 against 50; both ask for circle
  // 2.
  const std::vector<ItemUseCond> def3_conds{{UseCondition::ucLevel, 60}, {UseCondition::ucMinCircle, 2}};
  for (const ItemConfigRecord& g :
       {Gem(kDef1, GemAttrType::STONE_FANGYU), Gem(kDef2, GemAttrType::STONE_FANGYU),
        Gem(kDef3, GemAttrType::STONE_FANGYU, def3_conds), Gem(kDefTop, GemAttrType::STONE_FANGYU),
        Gem(kMo1, GemAttrType::STONE_MONENG), Gem(kMo2, GemAttrType::STONE_MONENG), Gem(kNoKind, 11)})
    t.items[g.id] = g;
  ItemConfigRecord worn = Row(kWorn, ItemType::itBaseEquip, "武器", 2);
  worn.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 50}, {UseCondition::ucMinCircle, 2}};
  t.items[kWorn] = worn;
  t.items[kPlainWorn] = Row(kPlainWorn, ItemType::itBaseEquip, "木剑", 1);
  t.items[kIron] = Row(kIron, ItemType::itFunctionItem, "黑铁矿", 1);
  BagHost::InstallTables(std::move(t));
  // Assignment alone would build the new ItemData while the old one still lived; the reset keeps
  // the two from overlapping.
  items_.reset();
  items_ = std::make_unique<ItemData>();

  // Must come before the three globals are replaced, as the destructor puts these values back by
  // their position in the tuple.
  saved_ = {DiamondConfig, DaimondList, DiamondUpgradeCfg};
  auto list = std::make_shared<KeyedRows<int32_t, DaimondRow>>();
  // The attribute value is 20 times the level: kDef3 at level 3 gets 60, kDefTop at level 10 gets
  // 200. kNoKind is an item but has no row here.
  for (auto [id, level] : std::initializer_list<std::pair<int, int>>{{kDef1, 1}, {kDef2, 2}, {kDef3, 3}, {kDefTop, 10}, {kMo1, 1}, {kMo2, 2}})
    (*list)[id] = DaimondRow{level, {{GemAttrType::STONE_FANGYU, 20 * level}}};
  DaimondList = list;
  // kDef3 and kMo2 get no upgrade row, although neither is the top gem.
  auto up = std::make_shared<KeyedRows<int32_t, DiamondUpgradeRow>>();
  (*up)[kDef1] = DiamondUpgradeRow{{{kDef1, 2, 20}}, true};
  (*up)[kDef2] = DiamondUpgradeRow{{{kDef2, 2, 20}, {kIron, 5, 20}}, true};
  (*up)[kMo1] = DiamondUpgradeRow{{{kMo1, 2, 30}}, false};
  (*up)[kDefTop] = DiamondUpgradeRow{{{kIron, 1, 1}}, true};  // the top rule wins over a row
  DiamondUpgradeCfg = up;
  auto cfg = std::make_shared<DiamondTable>();
  // `p` counts from 1, so the 10 lands at index 1 and the other ten entries hold 0.
  for (int p = 1; p <= 11; ++p) cfg->openHoleConds.push_back({p == 2 ? 10 : 0});
  cfg->openShenWeiStone = 20;
  cfg->openMoNengStone = 30;
  // Sizes the list before index 0 is written; the other ten entries stay empty.
  cfg->NewderiveConfig.assign(11, {});
  cfg->NewderiveConfig[0] = {{3, 200}, {5, 400}, {10, 1000}};
  cfg->deriveConfig = {{1, 2}, {3, 3}};
  DiamondConfig = cfg;

  net_.Connect();
  Step(0);
  model_ = std::make_unique<EquipmentData>();
  ctrl_ = std::make_unique<EquipmentCtrl>();
}
// Tears down in the reverse order of building, and restores the tables only once the objects
// working on them are gone.
GemHost::~GemHost() {
  gems_.reset();
  ctrl_.reset();
  model_.reset();
  DiamondConfig = std::get<0>(saved_);
  DaimondList = std::get<1>(saved_);
  DiamondUpgradeCfg = std::get<2>(saved_);
}

void GemHost::List(std::map<int, MsgWraithstonPos> records) {
  SCGetWraithstonList msg;
  msg.wraithston_list = Positions(std::move(records));
  Deliver(msg);
}
// Series count up from 601 and the last argument is the stack's index, so two stacks get 601 and
// 602 at 0 and 1. Repeated ids stay separate stacks, and the numbering restarts with each call.
void GemHost::Bag(std::vector<std::pair<int, int64_t>> stacks) {
  std::vector<ItemRecord> list;
  int64_t series = 600;
  for (auto [id, num] : stacks) list.push_back(Rec(id, num, 0, ++series, static_cast<int>(list.size())));
  items().SetDataList(list);
  Step(0);
}

}  // namespace gem_host
