// The workshop model's rebuild line: the rebuild level and chips (role attributes), the command
// rows built from the server's ticks and the bag, chip arithmetic, level attributes and the
// reminder; and the model's answers to the workshop reminders it counts.
#include <algorithm>

#include "base/log.h"
#include "config/core/table_list.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/role_data.h"

// Answers only the two reminders counted here; any other name gives 0.
int EquipmentData::GetRemindNum(const std::string& remind_name) {
  if (remind_name == RemindName::EquipmentSoul) return GetSoulRemindNum();
  if (remind_name == RemindName::EquipmentRebuild) return GetRebuildRemindNum();
  return 0;
}

int EquipmentData::GetRebuildLevel() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL)) : 0;
}

int64_t EquipmentData::GetRebuildChipNum() {
  return RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP) : 0;
}

void EquipmentData::SetRebuildStatusList(std::vector<int> list) {
  const auto cfg = GetRebuildConfig();
  const size_t commands = cfg ? cfg->CircleChoose.size() : 0;
  // Each tick belongs to the CircleChoose row at the same place, so surplus ticks have no command
  // and are cut. Without a configuration no commands exist and the list becomes empty.
  if (list.size() > commands) {
    ErrorLog("[EquipmentData] rebuild tick list of ", list.size(), " entries for ", commands, " commands: the first ",
             commands, " kept");
    list.resize(commands);
  }
  rebuild_status_list_ = std::move(list);
  // The rows are built from rebuild_status_list_, so the new list must be stored before this call.
  SortRebuildCmdList();
}

// Rebuilds every row from the stored ticks and the present bag; it reorders nothing. The counts
// are a snapshot, so after a bag change they stay as they were until this runs again.
void EquipmentData::SortRebuildCmdList() {
  rebuild_cmd_list_.clear();
  const auto cfg = GetRebuildConfig();
  for (size_t k = 0; k < rebuild_status_list_.size(); ++k) {
    // The tick list counts from 0 but the configuration rows count from 1.
    const int row = static_cast<int>(k + 1);
    RebuildCmdRow r;
    r.is_select = rebuild_status_list_[k] == 1;
    if (const std::vector<int32_t>* ids = cfg ? Nth(cfg->CircleChoose, row) : nullptr)
      r.need_zhuan.assign(ids->begin(), ids->end());
    if (std::optional<RebuildDecomposeData> d = GetRebuildDecomposeData(row)) {
      r.zhuan_num = std::move(d->num);
      r.total_num = d->totalCount;
      r.seriesData = std::move(d->seriesData);
    }
    rebuild_cmd_list_.push_back(std::move(r));
  }
}

// Keeps one count per id in the order of the row's ids, so num lines up with need_zhuan. If two
// ids find 2 and 3 pieces, num is {2, 3}, totalCount is 5 and seriesData holds all five series end
// to end. A row outside the table gives no value.
std::optional<EquipmentData::RebuildDecomposeData> EquipmentData::GetRebuildDecomposeData(int row) {
  const auto cfg = GetRebuildConfig();
  const std::vector<int32_t>* ids = row > 0 && cfg ? Nth(cfg->CircleChoose, row) : nullptr;
  if (!ids) return std::nullopt;
  RebuildDecomposeData d;
  for (int32_t id : *ids) {
    std::vector<int64_t> series = GetTargetEquipList(id, true);
    d.num.push_back(static_cast<int>(series.size()));
    d.totalCount += static_cast<int>(series.size());
    d.seriesData.insert(d.seriesData.end(), series.begin(), series.end());
  }
  return d;
}

// Sums what the ticked rows would yield. Counts of 3 and 1 for ids worth 20 and 50 chips give 60 +
// 50 = 110. It reads the stored rows, so it is only as current as the last SortRebuildCmdList.
int64_t EquipmentData::GetRebuildDecomposeChipNum() const {
  int64_t chips = 0;
  for (const RebuildCmdRow& r : rebuild_cmd_list_) {
    if (!r.is_select) continue;
    // The two lists are paired by index, and testing both sizes keeps the loop within the shorter
    // one. The product is widened to 64 bits before multiplying.
    for (size_t j = 0; j < r.zhuan_num.size() && j < r.need_zhuan.size(); ++j)
      chips += static_cast<int64_t>(r.zhuan_num[j]) * GetRebuildChipExpByID(r.need_zhuan[j]);
  }
  return chips;
}

int64_t EquipmentData::GetRebuildChipExpByID(int id) {
  const auto cfg = GetRebuildConfig();
  return cfg ? FoundryChipsOfId(*cfg, id) : 0;
}

std::vector<EquipmentData::RebuildAttrRow> EquipmentData::GetRebuildChipAttrList() {
  std::vector<RebuildAttrRow> rows;
  const auto cfg = GetRebuildConfig();
  if (!cfg) return rows;
  const FoundryAttrView v = FoundryAttrs(*cfg, GetRebuildLevel(), static_cast<int32_t>(RoleAttrFormat::RoleProf()));
  for (size_t i = 0; i < v.current.size(); ++i) {
    RebuildAttrRow r;
    r.attr = v.current[i];
    // Current and next attributes are paired by position in their lists. With no next level, or a
    // shorter next list, next_attr is left at its default.
    if (v.next && i < v.next->size()) r.next_attr = (*v.next)[i];
    rows.push_back(std::move(r));
  }
  return rows;
}

FoundryLevelRow EquipmentData::GetRebuildAttrData(int level) {
  FoundryLevelRow found;
  if (const auto cfg = GetRebuildConfig())
    for (const FoundryLevelRow& r : cfg->LevelAttrs)
      if (r.level == level) found = r;
  return found;
}

int EquipmentData::GetRebuildMaxLevel() {
  const auto cfg = GetRebuildConfig();
  // This is the number of rows, not the highest level value in them, so the two agree only while
  // the table has one row per level.
  return cfg ? static_cast<int>(cfg->LevelAttrs.size()) : 0;
}

// Returns the series of each matching piece, so two pieces of the same item appear as two entries.
// Empty records, items without a configuration and pieces that cannot be recycled are left out.
std::vector<int64_t> EquipmentData::GetTargetEquipList(int id, bool exclude_tianqi) {
  std::vector<int64_t> out;
  if (!ItemData::Instance) return out;
  for (const auto& record : ItemData::Instance->GetBagEquipList()) {
    if (!record) continue;
    const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
    if (!cfg) continue;
    if (FoundryPieceMatches(id, *cfg, exclude_tianqi) && ItemData::GetIsCanRecycle(record->item_id))
      out.push_back(record->series);
  }
  return out;
}

// The same match the bag scan makes, of the id the circle or level stands for.
bool EquipmentData::GetTargetBagType(int item_id, int circle, int level) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  // A circle takes precedence and is scaled to the id form: circle 3 gives 3000, while circle 0
  // with level 80 gives 80. The last argument is false, where the command rows pass true.
  return cfg && FoundryPieceMatches(circle > 0 ? circle * 1000 : level, *cfg, false);
}

// Gives 1 or 0 from the current level and chips, without looking at the ticks or the command rows.
// A missing configuration gives 0.
int EquipmentData::GetRebuildRemindNum() {
  const auto cfg = GetRebuildConfig();
  return cfg && FoundryRemind(*cfg, GetRebuildLevel(), GetRebuildChipNum()) ? 1 : 0;
}
