// EquipmentData: the soul injection line: the injection records by slot and the lookups into
// the injection rows of EquipPosInjectSoulCfg (opening level, circles, attributes, costs, set
// level and set rows, star bands). No window shows the line and no message fills the records,
// so these answer over the table and whatever list was given.
#include <algorithm>

#include "base/log.h"
#include "config/core/table_list.h"
#include "game/bag/equip_data.h"
#include "game/equipment/equipment_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/models/role_data.h"

namespace {

constexpr const char* kMissingTable = "配置表 EquipPosInjectSoulCfg 错误";
// The lowest-level search starts above every level a record can hold.
constexpr int kSetLevelSentinel = 100000;
// The circle asked past the end of needCircle.
constexpr int kCircleBeyondList = 5;

bool IsZhulingSlot(int slot) { return slot >= 0 && slot <= MAX_STRENGTHEN_SLOT; }

// Without a role the profession is 0, so GetZhuLingAttrCfg then keeps only rows whose job is 0.
int RoleProfession() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
}

}  // namespace

std::optional<int> EquipmentData::GetZhuLingOpenLevel() {
  if (!EquipPosInjectSoulCfg) {
    // This lookup tells the player that the table is missing; the other lookups here just return
    // an empty answer.
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(kMissingTable);
    return std::nullopt;
  }
  return EquipPosInjectSoulCfg->openLv;
}

void EquipmentData::SetOneZhuLingData(int slot, int level) {
  // Must run before the write below, since it compares the stored level with the new one. A slot
  // without a record counts as level 0, so a first record at level 1 is a success, while an equal
  // or lower level clears the flag.
  isZlLvUpSuccess = GetZhuLingDataBySlot(slot).zhuling_level < level;
  zhuling_list_[slot] = ZhuLingRecord{slot, level};
}

// Looks up without inserting. A record added by a mere read would enter the lowest-level search of
// GetCurCoordinatesZhuLingLvConfig and pull the set level down to 0.
EquipmentData::ZhuLingRecord EquipmentData::GetZhuLingDataBySlot(int slot) const {
  auto it = zhuling_list_.find(slot);
  return it == zhuling_list_.end() ? ZhuLingRecord{slot, 0} : it->second;
}

int EquipmentData::GetZhuLingLevelBySlot(int slot) const {
  return IsZhulingSlot(slot) ? GetZhuLingDataBySlot(slot).zhuling_level : 0;
}

// The circle list is read whole: a table without one answers nothing, one too short the fixed
// circle past its end.
std::optional<int> EquipmentData::GetZhuLingNeedZSLevel(int slot) const {
  if (!EquipPosInjectSoulCfg || EquipPosInjectSoulCfg->needCircle.empty()) return std::nullopt;
  // Asks for the circle of the next level: a slot at level 3 reads entry 4.
  const int32_t* circle = Nth(EquipPosInjectSoulCfg->needCircle, GetZhuLingLevelBySlot(slot) + 1);
  return circle ? *circle : kCircleBeyondList;
}

std::optional<AttrList> EquipmentData::GetZhuLingAttrCfg(int slot, int level) {
  if (!IsZhulingSlot(slot) || !EquipPosInjectSoulCfg) return std::nullopt;
  const std::vector<AttrList>* levels = Nth(EquipPosInjectSoulCfg->attr, slot + 1);
  const AttrList* rows = levels ? Nth(*levels, level) : nullptr;
  if (!rows) return std::nullopt;
  const int prof = RoleProfession();
  // Rows without a job, or with another profession's, are left out. The result can therefore be an
  // empty list, which differs from no value: that means a bad slot, a missing table or no rows for
  // the level.
  AttrList out;
  for (const AttrEntry& r : *rows)
    if (r.job && *r.job == prof) out.push_back(r);
  return out;
}

std::optional<EquipmentData::ZhuLingCost> EquipmentData::GetZhuLingConsumsBySlot(int slot) const {
  if (!IsZhulingSlot(slot) || !EquipPosInjectSoulCfg) return std::nullopt;
  // A valid slot with no cost entry for its next level returns this default cost, not an empty
  // optional.
  ZhuLingCost c;
  const std::vector<EquipStrongCost>* levels = Nth(EquipPosInjectSoulCfg->consumes, slot + 1);
  const EquipStrongCost* entries = levels ? Nth(*levels, GetZhuLingLevelBySlot(slot) + 1) : nullptr;
  if (!entries) return c;
  for (const EquipStrongCostEntry& e : *entries) {
    // Bound money has its own field. All other entries share one item, count and needYb, so if
    // there are several the last one stays.
    if (e.type == tagAwardType::qatBindMoney) {
      c.needBindCoin = e.count;
    } else {
      c.itemId = e.id;
      c.num = e.count;
      c.needYb = e.needYb.value_or(0);
    }
  }
  return c;
}

// The set level is the lowest level among the recorded slots that are not cancelled: 12, 9 and 15
// give 9. It is also stored in zhuling_set_level_, which GetNextCoordinatesZhuLingConfigByCurLevel
// uses by default, so call this first after records change.
std::pair<int, const EquipInjectSuitRow*> EquipmentData::GetCurCoordinatesZhuLingLvConfig() {
  int lowest = kSetLevelSentinel;
  for (const auto& [slot, r] : zhuling_list_)
    if (!IsCancelEquipIndex(r.slot)) lowest = std::min(lowest, r.zhuling_level);
  zhuling_set_level_ = lowest == kSetLevelSentinel ? 0 : lowest;
  const EquipInjectSuitRow* kept = nullptr;
  if (EquipPosInjectSoulCfg)
    for (const EquipInjectSuitRow& r : EquipPosInjectSoulCfg->suitAttr) {
      // Stopping here relies on rows sorted by rising strengLv. With rows at 5, 10 and 15, set
      // level 12 keeps the row for 10; below 5 the row stays null.
      if (r.strengLv > zhuling_set_level_) break;
      kept = &r;
    }
  return {zhuling_set_level_, kept};
}

std::pair<int, const EquipInjectSuitRow*> EquipmentData::GetNextCoordinatesZhuLingConfigByCurLevel(
    std::optional<int> cur_lv) const {
  const int level = cur_lv.value_or(zhuling_set_level_);
  if (!EquipPosInjectSoulCfg || EquipPosInjectSoulCfg->suitAttr.empty()) return {0, nullptr};
  for (const EquipInjectSuitRow& r : EquipPosInjectSoulCfg->suitAttr)
    if (r.strengLv > level) return {r.strengLv, &r};
  // Past the last row the level is 0 but the last row is still returned, so test the number and
  // not the pointer to learn whether a next step exists. Both pointers lead into the table itself.
  return {0, &EquipPosInjectSoulCfg->suitAttr.back()};
}

int EquipmentData::GetZhuLingIndex(int equip_pos) {
  switch (equip_pos) {
    case EquipIndex::Weapon: return ZHULING_INDEX::Weapon;
    case EquipIndex::Dress: return ZHULING_INDEX::Dress;
    case EquipIndex::Helmet: return ZHULING_INDEX::Helmet;
    case EquipIndex::Necklace: return ZHULING_INDEX::Necklace;
    case EquipIndex::Bracelet: return ZHULING_INDEX::Bracelet;
    case EquipIndex::BraceletR: return ZHULING_INDEX::BraceletR;
    case EquipIndex::Ring: return ZHULING_INDEX::Ring;
    case EquipIndex::RingR: return ZHULING_INDEX::RingR;
    case EquipIndex::Girdle: return ZHULING_INDEX::Girdle;
    case EquipIndex::Shoes: return ZHULING_INDEX::Shoes;
    default: return 0;
  }
}

EquipmentData::StarBand EquipmentData::GetStartLevel(std::optional<int> level) {
  if (!level || *level < 0 || *level > 3 * ZHULING_UP_GRADE) return {STAR_TYPE::TYPE_STAR, 0};
  // The upper end belongs to the lower band: 10 is ten stars, 11 one moon, 20 ten moons, 21 one
  // sun and 30 ten suns. No level, a negative one or one above 30 has already given zero stars.
  if (*level <= ZHULING_UP_GRADE) return {STAR_TYPE::TYPE_STAR, *level};
  if (*level <= 2 * ZHULING_UP_GRADE) return {STAR_TYPE::TYPE_MOON, *level - ZHULING_UP_GRADE};
  return {STAR_TYPE::TYPE_SUN, *level - 2 * ZHULING_UP_GRADE};
}
