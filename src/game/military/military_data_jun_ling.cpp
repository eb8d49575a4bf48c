// MilitaryData: the command tokens, their look-ups and their reminder.
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/military/military_data.h"

namespace {
// Element n counted from 1, or null: with three elements, 1 gives v[0], 3 gives v[2], and 0 or 4
// gives null. Testing n >= 1 first keeps a negative n from being cast.
template <class T>
const T* Nth(const std::vector<T>& v, int n) {
  return n >= 1 && static_cast<size_t>(n) <= v.size() ? &v[static_cast<size_t>(n - 1)] : nullptr;
}
}  // namespace

void MilitaryData::SetJunLIngDataList(const std::vector<MsgJunLingEq>& records) {
  std::vector<MilitaryJunLingEntry> list;
  // Gives the reference below something that lives as long as it does when the table is absent;
  // the result is then an empty list.
  const std::vector<int32_t> none;
  const std::vector<int32_t>& items = JungLingEquipCfg ? JungLingEquipCfg->ItemIDList : none;
  // One entry per token of the table: records past the table's tokens are dropped.
  for (size_t i = 0; i < records.size() && i < items.size(); ++i) {
    // Records carry no item id here: record i is matched with item i of the table purely by
    // position, so both must keep the same order.
    MilitaryJunLingEntry e;
    e.level = records[i].level;
    e.item_id = items[i];
    const ItemConfigRecord* cfg = ItemData::Config(e.item_id);
    e.name = cfg ? cfg->name
                 : (Language::Instance ? Language::Instance->TextAt({"Military", "JunLingName", static_cast<int64_t>(i + 1)}) : "");
    list.push_back(std::move(e));
  }
  jun_ling_data = std::move(list);
}

int MilitaryData::GetJunLingLevel(int i) const {
  const MilitaryJunLingEntry* e = Nth(jun_ling_data, i);
  return e ? e->level : 0;
}

const AttrList* MilitaryData::GetJunLIngAttrCfg(int i, int level) {
  if (!JungLingEquipCfg) return nullptr;
  const auto* levels = Nth(JungLingEquipCfg->AttrCfg, i);
  return levels ? Nth(*levels, level) : nullptr;
}

const MilitaryMaterialList* MilitaryData::GetJunLIngConsume(int i, int level) {
  if (!JungLingEquipCfg) return nullptr;
  const auto* levels = Nth(JungLingEquipCfg->Consume, i);
  const JunLingConsumeRow* row = levels ? Nth(*levels, level) : nullptr;
  return row ? &row->consume : nullptr;
}

std::pair<int, int> MilitaryData::GetJunLIngTitleId() const {
  if (!JungLingEquipCfg || JungLingEquipCfg->SuitAttrCfg.empty()) return {0, 0};
  // The weakest token sets the suit tier; without tokens the lowest level stays 0.
  int lowest = 0;
  for (size_t i = 0; i < jun_ling_data.size(); ++i)
    if (i == 0 || jun_ling_data[i].level < lowest) lowest = jun_ling_data[i].level;
  const auto& tiers = JungLingEquipCfg->SuitAttrCfg;
  // With three tiers and a lowest level of 2, this returns the third tier's title and level. From
  // 3 on there is no next tier, so the last title goes out with level 0.
  if (const JunLingSuitRow* next = Nth(tiers, lowest + 1)) return {next->titleId, next->level};
  return {tiers.back().titleId, 0};
}

int MilitaryData::GetJunLIngEquipIndexByItemID(int item_id) {
  if (!JungLingEquipCfg) return 0;
  const auto& items = JungLingEquipCfg->ItemIDList;
  // The result counts from 1, as the other token look-ups expect, which leaves 0 free to mean that
  // the item is no token.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == item_id) return static_cast<int>(i) + 1;
  return 0;
}

bool MilitaryData::IsJunLingRemindNum(int i, int level) {
  // The cost looked at is that of the next level, so a token at the end of its table has no row
  // and never reminds. Every material must be held in full; an empty cost passes.
  const MilitaryMaterialList* need = GetJunLIngConsume(i, level + 1);
  if (!need) return false;
  for (const MilitaryMaterial& m : *need) {
    const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(m.id) : 0;
    if (have < m.count) return false;
  }
  return true;
}

int MilitaryData::GetJunLingRemindNum() const {
  // A flag rather than a count: the first token that can be raised ends the search with 1.
  for (size_t i = 0; i < jun_ling_data.size(); ++i)
    if (IsJunLingRemindNum(static_cast<int>(i) + 1, jun_ling_data[i].level)) return 1;
  return 0;
}

bool MilitaryData::IsJunLingEqMaterials(int item_id) {
  if (!JungLingEquipCfg) return false;
  for (const auto& levels : JungLingEquipCfg->Consume)
    for (const JunLingConsumeRow& row : levels)
      for (const MilitaryMaterial& m : row.consume)
        if (m.id == item_id) return true;
  return false;
}
