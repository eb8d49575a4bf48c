// ItemData: the grid key index and the suit-position lookups.
//
// Invariants after each grid operation: Count is the number of records in the grid; IdNum[id][b]
// is the sum of num over the grid's records of that id and bind state b; every grid record
// stands once in IdData, in the list of the id under which it, or the record it replaced, was
// added. The grid changes first and the index follows before any change callback runs.
#include <algorithm>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/role/role_rule_tips_view.h"

namespace {
// Reads extra as the former count, which "change" passes. If extra holds something else the result
// is 0, and the full new count is then added.
int64_t OldNum(const GridKeyExtra& extra) {
  const int64_t* n = std::get_if<int64_t>(&extra);
  return n ? *n : 0;
}
// Reads extra as the replaced record, which "extra_change" passes; null when it holds another
// kind.
ItemPtr OldRecord(const GridKeyExtra& extra) {
  const ItemPtr* p = std::get_if<ItemPtr>(&extra);
  return p ? *p : nullptr;
}
}  // namespace

// Keeps the three parts of the index in step for one grid operation. An empty handle means "add"
// throughout. Parts not yet created are set up first, so an operation may arrive before any
// "Init".
void ItemData::HandleGridKeyData(std::string_view handle, const ItemPtr& item, const GridKeyExtra& extra) {
  GridKeyIndex& idx = grid_key_data_list_;
  const bool init = handle == "Init";
  if (!idx.IdNum || init) idx.IdNum.emplace();
  if (!idx.IdData || init) idx.IdData.emplace();
  if (!idx.Count || init) idx.Count = 0;
  // "Init" only empties the index and ignores item; records must then be entered one by one with
  // "add".
  if (init) return;
  if (!item) return;
  HandleItemKeyTblIdNum(handle, *idx.IdNum, item, extra);
  HandleItemKeyTblIdData(handle, *idx.IdData, item, extra);
  idx.Count = HandleItemKeyTblCount(handle, *idx.Count);
}

// Adds or takes away the whole count of a record. BindState picks the slot and so has to be 0 or
// 1.
void ItemData::HandleIdNumTbl(IdNumTbl& tbl, const ItemRecord& item, bool subtract) {
  std::array<int64_t, 2>& pair = tbl[item.item_id];  // created as {0, 0} on first use
  pair[static_cast<size_t>(BindState(item))] += subtract ? -item.num : item.num;
}

void ItemData::HandleItemKeyTblIdNum(std::string_view handle, IdNumTbl& tbl, const ItemPtr& item,
                                     const GridKeyExtra& extra) {
  if (handle.empty() || handle == "add") {
    HandleIdNumTbl(tbl, *item, false);
  } else if (handle == "delete") {
    HandleIdNumTbl(tbl, *item, true);
  } else if (handle == "change") {
    std::array<int64_t, 2>& pair = tbl[item->item_id];
    // Applies only the difference: a stack going from 5 to 8 arrives with 5 in extra and adds 3.
    // Both counts are booked under the item's present id and bind state, so a change of either
    // belongs to "extra_change".
    pair[static_cast<size_t>(BindState(*item))] += item->num - OldNum(extra);
  } else if (handle == "extra_change") {
    // The old record must be a separate object that still holds its former id, bind state and
    // count. Were it the same object as item, the subtraction and the addition below would cancel
    // out. Example: unbound 5 replaced by bound 5 of the same id moves 5 from one slot to the
    // other.
    if (ItemPtr old = OldRecord(extra)) {
      std::array<int64_t, 2>& was = tbl[old->item_id];
      was[static_cast<size_t>(BindState(*old))] -= old->num;
    }
    HandleIdNumTbl(tbl, *item, false);
  }
}

// There is no branch for "change": the lists hold shared records, not counts, so a new num needs
// no work here.
void ItemData::HandleItemKeyTblIdData(std::string_view handle, IdDataTbl& tbl, const ItemPtr& item,
                                      const GridKeyExtra& extra) {
  if (handle.empty() || handle == "add") {
    tbl[item->item_id].push_back(item);
  } else if (handle == "delete") {
    auto it = tbl.find(item->item_id);
    if (it == tbl.end()) return;
    auto& list = it->second;
    // Matches by series rather than by pointer, so the caller may pass another object that
    // describes the same record.
    auto pos = std::find_if(list.begin(), list.end(), [&](const ItemPtr& p) { return p->series == item->series; });
    if (pos != list.end()) list.erase(pos);
    if (list.empty()) tbl.erase(it);  // an id with no record has no list
  } else if (handle == "extra_change") {
    ItemPtr old = OldRecord(extra);
    if (!old) return;
    auto it = tbl.find(old->item_id);
    if (it == tbl.end()) return;
    // Replacing in place keeps the position in the list and its length, which fits
    // HandleItemKeyTblCount leaving the count alone for this handle.
    for (ItemPtr& p : it->second)
      if (p->series == old->series) {
        p = item;  // in the old id's list: lookups by the old id pass over it once the id changed
        break;
      }
  }
}

// Only adding and deleting move the count; both kinds of change keep the number of records. It
// counts records, not pieces, so a stack of 99 adds 1.
int64_t ItemData::HandleItemKeyTblCount(std::string_view handle, int64_t count) {
  if (handle.empty() || handle == "add") return count + 1;
  if (handle == "delete") return count - 1;
  return count;
}

// ---------------------------------------------------------------------------------- suit positions

namespace {

using ItemSuit = ItemData::SuitRange;
using G = EquipGuanWeiTypeIndex;
using E = EquipIndex;
namespace R = RoleRuleTipsView;

// Both ends of a range are inclusive. Ranges are tried in the order given, so the first would win
// if two overlapped; a position in none gives nullopt.
std::optional<ItemSuit> FirstRange(std::initializer_list<ItemSuit> ranges, int pos) {
  for (const ItemSuit& r : ranges)
    if (pos >= r.first && pos <= r.last) return r;
  return std::nullopt;
}

// The order fire, ice, thunder, earth is relied on by GetHuaShenTypeByPos, which pairs these rows
// with its item types by index.
constexpr ItemSuit kHuaShen[] = {
    {R::HuaShenFireSuit, G::ItHuaShenFireEquipPos1, G::ItHuaShenFireEquipPos10},
    {R::HuaShenIceSuit, G::ItHuaShenIceEquipPos1, G::ItHuaShenIceEquipPos10},
    {R::HuaShenThunderSuit, G::ItHuaShenThunderEquipPos1, G::ItHuaShenThunderEquipPos10},
    {R::HuaShenEarthSuit, G::ItHuaShenEarthEquipPos1, G::ItHuaShenEarthEquipPos10},
};

}  // namespace

// Returns the whole range, not just the suit, so the caller also learns the first and last
// position to walk.
std::optional<ItemData::SuitRange> ItemData::GetHuaShenSuitTypeByPos(int pos) {
  return FirstRange({kHuaShen[0], kHuaShen[1], kHuaShen[2], kHuaShen[3]}, pos);
}

// These bounds come from EquipIndex, unlike the other suit lookups here, which use
// EquipGuanWeiTypeIndex; pos must be in the matching numbering.
std::optional<ItemData::SuitRange> ItemData::GetXianYuSuitTypeByPos(int pos) {
  return FirstRange({{R::GodFieldSuit1, E::itGodField1Pos1, E::itGodField1Pos10},
                     {R::GodFieldSuit2, E::itGodField2Pos1, E::itGodField2Pos10},
                     {R::GodFieldSuit3, E::itGodField3Pos1, E::itGodField3Pos10}},
                    pos);
}

std::optional<ItemData::SuitRange> ItemData::GetWingSuitTypeByPos(int pos) {
  return FirstRange({{R::WingEquipSuit1, G::ItWingEquipType1Pos1, G::ItWingEquipType1Pos4},
                     {R::WingEquipSuit2, G::ItWingEquipType2Pos1, G::ItWingEquipType2Pos4}},
                    pos);
}

// With a single suit the lookup amounts to a test whether pos lies within Pos1 to Pos6.
std::optional<ItemData::SuitRange> ItemData::GetMoonElfSuitTypeByPos(int pos) {
  return FirstRange({{R::MoonElfEquipSuit, G::ItMoonElfEquipPos1, G::ItMoonElfEquipPos6}}, pos);
}

// One suit per season: the position alone tells the season, and a further season needs a row of
// its own here.
std::optional<ItemData::SuitRange> ItemData::GetMythEraSuitTypeByPos(int pos) {
  return FirstRange({{R::MythEraSeason1Suit1, G::ItSeason1TokenEquip1Pos1, G::ItSeason1TokenEquip1Pos10},
                     {R::MythEraSeason2Suit1, G::ItSeason2TokenEquip1Pos1, G::ItSeason2TokenEquip1Pos10},
                     {R::MythEraSeason3Suit1, G::ItSeason3TokenEquip1Pos1, G::ItSeason3TokenEquip1Pos10},
                     {R::MythEraSeason4Suit1, G::ItSeason4TokenEquip1Pos1, G::ItSeason4TokenEquip1Pos10},
                     {R::MythEraSeason5Suit1, G::ItSeason5TokenEquip1Pos1, G::ItSeason5TokenEquip1Pos10}},
                    pos);
}

// The twelve positions are split into suits of four, so ItShengXiaoEquipPos6 falls in the second
// range and yields ShengXiaoEquipSuit2.
std::optional<ItemData::SuitRange> ItemData::GetSXSuitTypeByPos(int pos) {
  return FirstRange({{R::ShengXiaoEquipSuit1, G::ItShengXiaoEquipPos1, G::ItShengXiaoEquipPos4},
                     {R::ShengXiaoEquipSuit2, G::ItShengXiaoEquipPos5, G::ItShengXiaoEquipPos8},
                     {R::ShengXiaoEquipSuit3, G::ItShengXiaoEquipPos9, G::ItShengXiaoEquipPos12}},
                    pos);
}

// Uses the same ranges as GetHuaShenSuitTypeByPos but answers with the item type that belongs in
// the position.
std::optional<int> ItemData::GetHuaShenTypeByPos(int pos) {
  // Must stay in the row order of kHuaShen: a position in the ice range matches row 1 and returns
  // types[1], the ice item type.
  const int types[] = {ItemType::ItHuaShenFireEquipItem, ItemType::ItHuaShenIceEquipItem,
                       ItemType::ItHuaShenThunderEquipItem, ItemType::ItHuaShenEarthEquipItem};
  // The bound is the length of both arrays; a new element needs a row in each and a higher bound,
  // and also a place in the list of GetHuaShenSuitTypeByPos.
  for (size_t i = 0; i < 4; ++i)
    if (pos >= kHuaShen[i].first && pos <= kHuaShen[i].last) return types[i];
  return std::nullopt;
}
