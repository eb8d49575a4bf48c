// EquipmentData: the appraisal line. An equipment's attribute lines are packed words the server
// writes into its record; this file unpacks and formats them, answers the appraisal, wash and
// wash-change lookups over the appraisal tables, and holds the choices the panels make.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/server/appraisal_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_data.h"

namespace {

constexpr int kWashLines = 4;  // smith_1 .. smith_4 carry the lines; smith_5 is read by index only
constexpr int kNeedSplit = 10000;  // circle * 10000 + level

// The last condition of that kind in the item's config; 0 without one (or without a config).
int64_t ConditionOf(int item_id, int kind) {
  const ItemConfigRecord* config = ItemData::Config(item_id);
  int64_t value = 0;
  if (config && config->conds)
    for (const ItemUseCond& c : *config->conds)
      if (c.cond == kind) value = c.value;
  return value;
}

int ItemTypeOf(int item_id) {
  const ItemConfigRecord* config = ItemData::Config(item_id);
  return config ? config->type : -1;
}

bool HasWashLine(const ItemRecord& r) {
  for (int line = 1; line <= kWashLines; ++line)
    if (EquipmentData::GetAppraisalValByIndex(&r, line) > 0) return true;
  return false;
}

bool HoldsItemOf(const AppraisalCostList& list) {
  for (const AppraisalCost& c : list)
    if (c.type == 0 && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(c.id) >= 1) return true;
  return false;
}

}  // namespace

std::string EquipmentData::GetAttrContentByParam(int type, int64_t value) {
  double shown = static_cast<double>(value);
  if (AppraisalAttrTable) {
    auto it = AppraisalAttrTable->find(type);
    if (it != AppraisalAttrTable->end() && it->second.is_need_change) shown /= kNeedSplit;
  }
  return RoleAttrFormat::FormatAttrContent({AttrEntryF{type, shown, {}}});
}

bool EquipmentData::GetIsHaveAppraisalItem() {
  if (!AppraisalEquipCfg) return false;
  const AppraisalEquipTable& t = *AppraisalEquipCfg;
  for (const AppraisalItemRow& row : t.rows)
    if (HoldsItemOf(row.consume)) return true;
  return t.AppraisalShiftConsumeCfg && HoldsItemOf(t.AppraisalShiftConsumeCfg->consume);
}

int EquipmentData::GetEquipIsAppraisalByEquipIndex(int equip_index) {
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(equip_index) : nullptr;
  if (!worn) return 0;
  return worn->smith_1 == 0 ? 2 : 1;
}

std::vector<std::shared_ptr<const ItemRecord>> EquipmentData::GetCanAppraisalEquipList() {
  std::vector<std::shared_ptr<const ItemRecord>> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
    if (item && ItemData::GetIsEquip(item->item_id)) out.push_back(item);
  return out;
}

std::vector<std::shared_ptr<const ItemRecord>> EquipmentData::GetCanWashEquipList() {
  std::vector<std::shared_ptr<const ItemRecord>> out;
  if (!ItemData::Instance) return out;
  for (const ItemPtr& item : ItemData::Instance->GetBagEquipList()) {
    if (!item) continue;
    const AppraisalEquipTypeRow* row = GetAppraisalEquipTypeCfgByEquipType(ItemTypeOf(item->item_id));
    const int64_t circle = ConditionOf(item->item_id, UseCondition::ucMinCircle);
    if (row && circle > 0 && circle >= row->EquipNeedLevel / kNeedSplit) out.push_back(item);
  }
  return out;
}

const AppraisalEquipTypeRow* EquipmentData::GetAppraisalEquipTypeCfgByEquipType(int item_type) {
  if (!AppraisalEquipCfg) return nullptr;
  for (const AppraisalEquipTypeRow& row : AppraisalEquipCfg->EquipTypeCfg)
    if (row.ItemType == item_type) return &row;
  return nullptr;
}

int64_t EquipmentData::GetAppraisalValByIndex(const ItemRecord* record, int line) {
  if (!record) return 0;
  switch (line) {
    case 1: return record->smith_1;
    case 2: return record->smith_2;
    case 3: return record->smith_3;
    case 4: return record->smith_4;
    case 5: return record->smith_5;
    default: return 0;
  }
}

void EquipmentData::SetWashItemSeries(std::optional<int> grid_index, std::optional<int64_t> series) {
  if (!series || !grid_index || !ItemData::Instance) return;
  const ItemRecord* at = ItemData::Instance->GetGridData(*grid_index);
  if (at && at->series == *series) wash_item_ = *at;
}

std::optional<EquipmentData::WashStoneCost> EquipmentData::GetCostConsumeNameAndNum(int stone_kind) {
  if (!AppraisalEquipCfg) return std::nullopt;
  const AppraisalCostRow* row = Nth(AppraisalEquipCfg->AppraisalItemCfg, stone_kind);
  if (!row || row->consume.empty()) return std::nullopt;
  const AppraisalCost& c = row->consume.front();
  WashStoneCost out;
  out.have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
  out.need = c.count.value_or(1);
  out.gold = static_cast<int64_t>(c.needYb.value_or(0)) * out.need;
  return out;
}

bool EquipmentData::GetIsMaxValue(int line, int type, int64_t value) {
  const std::vector<AppraisalLine>* lines = GetAppraisalEquipCfg();
  const AppraisalLine* l = lines ? Nth(*lines, line) : nullptr;
  if (!l) return false;
  for (const AppraisalLineAttr& a : l->AttrCfg)
    if (a.type == type && a.finalAttr.size() >= 2 && a.finalAttr[1] == value) return true;
  return false;
}

const std::vector<AppraisalLine>* EquipmentData::GetAppraisalEquipCfg() {
  return AppraisalEquipCfg ? &AppraisalEquipCfg->AppraisalAttrCfg : nullptr;
}

std::vector<ItemRecord> EquipmentData::GetWashBagList() const {
  if (wash_change_equip_) return GetWashBagListByType();
  std::vector<ItemRecord> out;
  if (EquipData::Instance)
    for (const auto& [slot, r] : EquipData::Instance->GetDataList())
      if (HasWashLine(r)) PushBackeInBagList(out, r);
  if (ItemData::Instance)
    for (const ItemPtr& item : ItemData::Instance->GetBagEquipList())
      if (item && HasWashLine(*item)) PushBackeInBagList(out, *item);
  return out;
}

std::vector<ItemRecord> EquipmentData::GetWashBagListByType() const {
  std::vector<ItemRecord> out;
  if (EquipData::Instance)
    for (const auto& [slot, r] : EquipData::Instance->GetDataList()) FindCanWashChangeEquip(r, out);
  if (ItemData::Instance)
    for (const ItemPtr& item : ItemData::Instance->GetBagEquipList())
      if (item) FindCanWashChangeEquip(*item, out);
  return out;
}

void EquipmentData::FindCanWashChangeEquip(const ItemRecord& record, std::vector<ItemRecord>& list) const {
  if (!wash_change_equip_) return;
  if (record.series == wash_change_equip_->series) return;
  if (need_wash_change_equip_ && record.series == need_wash_change_equip_->series) return;
  const int type = ItemTypeOf(record.item_id);
  if (type < 0 || type != ItemTypeOf(wash_change_equip_->item_id)) return;
  const AppraisalEquipTypeRow* row = GetAppraisalEquipTypeCfgByEquipType(type);
  if (!row) return;
  if (row->EquipNeedLevel % kNeedSplit > ConditionOf(record.item_id, UseCondition::ucLevel)) return;
  if (row->EquipNeedLevel / kNeedSplit > ConditionOf(record.item_id, UseCondition::ucMinCircle)) return;
  PushBackeInBagList(list, record);
}

void EquipmentData::SetWashChangeEquip(const ItemRecord& record) {
  if (!wash_change_equip_) {
    wash_change_equip_ = record;
    return;
  }
  need_wash_change_equip_ = record;
  SetPreViewEquip();
}

void EquipmentData::SetPreViewEquip() {
  if (!wash_change_equip_ || !need_wash_change_equip_) return;
  ItemRecord preview = *need_wash_change_equip_;
  preview.smith_1 = wash_change_equip_->smith_1;
  preview.smith_2 = wash_change_equip_->smith_2;
  preview.smith_3 = wash_change_equip_->smith_3;
  preview.smith_4 = wash_change_equip_->smith_4;
  pre_view_equip_ = std::move(preview);
}

void EquipmentData::InitWashChangeEquip() {
  wash_change_equip_.reset();
  need_wash_change_equip_.reset();
  pre_view_equip_.reset();
}

void EquipmentData::ClearNeedWashChangeEquip() {
  need_wash_change_equip_.reset();
  pre_view_equip_.reset();
}
