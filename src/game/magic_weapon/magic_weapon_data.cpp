/*
 * Turns the stored levels and experience of the three treasures into what the window shows:
 * attributes, bar limits, item ids, rates and red dots. A level leads to its row through TowerRow,
 * LightRow or ThreeRow, and the methods that read a row turn a null one into a plain default. The
 * reminder methods join these rows with the bag, the role's circle and level and, for the tower,
 * the server's open days. Those are read from their singletons at call time, so an answer holds
 * only for the moment it is asked. The switches by tab index forward to the methods of one
 * treasure.
 */
#include "game/magic_weapon/magic_weapon_data.h"

#include <cmath>

#include "base/format.h"
#include "config/core/table_list.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// Without a RoleData instance a role reads as circle 0 and level 0, so opening conditions are
// judged on zeros.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }
// The circle goes before the level in the call; both are plain numbers, so swapping them would
// still compile.
bool MeetsOpenLv(const std::vector<int32_t>& openLv) {
  return MeetsMagicOpenLv(openLv, RoleAttr(OBJ_ATTR::ACTOR_CIRCLE), RoleAttr(OBJ_ATTR::CREATURE_LEVEL));
}
// Scales, rounds to a whole number and scales back: 12.346 becomes 1234.6, then 1235, then 12.35.
double Round2(double v) { return std::round(v * 100) / 100; }

// A missing table and a missing row both come back as null, so callers need one test. The row
// belongs to the table; the caller must not free it.
const MagicTowerLevelRow* TowerRow(int level) {
  const MagicKeySysTable* t = MagicKeySysConfig.get();
  return t ? Nth(t->LevelAttrs, level) : nullptr;
}
const MagicLightLevelRow* LightRow(int level) {
  const IceLampSysTable* t = IceLampSysConfig.get();
  return t ? Nth(t->LevelAttrs, level) : nullptr;
}
const MagicThreeLevelRow* ThreeRow(int level) {
  const MagicThreeSysTable* t = MagicThreeSysConfig.get();
  return t ? Nth(t->LevelAttrs, level) : nullptr;
}

// A treasure past level 0 and below its top: its bar full asks the advance's item, else one
// upgrade item. Level 0 (and the top) is the caller's.
bool UpgradeRemind(int expe, int max_exp, const ConsumeEntry& advance, int upgrade_item) {
  // A full bar is tested first, and then the upgrade item no longer counts. With a cost of 3,
  // experience 100 of 100 needs 3 advance items in the bag, while 99 of 100 needs one upgrade
  // item. An advance count of 0 passes at once, which is how the light and the third are asked.
  if (max_exp <= expe) return advance.count <= 0 || BagCount(advance.id) >= advance.count;
  return BagCount(upgrade_item) >= 1;
}

}  // namespace

MagicWeaponData::MagicWeaponData() : Singleton(this, "[MagicWeaponData] Attemp to create a singleton twice !") {}

// ---------------------------------------------------------------------------- tables

const std::vector<MagicLightLevelRow>* MagicWeaponData::GetMagicLightAttrConfig() {
  // Points into the loaded table, which keeps ownership; null when there is no table, so test
  // before use.
  return IceLampSysConfig ? &IceLampSysConfig->LevelAttrs : nullptr;
}
const std::vector<MagicThreeLevelRow>* MagicWeaponData::GetMagicThreeAttrConfig() {
  return MagicThreeSysConfig ? &MagicThreeSysConfig->LevelAttrs : nullptr;
}
// This is the item UpgradeRemind looks for in the bag while the tower's bar is not full.
int MagicWeaponData::GetMagicTowerActItemID() { return MagicKeySysConfig ? MagicKeySysConfig->upgadeNeedItem : 0; }
int MagicWeaponData::GetMagicLightActItemID() { return IceLampSysConfig ? IceLampSysConfig->upgadeNeedItem : 0; }
int MagicWeaponData::GetMagicThreeActItemID() { return MagicThreeSysConfig ? MagicThreeSysConfig->upgadeNeedItem : 0; }
// A level of the tower, not of the light: GetMagicLightRemindNum compares it with
// magic_weapon_level.
int MagicWeaponData::GetMagicLightActLvl() { return IceLampSysConfig ? IceLampSysConfig->magickeyLevel : 0; }
// A level of the light: the third treasure is gated by magic_light_level, not by the tower.
int MagicWeaponData::GetMagicThreeActLevel() { return MagicThreeSysConfig ? MagicThreeSysConfig->magickeyLevel : 0; }
int MagicWeaponData::GetMagicLightEffectNum() { return IceLampSysConfig ? IceLampSysConfig->ClientShow : 0; }
int MagicWeaponData::GetMagicThreeEffectNum() { return MagicThreeSysConfig ? MagicThreeSysConfig->ClientShow : 0; }

// Takes the level as an argument instead of reading the stored one, so a preview can ask for a
// level the role has not reached.
AttrList MagicWeaponData::GetMagicWeaponAttr(int level) {
  const MagicTowerLevelRow* r = TowerRow(level);
  return r ? r->attr : AttrList{};
}
AttrList MagicWeaponData::GetMagicLightAttr(int level) {
  const MagicLightLevelRow* r = LightRow(level);
  return r ? r->attr : AttrList{};
}
AttrList MagicWeaponData::GetMagicThreeAttr(int level) {
  const MagicThreeLevelRow* r = ThreeRow(level);
  return r ? r->attr : AttrList{};
}

// Can be 0 when the row is missing, so a caller that divides by it must handle that first.
int MagicWeaponData::GetMaxExp() const {
  const MagicTowerLevelRow* r = TowerRow(magic_weapon_level);
  return r ? r->maxExp : 0;
}
int MagicWeaponData::GetMaxMagicLightExp() const {
  const MagicLightLevelRow* r = LightRow(magic_light_level);
  return r ? r->maxExp : 0;
}
int MagicWeaponData::GetMaxMagicThreeExp() const {
  const MagicThreeLevelRow* r = ThreeRow(magic_three_level);
  return r ? r->maxExp : 0;
}
// The top is where the next row is absent: if the last row found is that of level 10, level 9
// gives false and level 10 gives true.
bool MagicWeaponData::IsMaxMagicWeaponLv() const { return !TowerRow(magic_weapon_level + 1); }
bool MagicWeaponData::IsMaxMagicLightLv() const { return !LightRow(magic_light_level + 1); }
bool MagicWeaponData::IsMaxMagicThreeLevel() const { return !ThreeRow(magic_three_level + 1); }

// ---------------------------------------------------------------------------- the tower

double MagicWeaponData::GetDoubleDrop() const {
  // The first matching attribute ends the search. A value of 250 gives 2.5, and the result is not
  // rounded, unlike GetCurMagicThreeBuff.
  if (const MagicTowerLevelRow* r = TowerRow(magic_weapon_level))
    for (const AttrEntry& a : r->attr)
      if (a.type == GAME_ATTRIBUTE_TYPE::DOUBLE_DROP_RATE) return a.value / 100.0;
  return 0;
}

int MagicWeaponData::GetNewDayCostExp() const {
  const MagicTowerLevelRow* r = TowerRow(magic_weapon_level);
  return r ? r->newDayCostExp : 0;
}

ConsumeEntry MagicWeaponData::GetCurrentConsumes() const {
  const MagicTowerLevelRow* r = TowerRow(magic_weapon_level);
  // The cost list itself may be absent, so that is tested before its emptiness. Entries after the
  // first are ignored.
  if (r && r->consumes && !r->consumes->empty()) return r->consumes->front();
  return ConsumeEntry{};
}

// ---------------------------------------------------------------------------- the light

std::string MagicWeaponData::GetMagicDefuffPercent(int level) {
  const MagicLightLevelRow* r = LightRow(level);
  if (!r) return "0";
  // Dividing by 100.0 rather than 100 keeps the fraction, and the doubled percent sign prints as
  // one.
  return FormatText("%.2f%%", r->prob / 100.0);
}

std::string MagicWeaponData::GetMagicDefuffTime(int level) {
  const MagicLightLevelRow* r = LightRow(level);
  if (!r) return "0";
  // The unit is appended only when the row exists; the fallback above is a bare "0" without it.
  return std::to_string(r->LastTime) + "秒";
}

double MagicWeaponData::GetCurMagicDebuff() const {
  const MagicLightLevelRow* r = LightRow(magic_light_level);
  return r ? Round2(r->prob / 100.0) : 0;
}

// Checks the role only. The light's red dot also asks for a tower level, so this can be true while
// the dot is still off.
bool MagicWeaponData::IsShowMagicLight() { return IceLampSysConfig && MeetsOpenLv(IceLampSysConfig->openLv); }

// ---------------------------------------------------------------------------- the third

double MagicWeaponData::GetCurMagicThreeBuff() const {
  // Attributes of other kinds, MAGICTHREETYPE1 among them, are skipped; a value of 1250 gives
  // 12.5.
  if (const MagicThreeLevelRow* r = ThreeRow(magic_three_level))
    for (const AttrEntry& a : r->attr)
      if (a.type == MAGICTHREETYPE2) return Round2(a.value / 100.0);
  return 0;
}

// ---------------------------------------------------------------------------- by tab

int MagicWeaponData::GetWuqiResId(int index) {
  switch (index) {
    case kLight: return kLightModel;
    case kThree: return kThreeModel;
    // The default argument 0, kTower and unknown numbers all end here, so a model number is always
    // returned.
    default: return kTowerModel;
  }
}

std::string MagicWeaponData::GetWuqiNamePath(int index) {
  // The number becomes part of the image name, so it is limited to the known treasures; index 2
  // asks for img_magic_name_2.
  if (index < kTower || index > kThree) return "";
  return ResPath::GetFMagic("img_magic_name_" + std::to_string(index));
}

bool MagicWeaponData::GetIsMaxMagicLevel(int index) const {
  switch (index) {
    case kTower: return IsMaxMagicWeaponLv();
    case kLight: return IsMaxMagicLightLv();
    case kThree: return IsMaxMagicThreeLevel();
    // An unknown index is not at its top, whereas a known treasure without its table is.
    default: return false;
  }
}

int MagicWeaponData::GetCurMagicExp(int index) const {
  switch (index) {
    case kTower: return magic_weapon_expe;
    case kLight: return magic_light_expe;
    case kThree: return magic_three_expe;
    default: return 0;
  }
}

int MagicWeaponData::GetCurMaxExp(int index) const {
  switch (index) {
    case kTower: return GetMaxExp();
    case kLight: return GetMaxMagicLightExp();
    case kThree: return GetMaxMagicThreeExp();
    default: return 0;
  }
}

int MagicWeaponData::GetMagicRemindNum(int index) const {
  switch (index) {
    case kTower: return GetMagicWeaponRemindNum();
    case kLight: return GetMagicLightRemindNum();
    case kThree: return GetMagicThreeRemindNum();
    default: return 0;
  }
}

int MagicWeaponData::GetMagicConsumeItemID(int index) {
  switch (index) {
    case kTower: return GetMagicTowerActItemID();
    case kLight: return GetMagicLightActItemID();
    case kThree: return GetMagicThreeActItemID();
    default: return 0;
  }
}

int MagicWeaponData::GetMagicLevel(int index) const {
  switch (index) {
    case kTower: return magic_weapon_level;
    case kLight: return magic_light_level;
    case kThree: return magic_three_level;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------- red dots

int MagicWeaponData::GetMagicWeaponRemindNum() const {
  const MagicKeySysTable* t = MagicKeySysConfig.get();
  // Comes before the level tests, so a table with no row for level 1 gives no dot even to a tower
  // not yet activated.
  if (!t || IsMaxMagicWeaponLv()) return 0;
  if (magic_weapon_level > 0)
    return UpgradeRemind(magic_weapon_expe, GetMaxExp(), GetCurrentConsumes(), t->upgadeNeedItem) ? 1 : 0;
  // Level 0: before the open-server day the activation takes its item; from that day on the
  // role's circle and level decide.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // With needOpenSerDay 3, days 0 to 2 ask for the item and day 3 onwards asks for circle and
  // level. A missing OtherData counts as day 0.
  if (day < t->needOpenSerDay) {
    // An empty cost list means no dot here, unlike an empty advance cost in UpgradeRemind, which
    // passes.
    if (t->needConsume.empty()) return 0;
    const ConsumeEntry& c = t->needConsume.front();
    return BagCount(c.id) >= c.count ? 1 : 0;
  }
  return MeetsOpenLv(t->openLv) ? 1 : 0;
}

int MagicWeaponData::GetMagicLightRemindNum() const {
  const IceLampSysTable* t = IceLampSysConfig.get();
  if (!t || IsMaxMagicLightLv()) return 0;
  // The empty ConsumeEntry means the light has no advance price: a full bar alone turns the dot
  // on, otherwise one upgrade item does.
  if (magic_light_level > 0)
    return UpgradeRemind(magic_light_expe, GetMaxMagicLightExp(), ConsumeEntry{}, t->upgadeNeedItem) ? 1 : 0;
  // Both conditions must hold, since && binds tighter than the conditional. With magickeyLevel 5,
  // a tower at level 4 gives 0 and at level 5 gives 1, once openLv is met.
  return MeetsOpenLv(t->openLv) && magic_weapon_level >= t->magickeyLevel ? 1 : 0;
}

int MagicWeaponData::GetMagicThreeRemindNum() const {
  const MagicThreeSysTable* t = MagicThreeSysConfig.get();
  if (!t || IsMaxMagicThreeLevel()) return 0;
  if (magic_three_level > 0)
    return UpgradeRemind(magic_three_expe, GetMaxMagicThreeExp(), ConsumeEntry{}, t->upgadeNeedItem) ? 1 : 0;
  // The gate is the light's level, which makes a chain: the tower opens the light and the light
  // opens the third.
  return MeetsOpenLv(t->openLv) && magic_light_level >= t->magickeyLevel ? 1 : 0;
}
