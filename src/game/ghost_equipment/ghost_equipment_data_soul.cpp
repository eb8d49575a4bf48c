// The beast souls, the exchange shop and the recycling of beast-soul equipment.
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/ghost_equipment/ghost_equipment_data.h"

// Stores the open state and the soul levels of a server message. An is_open other than 0 or 1
// leaves the open state as it was.
void GhostEquipmentData::SetBeastSoulInfo(int is_open, const std::vector<int32_t>& levels) {
  if (is_open == 0) is_open_ = false;
  if (is_open == 1) is_open_ = true;
  // The effect waits when a soul already active rises; a first activation plays none.
  is_upgrade_eff_ = false;
  // Runs before the new levels are stored, since it needs the old ones. {0, 2} to {1, 2} leaves
  // the flag false, {0, 2} to {1, 3} sets it through the second soul.
  for (size_t k = 0; k < levels.size() && k < beast_soul_lv_list_.size(); ++k)
    if (beast_soul_lv_list_[k] != 0 && levels[k] != 0 && levels[k] > beast_soul_lv_list_[k]) is_upgrade_eff_ = true;
  beast_soul_lv_list_ = levels;
}

int GhostEquipmentData::GetBeastSoulLv(int soul) const {
  const int32_t* lv = Nth(beast_soul_lv_list_, soul);
  return lv ? *lv : 0;
}

const MonsterSoulUpgradeRow* GhostEquipmentData::GetBeastSoulRow(int soul) const {
  return MonsterSoulSysConfig ? Nth(MonsterSoulSysConfig->UpgradeList, soul) : nullptr;
}

// No soul given means the selected one, beast_soul_select_item_. The result points into the
// configuration table and is null when no level is given or the table is missing.
const MonsterSoulLevelRow* GhostEquipmentData::GetBeastSoulLelAttrs(std::optional<int> level,
                                                                    std::optional<int> soul) const {
  if (!level || !MonsterSoulSysConfig) return nullptr;
  return BeastSoulLevelRow(*MonsterSoulSysConfig, soul.value_or(beast_soul_select_item_), *level);
}

AttrList GhostEquipmentData::GetBeastSoulAttr(std::optional<int> level) const {
  const MonsterSoulLevelRow* row = GetBeastSoulLelAttrs(level);
  return row ? row->attrs : AttrList{};
}

// Asks whether the level lies past the selected soul's last row: with 10 rows, 10 is false and 11
// is true. Pass the level to be reached, not the current one, to learn whether a further step
// exists. A soul without a row counts as having 0 levels.
bool GhostEquipmentData::IsMaxBeastSoulLv(std::optional<int> level) const {
  if (!level) return false;
  const MonsterSoulUpgradeRow* row = GetBeastSoulRow(beast_soul_select_item_);
  const int rows = row ? static_cast<int>(row->levelAttrs.size()) : 0;
  return rows < *level;
}

// The cost stands in the row of the level passed in, and only its first entry is returned. Like
// IsMaxBeastSoulLv, it works on the selected soul.
std::optional<ConsumeEntry> GhostEquipmentData::GetBeastSoulConsume(std::optional<int> level) const {
  if (!level || IsMaxBeastSoulLv(level)) return std::nullopt;
  const MonsterSoulLevelRow* row = GetBeastSoulLelAttrs(level);
  if (!row || row->consumes.empty()) return std::nullopt;
  return row->consumes.front();
}

// With needMonType 2 and needMonLevel 5, soul 2 at level 4 fails and at level 5 passes. A
// needMonType of 0 sets no condition, and a soul without a row passes once the system is open.
bool GhostEquipmentData::IsBeastSoulPrerequisiteMet(int soul) const {
  if (!is_open_) return false;
  const MonsterSoulUpgradeRow* row = GetBeastSoulRow(soul);
  if (!row) return true;
  return !(row->needMonType > 0 && GetBeastSoulLv(row->needMonType) < row->needMonLevel);
}

// Returns 1 when the bag covers the first cost of the next level and the prerequisite holds. The
// cost is read from the row of the current level + 1; holding exactly the count is enough, and a
// soul without such a row gives 0.
int GhostEquipmentData::GetBeastSoulRemidnItemNum(int soul) const {
  if (!MonsterSoulSysConfig || !ItemData::Instance) return 0;
  const MonsterSoulLevelRow* next = BeastSoulLevelRow(*MonsterSoulSysConfig, soul, GetBeastSoulLv(soul) + 1);
  if (!next || next->consumes.empty()) return 0;
  const ConsumeEntry& cost = next->consumes.front();
  if (ItemData::Instance->GetItemNumInBagById(cost.id) < cost.count) return 0;
  return IsBeastSoulPrerequisiteMet(soul) ? 1 : 0;
}

// Adds up the souls that can rise, so the result runs from 0 to kSouls, unlike
// GetAllBloodRemindNum, which stops at 1.
int GhostEquipmentData::GetBeastSoulRemidnNum() const {
  int n = 0;
  for (int soul = 1; soul <= kSouls; ++soul) n += GetBeastSoulRemidnItemNum(soul);
  return n;
}

bool GhostEquipmentData::IsJoinBeastSoulMap(int key) const {
  if (!MonsterSoulSysConfig) return false;
  auto it = MonsterSoulSysConfig->MonsterSoulMap.find(key);
  if (it == MonsterSoulSysConfig->MonsterSoulMap.end()) return false;
  return it->second.needSoulType == 0 || GetBeastSoulLv(it->second.needSoulType) > 0;
}

// ---- exchange shop

void GhostEquipmentData::SetExchangeInfo(std::map<int, int> buy_infos, int points) {
  shop_buy_info_ = std::move(buy_infos);
  exchange_num_ = points;
}

// Hands out a copy, so a caller may move rows out of it without touching the table.
std::vector<MonsterSoulMarketRow> GhostEquipmentData::GetShopItem() const {
  return MonsterSoulSysConfig ? MonsterSoulSysConfig->ItemMarket : std::vector<MonsterSoulMarketRow>{};
}

// An index the server did not list counts as 0 bought.
int GhostEquipmentData::GetShopDataByIndex(int index) const {
  auto it = shop_buy_info_.find(index);
  return it == shop_buy_info_.end() ? 0 : it->second;
}

// ---- recycle

void GhostEquipmentData::InitRecycleData() {
  // The totals are set before the early return below, because GetTotalExpAndPoint dereferences
  // them even when the models are missing.
  total_money_ = 0;
  total_point_ = 0;
  total_exp_ = 0;
  recycle_series_.clear();
  if (!ItemData::Instance || !MonsterSoulSysConfig) return;
  for (const auto& [grid, r] : ItemData::Instance->GetBagItemDataList()) {
    if (!ItemData::Instance->GetIsBeastSoulEquip(r->item_id)) continue;
    const ItemConfigRecord* cfg = ItemData::Config(r->item_id);
    if (!cfg || cfg->diamondlv <= 0) continue;
    const MonsterSoulRecycleRow* row = BeastSoulRecycleRow(*MonsterSoulSysConfig, cfg->diamondlv, cfg->type);
    if (!row) continue;  // a (level, kind) without a row is left out
    // The series is recorded before the awards are looked at, so an item whose row has no award
    // can still be recycled and still adds its points. GetRecycleType reads this map and sees the
    // bag as of the last InitRecycleData.
    recycle_series_[cfg->diamondlv].push_back(r->series);
    if (!row->awards.empty()) *total_money_ += row->awards.front().count;
    *total_point_ += row->addPoint;
  }
}

// Builds the totals only when one is unset and otherwise returns the stored ones. After a bag
// change, InitRecycleData has to be called first to get fresh figures.
std::tuple<int64_t, int64_t, int64_t> GhostEquipmentData::GetTotalExpAndPoint() {
  if (!total_money_ || !total_point_ || !total_exp_) InitRecycleData();
  return {*total_money_, *total_point_, *total_exp_};
}

// The name and nCount describe the start level alone; a range replaces only series_list. For
// levels 1 to 3, nCount is still the number of level 1 items, so a caller working with a range
// must take the size of series_list. An end not above start leaves the single level.
GhostEquipmentData::RecycleType GhostEquipmentData::GetRecycleType(int start, std::optional<int> end) const {
  RecycleType out;
  auto level_list = [this](int level) {
    auto it = recycle_series_.find(level);
    return it == recycle_series_.end() ? std::vector<int64_t>{} : it->second;
  };
  out.series_list = level_list(start);
  out.nCount = static_cast<int>(out.series_list.size());
  if (Language::Instance) out.sName = Language::Instance->Format("FeiShengInfo", "Recycle1", start, out.nCount);
  if (end && start < *end) {
    out.series_list.clear();
    for (int level = start; level <= *end; ++level) {
      std::vector<int64_t> l = level_list(level);
      out.series_list.insert(out.series_list.end(), l.begin(), l.end());
    }
  }
  return out;
}

// Lists levels 1 to kRecycleLevels whether or not the bag holds anything for them.
std::vector<int> GhostEquipmentData::GetRecycleBtnData() const {
  std::vector<int> out;
  for (int level = 1; level <= kRecycleLevels; ++level) out.push_back(level);
  return out;
}
