/*
 * Keeps the last reported post level, worn item ids and fight flags, and answers questions about
 * them by joining them with the config tables. Most lookups fetch their table anew and fall back
 * to an empty list, 0 or nothing when it is not there. Levels, seal groups and positions count
 * from 1, while slots count from 0, so the code keeps converting between the two. Two results are
 * stored rather than computed on demand: the grouped list, rebuilt whenever the worn list changes,
 * and the red dots, rebuilt only when isShowRedPoint is called.
 */
#include "game/guan_wei/guan_wei_data.h"

#include <algorithm>
#include <cmath>

#include "config/core/table_list.h"
#include "config/server/equip_valuation_table.h"
#include "config/server/suit_tables.h"
#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/role/role_rule_tips_view.h"
#include "protocol/equip_set_msg.h"
#include "runtime/models/role_data.h"

namespace {

using G = EquipGuanWeiTypeIndex;

// The slot of position 1 for each seal group, group g at element g - 1. The other positions are
// reached by adding to it, so a group's slots must be consecutive.
constexpr int kSealStarts[GuanWeiData::kMaxGroups] = {G::itOfficialPost1Pos1, G::itOfficialPost2Pos1,
                                                     G::itOfficialPost3Pos1, G::itOfficialPost4Pos1,
                                                     G::itOfficialPost5Pos1};
constexpr int kSealSuitFirst = 6, kSealSuitLast = 10;

int64_t Prof() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

// Level 1 is the first row, so level + 1 is the row that prices the next step; null when the table
// or the row is missing.
const OfficialPostLevelRow* LevelRow(int level) {
  const auto t = OfficialPostConfig.get();
  return t ? Nth(t->LevelAttr, level) : nullptr;
}

// The first price row of a level row; null without one.
const ConsumeEntry* FirstCost(const OfficialPostLevelRow* row) {
  return row && !row->consume.empty() ? &row->consume.front() : nullptr;
}

// What the next level costs, with its two special cases kept apart from the counts: activation
// (level 0, shown as 0) and no next level (at or past the top).
struct NextCost {
  bool activation = false;
  bool top = false;
  const ConsumeEntry* cost = nullptr;  // the first price row of the next level, when it has one
};
// With ten rows, level 0 is the activation and carries row 1's price, level 9 carries row 10's,
// and level 10 is the top with no price. Without a table any level above 0 counts as the top.
NextCost NextCostOf(int level) {
  NextCost n;
  if (level <= 0) n.activation = true;
  const auto t = OfficialPostConfig.get();
  const int rows = t ? static_cast<int>(t->LevelAttr.size()) : 0;
  if (level >= rows && !n.activation) n.top = true;
  n.cost = FirstCost(LevelRow(level + 1));
  return n;
}

AttrListF ToF(const AttrList& list) { return RoleAttrFormat::ToAttrListF(list); }

GuanWeiAttrItems Wrap(const AttrListF& list) {
  GuanWeiAttrItems out;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(list, Prof())) out.push_back({std::move(row)});
  return out;
}

// The family of an item type: its first and last slot; nothing for a type that is not one.
std::optional<std::pair<int, int>> FamilySlots(int equip_type, int suit_type) {
  switch (equip_type) {
    case ItemType::itQingLongItem:
      if (suit_type == RoleRuleTipsView::SiShengQLSuit) return std::pair{G::itSiShengQLPos1, G::itSiShengQLPos10};
      return std::pair{G::itSiShengQLPos11, G::itSiShengQLPos14};
    case ItemType::itBaiHuItem: return std::pair{G::itSiShengBHPos1, G::itSiShengBHPos7};
    case ItemType::itZhuQueItem: return std::pair{G::itSiShengZQPos1, G::itSiShengZQPos5};
    case ItemType::itXuanWuItem: return std::pair{G::itSiShengXWPos1, G::itSiShengXWPos12};
    case ItemType::itLongHuangItem:
      if (suit_type == RoleRuleTipsView::LongHuangEquipSuit) return std::pair{G::itLongHuangPos1, G::itLongHuangPosMax};
      return std::pair{G::itLongHuangPos11, G::itLongHuangPosMax};
    case ItemType::itHeJiItem: return std::pair{G::itHeJiPos1, G::itHeJiPos8};
    case ItemType::ItHuaShenFireEquipItem: return std::pair{G::ItHuaShenFireEquipPos1, G::ItHuaShenFireEquipPos10};
    case ItemType::ItHuaShenIceEquipItem: return std::pair{G::ItHuaShenIceEquipPos1, G::ItHuaShenIceEquipPos10};
    case ItemType::ItHuaShenThunderEquipItem:
      return std::pair{G::ItHuaShenThunderEquipPos1, G::ItHuaShenThunderEquipPos10};
    case ItemType::ItHuaShenEarthEquipItem: return std::pair{G::ItHuaShenEarthEquipPos1, G::ItHuaShenEarthEquipPos10};
    case ItemType::itWingType1EquipItem: return std::pair{G::ItWingEquipType1Pos1, G::ItWingEquipType1Pos4};
    case ItemType::itWingType2EquipItem: return std::pair{G::ItWingEquipType2Pos1, G::ItWingEquipType2Pos4};
    case ItemType::itWingPhoenixEquipItem: return std::pair{G::ItWingSpecialEquipPos, G::ItWingSpecialEquipPos};
    case ItemType::itMoonElfEquipItem: return std::pair{G::ItMoonElfEquipPos1, G::ItMoonElfEquipPos6};
    case ItemType::itMoonElfEquipSpeItem: return std::pair{G::ItMoonElfEquipSpePos, G::ItMoonElfEquipSpePos};
    default: return std::nullopt;
  }
}

}  // namespace

GuanWeiData::GuanWeiData() : Singleton(this, "[GuanWeiData] Attemp to create a singleton twice !") {}
GuanWeiData::~GuanWeiData() = default;

// ---------------------------------------------------------------------------- plain lookups

AttrList GuanWeiData::GetLevelAttr(int level) const {
  const OfficialPostLevelRow* row = LevelRow(level);
  return row ? row->attr : AttrList{};
}

AttrList GuanWeiData::getFormatedData(int level) const { return GetLevelAttr(level <= 0 ? 1 : level); }

int GuanWeiData::getCurEffectId(int) const {
  const auto t = OfficialPostConfig.get();
  return t ? t->ApperanceId : 0;
}

std::vector<OfficialPostQuickBuy> GuanWeiData::getQuickShopList() const {
  const auto t = OfficialPostConfig.get();
  return t ? t->QuicklyBuy : std::vector<OfficialPostQuickBuy>{};
}

std::vector<OfficialPostJumpRow> GuanWeiData::getTiaoZhuanCfg() const {
  const auto t = OfficialPostConfig.get();
  return t ? t->tiaozhan : std::vector<OfficialPostJumpRow>{};
}

std::map<int32_t, OfficialPostSlotLimit> GuanWeiData::getLimitLvTable() const {
  const auto t = OfficialPostConfig.get();
  return t ? t->EquipLimit : std::map<int32_t, OfficialPostSlotLimit>{};
}

// A row with fewer than two limits is treated like a missing row, so callers can rely on having
// both ends.
std::optional<std::pair<int, int>> GuanWeiData::isFitJie(int slot) const {
  const auto t = OfficialPostConfig.get();
  if (!t) return std::nullopt;
  auto it = t->EquipLimit.find(slot);
  if (it == t->EquipLimit.end() || it->second.limit.size() < 2) return std::nullopt;
  return std::pair{it->second.limit[0], it->second.limit[1]};
}

// The lowest stage the slot accepts.
std::optional<int> GuanWeiData::getJieByCaoWei(int slot) const {
  const auto range = isFitJie(slot);
  if (!range) return std::nullopt;
  return range->first;
}

int GuanWeiData::getOpenGuanYinLevel(int group) const {
  const auto t = OfficialPostConfig.get();
  const int32_t* v = t ? Nth(t->LevelLimit, group) : nullptr;
  return v ? *v : 0;
}

int GuanWeiData::getMaxCanFight() const {
  const auto t = OfficialPostConfig.get();
  return t ? t->FightCount : 0;
}

int GuanWeiData::getCurFightState(int group) const {
  return group >= 1 && group <= kFightBits ? fightFlags[static_cast<size_t>(group - 1)] : 0;
}

// Every entry is rewritten, so a bit that is now 0 switches its group off. Flags of 5 (binary 101)
// set groups 1 and 3 and clear the rest, and getFightCount then gives 2.
void GuanWeiData::SetGuanWeiFightData(uint32_t flags) {
  for (int n = 0; n < kFightBits; ++n) fightFlags[static_cast<size_t>(n)] = static_cast<int>((flags >> n) & 1u);
}

int GuanWeiData::getFightCount() const {
  int n = 0;
  for (int f : fightFlags) n += f != 0 ? 1 : 0;
  return n;
}

// The grouped list holds copies, so it must be rebuilt after each change to zbList or
// getCurEquipList would return old pieces.
void GuanWeiData::storeGuanYinZb(const SCAllItemEquipList& msg) {
  zbList = msg.equip_list;
  sortGuanWeiZbList();
}

// True means only that the slot number was not negative, not that an entry changed: with 40
// entries stored, slot 40 alters nothing and still returns true.
bool GuanWeiData::updateGuanYinZbList(const SCItemEquipList& msg) {
  if (msg.slot < 0) return false;
  if (zbList && static_cast<size_t>(msg.slot) < zbList->size()) {
    (*zbList)[static_cast<size_t>(msg.slot)] = msg.itemid;
    sortGuanWeiZbList();
  }
  return true;
}

// The static empty list gives the returned reference something to refer to before the first whole
// list. Otherwise the reference is to the stored list itself and shows later changes.
const std::vector<int32_t>& GuanWeiData::getGuanYinZb() const {
  static const std::vector<int32_t> kNone;
  return zbList ? *zbList : kNone;
}

std::vector<GuanWeiGroupRow> GuanWeiData::getLeftListData() const {
  std::vector<GuanWeiGroupRow> out;
  const auto t = OfficialPostConfig.get();
  if (!t) return out;
  int index = 1;
  for (const std::string& name : t->NameDesc) out.push_back({name, index++});
  return out;
}

// The pointers lead to the table's own rows, not to copies. A group finds its suit by its place in
// this result, so the order of the rows in the table matters.
std::vector<const SuitRow*> GuanWeiData::getGuanYinFormSuitConfig() const {
  std::vector<const SuitRow*> out;
  const auto t = SuitConfig.get();
  if (!t) return out;
  for (const SuitRow& row : t->Suit)
    if (row.suitType >= kSealSuitFirst && row.suitType <= kSealSuitLast) out.push_back(&row);
  return out;
}

// ---------------------------------------------------------------------------- power, bonus, price

double GuanWeiData::countPower(int level) const {
  if (level <= 0) return 0;
  return AttrListPower(EquipValuation.get(), Prof(), GetLevelAttr(level));
}

// The record counts in ten-thousandths: 250 gives 250 / 10000 * 100 = 2.5 percent. The first
// matching record decides.
double GuanWeiData::GetCurFall(int level) const {
  if (level <= 0) return 0;
  for (const AttrEntry& a : GetLevelAttr(level))
    if (a.type == GAME_ATTRIBUTE_TYPE::GAME_ATTRIBUTE_COUNT) return a.value / 10000.0 * 100;
  return 0;
}

// Uses the same conversion as GetCurFall, but on every matching record; other kinds pass through
// unchanged.
AttrListF GuanWeiData::formated181type(const AttrList& records) {
  AttrListF out = ToF(records);
  for (AttrEntryF& a : out)
    if (a.type == GAME_ATTRIBUTE_TYPE::GAME_ATTRIBUTE_COUNT) a.value = a.value / 10000.0 * 100;
  return out;
}

// With ten rows, level 0 shows 0 although row 1 may have a price, level 9 shows row 10's count and
// level 10 shows 99999. A next row without a price shows 0.
int64_t GuanWeiData::getConsumeShow(int level) const {
  const NextCost n = NextCostOf(level);
  if (n.activation) return 0;
  if (n.top) return kTopConsume;
  return n.cost ? n.cost->count : 0;
}

// Level 0 is no special case here and is checked against row 1's price. Owning exactly the price
// is enough: 300 owned against 300 needed gives true.
GuanWeiCostCheck GuanWeiData::formatComsuseShow(int64_t owned, int level) const {
  const OfficialPostLevelRow* next = LevelRow(level + 1);
  if (!next) return {false, kNoNextCost};
  const ConsumeEntry* cost = FirstCost(next);
  const int64_t needed = cost ? cost->count : kNoNextCost;
  return {needed <= owned, needed};
}

std::optional<int32_t> GuanWeiData::getNextLevelMoneyType(int level) const {
  const ConsumeEntry* cost = FirstCost(LevelRow(level + 1));
  if (!cost) return std::nullopt;
  return cost->type;
}

// Level 0 is excluded because GetCFGLength is 0 without a table, and an inactive post would then
// read as finished.
bool GuanWeiData::IsMaxLevel(int level) const { return level != 0 && level == GetCFGLength(); }

int GuanWeiData::GetCFGLength() const {
  const auto t = OfficialPostConfig.get();
  return t ? static_cast<int>(t->LevelAttr.size()) : 0;
}

// ---------------------------------------------------------------------------- titles and rows

std::string GuanWeiData::GetTitleShow(int level) const {
  const auto t = OfficialPostConfig.get();
  if (!t) return "";
  int at = level <= 0 ? 1 : level;
  // With 20 titles, level 21 takes title 4. If the table has fewer than four, the lookup finds
  // none and the result is empty.
  if (at > static_cast<int>(t->Desc.size())) at = 4;
  const std::string* title = Nth(t->Desc, at);
  return title ? *title : "";
}

GuanWeiAttrItems GuanWeiData::GetAttrShow(int level) const {
  // Level 1's row supplies the kinds of attribute to list, and the zeros replace its values.
  if (level <= 0) return Wrap(RoleAttrFormat::SetZeroAttrList(formated181type(GetLevelAttr(1))));
  if (!LevelRow(level)) return {};
  return Wrap(formated181type(GetLevelAttr(level)));
}

// ---------------------------------------------------------------------------- seals

int GuanWeiData::GetGuanYinEquipIndexPos(int group, int position) {
  if (group < 1 || group > kMaxGroups) return -1;
  return kSealStarts[group - 1] + position - 1;
}

// Id 0 marks an empty slot and is never looked up.
std::optional<int> GuanWeiData::StageOf(int32_t item_id) {
  const ItemConfigRecord* cfg = item_id != 0 ? ItemData::Config(item_id) : nullptr;
  if (!cfg) return std::nullopt;
  return cfg->diamondlv;
}

// Nothing means the slot is not in the list; 0 means it is there but empty. Callers depend on the
// difference.
std::optional<int32_t> GuanWeiData::WornAt(int slot) const {
  if (!zbList || slot < 0 || static_cast<size_t>(slot) >= zbList->size()) return std::nullopt;
  return (*zbList)[static_cast<size_t>(slot)];
}

// For a range of 3 to 5, a worn seal of stage 5 is returned and one of stage 6 is not, even though
// its id stays in the list.
std::optional<SiShengEquip> GuanWeiData::getEquipFromCaoWei(int slot) const {
  const auto range = isFitJie(slot);
  const std::optional<int32_t> id = WornAt(slot);
  if (!range || !id || *id == 0) return std::nullopt;
  const std::optional<int> stage = StageOf(*id);
  if (!stage || *stage < range->first || *stage > range->second) return std::nullopt;
  return SiShengEquip{*id};
}

// A worn seal outside the range counts as none, so any fitting seal in the bag then beats it.
// Otherwise the stage must be strictly higher: against a worn stage 4, another 4 gives false and a
// 5 gives true.
bool GuanWeiData::GetGuanYinBetterEquip(int group, int position) const {
  const int slot = GetGuanYinEquipIndexPos(group, position);
  const auto range = isFitJie(slot);
  if (slot < 0 || !range || !ItemData::Instance) return false;
  const std::optional<SiShengEquip> worn = getEquipFromCaoWei(slot);
  const std::optional<int> worn_stage = worn ? StageOf(worn->item_id) : std::nullopt;
  // The bag's seals by id: several copies of one id count once.
  for (const auto& [item_id, count] : ItemData::Instance->GetBagGuanYinItems()) {
    (void)count;
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    // For these items nGodDemonType is compared with the slot number, so a seal is considered for
    // a single slot only.
    if (!cfg || cfg->nGodDemonType != slot) continue;
    if (cfg->diamondlv < range->first || cfg->diamondlv > range->second) continue;
    if (!worn_stage || *worn_stage < cfg->diamondlv) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------- reminders

int GuanWeiData::isEnoughGuanWeiEnoughMaterials() const {
  // Activation is announced without looking at the price or the amount owned.
  if (curLevel <= 0) return 1;
  const NextCost n = NextCostOf(curLevel);
  if (n.top || !n.cost) return 0;
  // Without the role model the amount owned counts as 0.
  const int64_t owned = RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE) : 0;
  return n.cost->count <= owned ? 1 : 0;
}

// The groups are capped at kMaxGroups because no slots are known beyond that, even if the table
// names more. The new rows are built aside and replace the old ones in one step.
void GuanWeiData::isShowRedPoint() {
  std::vector<std::array<int, kGroupSize>> dots;
  const int groups = std::min(static_cast<int>(getLeftListData().size()), kMaxGroups);
  for (int g = 1; g <= groups; ++g) {
    std::array<int, kGroupSize> row{};
    for (int b = 1; b <= kGroupSize; ++b) row[static_cast<size_t>(b - 1)] = GetGuanYinBetterEquip(g, b) ? 1 : 0;
    dots.push_back(row);
  }
  redList = std::move(dots);
}

// Reads only what the last isShowRedPoint left, so call that first when the bag or the worn list
// may have changed.
int GuanWeiData::isShowOutSideRed() const {
  if (!redList) return 0;
  for (const auto& row : *redList)
    for (int v : row)
      if (v > 0) return 1;
  return 0;
}

// ---------------------------------------------------------------------------- suits and seals

std::vector<GuanWeiSuitAttr> GuanWeiData::getCurSuit(int group) const {
  std::vector<GuanWeiSuitAttr> out;
  const std::vector<const SuitRow*> suits = getGuanYinFormSuitConfig();
  if (group < 1 || static_cast<size_t>(group) > suits.size()) return out;
  int index = 1;
  for (const AttrEntry& a : suits[static_cast<size_t>(group - 1)]->attrs) out.push_back({a, index++});
  return out;
}

// The single attribute is wrapped in a list because the formatter takes lists. No profession is
// passed, unlike in the other attribute rows.
AttrShowList GuanWeiData::formatSuitAttr(const GuanWeiSuitAttr& record) {
  return RoleAttrFormat::FormatRoleAttrStr(ToF(AttrList{record.attr}));
}

// Attributes of the same kind stay separate entries here; GetGuanYinAttrShow is where they are
// merged.
AttrList GuanWeiData::getCurAllEquipCfg(const std::vector<SiShengEquip>& list) {
  AttrList out;
  for (const SiShengEquip& e : list)
    if (const ItemConfigRecord* cfg = e.item_id != 0 ? ItemData::Config(e.item_id) : nullptr)
      for (const ItemStaticAttr& a : cfg->staitcAttrs) out.push_back(AttrEntry{a.type, static_cast<int32_t>(a.value), std::nullopt});
  return out;
}

// The rounding applies to the total, not to each seal: two seals worth 10.6 each give 21, not 20.
int64_t GuanWeiData::countCurPower(const std::vector<SiShengEquip>& list) {
  return static_cast<int64_t>(std::floor(AttrListPower(EquipValuation.get(), Prof(), getCurAllEquipCfg(list))));
}

AttrShowList GuanWeiData::GetGuanYinAttrShow(int, const std::vector<SiShengEquip>& list) {
  AttrListF sum;
  // Attributes are added one by one so that repeats merge. The running sum is moved into the call
  // and replaced by its result.
  for (const AttrEntryF& a : ToF(getCurAllEquipCfg(list))) sum = CommonDataManager::AddAttr({a}, std::move(sum));
  return RoleAttrFormat::FormatRoleAttrStr(sum, Prof());
}

// ---------------------------------------------------------------------------- families

std::map<int, SiShengEquip> GuanWeiData::GetSiShengEquipList(int equip_type, int suit_type) const {
  std::map<int, SiShengEquip> out;
  const auto slots = FamilySlots(equip_type, suit_type);
  if (!slots) return out;
  for (int slot = slots->first; slot <= slots->second; ++slot)
    out[slot - slots->first + 1] = SiShengEquip{WornAt(slot).value_or(0)};
  return out;
}

// Keys are slot numbers and start at 0, unlike the family and group maps, which start at 1.
std::map<int, SiShengEquip> GuanWeiData::GetEquipList() const {
  std::map<int, SiShengEquip> out;
  const std::vector<int32_t>& list = getGuanYinZb();
  for (size_t s = 0; s < list.size(); ++s) out[static_cast<int>(s)] = SiShengEquip{list[s]};
  return out;
}

// Group 2 covers slots 40 to 44. With a list of 42 entries it holds positions 1 and 2 only, while
// an empty slot inside the list is present with id 0. The group count is read from the table here,
// so a table that loads later has no effect until the next call.
void GuanWeiData::sortGuanWeiZbList() {
  groupedList.clear();
  const auto t = OfficialPostConfig.get();
  const size_t groups = t ? t->SuitCfg.size() : 0;
  for (size_t k = 0; k < groups; ++k) {
    std::map<int, SiShengEquip> group;
    for (int b = 1; b <= kGroupSize; ++b)
      if (const std::optional<int32_t> id = WornAt(kGroupedFirstSlot + static_cast<int>(k) * kGroupSize + b - 1))
        group[b] = SiShengEquip{*id};
    groupedList.push_back(std::move(group));
  }
}

// Returns a copy of the pieces as stored, without the stage check that getEquipFromCaoWei makes; a
// group outside the rebuilt ones gives an empty map.
std::map<int, SiShengEquip> GuanWeiData::getCurEquipList(int group) const {
  if (group < 1 || static_cast<size_t>(group) > groupedList.size()) return {};
  return groupedList[static_cast<size_t>(group - 1)];
}
