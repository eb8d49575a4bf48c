// The workshop model's soul line: the souls worn per position, the bag's souls that fit a
// position, the up-arrow and reminder tests, the basic-rate and link texts of a position, the
// two caches over the soul table and the soul tab's selected position.
//
// Positions p (1 .. 11) index the soul list; the table, the souls' conditions and the requests
// count slots (p - 1). The table's lookups (foundry_soul_tables.h) see the positions through a
// SoulPositions built here from the list and the worn equipment.
#include <algorithm>
#include <set>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "runtime/remind/remind_manager.h"

namespace {

std::string SoulText(const char* key) { return Language::Instance ? Language::Instance->Text("Soul", key) : std::string(); }

// The grade's name; "" without a text.
std::string GradeName(int grade) {
  return Language::Instance ? Language::Instance->TextAt({"Tip", "SpiritGradeName", grade}) : std::string();
}

// The slot a soul condition names for the slot asked: the right bracelet and ring wear the left
// ones' souls.
int SoulConditionSlot(int slot) {
  if (slot == STRENGTH_INDEX::BraceletR) return STRENGTH_INDEX::Bracelet;
  if (slot == STRENGTH_INDEX::RingR) return STRENGTH_INDEX::Ring;
  return slot;
}

}  // namespace

void EquipmentData::SetSoulList(std::vector<int> list) {
  if (list.size() > static_cast<size_t>(kSoulPositionCount)) {
    ErrorLog("[EquipmentData] soul list of ", list.size(), " entries: the first ", kSoulPositionCount, " kept");
    list.resize(kSoulPositionCount);
  }
  soul_liset_ = std::move(list);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::EquipmentSoul);
}

int EquipmentData::GetSoulOf(int p) const {
  if (p < 1 || p > static_cast<int>(soul_liset_.size())) return 0;
  return soul_liset_[static_cast<size_t>(p - 1)];
}

bool EquipmentData::isSoulCellGray(int slot) {
  const int worn_index = GetEquipIndex(slot);
  const ItemRecord* worn = worn_index >= 0 && EquipData::Instance ? EquipData::Instance->GetGridData(worn_index) : nullptr;
  return !worn || !ItemData::Config(worn->item_id);
}

std::optional<std::vector<std::shared_ptr<const ItemRecord>>> EquipmentData::GetBagSoulItemDataList(int slot) {
  if (!ItemData::Instance) return std::nullopt;
  std::vector<std::shared_ptr<const ItemRecord>> out;
  for (const auto& [cell, record] : ItemData::Instance->GetBagItemDataList()) {
    if (!record) continue;
    const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
    if (!cfg || cfg->type != ItemType::itHorvruxes || !cfg->conds) continue;
    // A soul with two conditions naming the slot is still one bag record: listed once.
    const bool fits = std::any_of(cfg->conds->begin(), cfg->conds->end(), [slot](const ItemUseCond& c) {
      return c.cond == UseCondition::ucSoul && c.value == slot;
    });
    if (fits) out.push_back(record);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->item_id > b->item_id; });
  return out;
}

std::optional<std::vector<std::shared_ptr<const ItemRecord>>> EquipmentData::GetSoulItemList(int slot) {
  return GetBagSoulItemDataList(SoulConditionSlot(slot));
}

bool EquipmentData::isSoulLvseArrow(std::optional<int> p, std::optional<int> item_id) const {
  if (!p) return false;
  const auto list = GetSoulItemList(*p - 1);
  if (!list) return false;
  const int worn = item_id.value_or(0);
  return std::any_of(list->begin(), list->end(), [worn](const auto& r) { return r->item_id > worn; });
}

int EquipmentData::GetSoulRemindNum(std::optional<int> p) const {
  if (p) return isSoulLvseArrow(p, GetSoulOf(*p)) ? 1 : 0;
  for (int k = 1; k <= static_cast<int>(soul_liset_.size()); ++k)
    if (isSoulLvseArrow(k, GetSoulOf(k))) return 1;
  return 0;
}

bool EquipmentData::isSoulLvseArrowTwo(std::optional<int> p, std::optional<int> item_id) const {
  if (!p || *p < 1 || *p > static_cast<int>(soul_liset_.size())) return false;
  return GetSoulOf(*p) < item_id.value_or(0);
}

int EquipmentData::GetSoulGrade(int item_id) {
  if (item_id <= 0) return 1;
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg && cfg->diamondlv > 0 ? cfg->diamondlv : 1;
}

namespace {

// The positions as the table's lookups read them: the soul list, `own_gray` for the own slot
// and the worn equipment for every other one.
SoulPositions PositionsOf(const EquipmentData& model, int own_slot, bool own_gray) {
  SoulPositions s;
  s.stone = [&model](int32_t slot) { return model.GetSoulOf(slot + 1); };
  s.worn = [own_slot, own_gray](int32_t slot) {
    return slot == own_slot ? !own_gray : !EquipmentData::isSoulCellGray(slot);
  };
  s.stone_level = [](int32_t id) { return EquipmentData::GetSoulGrade(id); };
  return s;
}

}  // namespace

std::pair<std::string, int> EquipmentData::GetOrdinaryPro(int p, bool isGray) const {
  double rate = 0;
  int effect = 0;
  bool grey = true;
  if (EquipmentSoulConfig) {
    const SoulBasicBonus b = SoulBasicBonusOf(*EquipmentSoulConfig, p - 1, PositionsOf(*this, p - 1, isGray));
    rate = b.percent;
    effect = b.row ? b.row->effect : 0;
    grey = b.grey;
  }
  const std::string rate_text = RoleAttrFormat::FormatAttrValue(rate);
  std::string inner;
  if (Language::Instance) inner = Language::Instance->Format("Soul", grey ? "ProBasisGray" : "ProBasis", rate_text);
  std::string text = Language::Instance ? Language::Instance->Format("Soul", "OrdinaryPro", inner) : inner;
  return {std::move(text), effect};
}

EquipmentData::SoulLinkAttrs EquipmentData::GetConnectionAttrs(const SoulChainRow& row) const {
  SoulLinkAttrs out;
  if (row.needPos.size() < 2) return out;
  const SoulChainView v = SoulChainOfRow(row, PositionsOf(*this, row.needPos[0], isSoulCellGray(row.needPos[0])));
  if (v.attrs) out.attrs = *v.attrs;
  out.full = v.level <= v.partner_level;
  out.grade = v.level;
  return out;
}

std::pair<std::string, bool> EquipmentData::GetConnectionPro(int p, bool isGray) const {
  std::string partner_name;
  std::string state = SoulText("ShowActivie");
  const char* format = "ShowAttr";
  bool linked = false;
  bool full = false;
  bool partner_gray = false;
  int grade = 1;
  std::string attr_text;
  const SoulPositions positions = PositionsOf(*this, p - 1, isGray);
  auto gray = [&] { return GetSoulOf(p) <= 0 || isGray || !full || partner_gray || !linked; };
  if (EquipmentSoulConfig)
    for (const SoulChainRow& row : EquipmentSoulConfig->ChainAttrCfg) {
      if (row.needPos.size() < 2 || row.needPos[0] != p - 1) continue;
      const SoulChainView v = SoulChainOfRow(row, positions);
      partner_gray = isSoulCellGray(v.partner);
      partner_name = Language::Instance ? Language::Instance->TextAt({"Soul", "TypeName", v.partner + 1}) : std::string();
      if (v.active) {
        state = SoulText("ShowActivieHas");
        linked = true;  // stays linked for later rows
      }
      grade = v.level;
      full = v.level <= v.partner_level;
      if (gray()) format = "ShowAttrGray";  // and stays grey for later rows
      attr_text = v.attrs ? RoleAttrFormat::CustomAttrContent(
                                RoleAttrFormat::ToAttrListF(*v.attrs),
                                [format](const std::string& name, const std::string& value) {
                                  return Language::Instance ? Language::Instance->Format("Soul", format, name, value)
                                                            : std::string();
                                })
                          : std::string();
    }
  // The condition reads the final values: a position without a row is never full, so grey.
  std::string condition;
  if (Language::Instance) {
    condition = gray() ? Language::Instance->Format("Soul", "ConditionProGray", partner_name, GradeName(grade))
                       : Language::Instance->Format("Soul", "ConditionPro", partner_name, GradeName(grade), state);
    condition = Language::Instance->Format("Soul", "ConnectionPro", condition);
  }
  std::string text = Language::Instance ? Language::Instance->Format("Soul", "ProBasisFinal", condition, attr_text) : condition;
  return {std::move(text), linked};
}

const SoulStoneRow* EquipmentData::GetBasicAddRate(int item_id) {
  if (soul_cache_table_ != EquipmentSoulConfig.shared()) {
    soul_cache_table_ = EquipmentSoulConfig.shared();
    soul_item_list_.clear();
    soul_skilk_list_.clear();
  }
  if (soul_item_list_.empty() && soul_cache_table_)
    for (const SoulStoneRow& r : soul_cache_table_->BasicAddRate)
      if (r.itemId != 0) soul_item_list_[r.itemId] = &r;
  auto it = soul_item_list_.find(item_id);
  return it == soul_item_list_.end() ? nullptr : it->second;
}

const EquipmentData::SoulSkill* EquipmentData::GetSoulSkillData(int slot) {
  if (soul_cache_table_ != EquipmentSoulConfig.shared()) {
    soul_cache_table_ = EquipmentSoulConfig.shared();
    soul_item_list_.clear();
    soul_skilk_list_.clear();
  }
  if (soul_skilk_list_.empty() && soul_cache_table_)
    for (const SoulChainRow& row : soul_cache_table_->ChainAttrCfg) {
      if (row.needPos.size() < 2 || row.LevelAttrs.empty()) continue;
      SoulSkill skill;
      skill.needPos = row.needPos[1];
      for (const SoulChainLevel& l : row.LevelAttrs) skill.attr[l.level] = l.attrs;
      soul_skilk_list_[row.needPos[0]] = std::move(skill);
    }
  auto it = soul_skilk_list_.find(slot);
  return it == soul_skilk_list_.end() ? nullptr : &it->second;
}

std::pair<bool, int> EquipmentData::IsActiveSoul(int slot, const std::vector<int>& list) {
  const SoulSkill* skill = GetSoulSkillData(slot);
  if (!skill) return {false, 0};
  auto entry = [&list](int s) { return s >= 0 && s < static_cast<int>(list.size()) ? list[static_cast<size_t>(s)] : 0; };
  if (entry(slot) <= 0 || entry(skill->needPos) <= 0) return {false, 0};
  const SoulStoneRow* row = GetBasicAddRate(entry(slot));
  return {true, row ? row->effect : 0};
}
