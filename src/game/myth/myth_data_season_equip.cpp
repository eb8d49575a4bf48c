// MythData's season equipment: the positions of each season in the official post's worn
// item-equipment list, the lists of worn pieces with their season score, and the season suits.
#include <algorithm>
#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/myth/myth_data.h"
#include "game/role/role_rule_tips_view.h"
#include "config/text/text_tables.h"

// The key is put together as text: season 2, family 1, k 11 asks for "ItSeason2TokenEquip1Pos11".
// The lookup's empty result passes straight through, so a caller has to test it before using the
// number.
std::optional<int> MythData::GetSeasonPos(int season, int family, int k) {
  return EquipData::GetGuanWeiPosByKey("ItSeason" + std::to_string(season) + "TokenEquip" + std::to_string(family) + "Pos" +
                                       std::to_string(k));
}

int MythData::GetWornItem(int pos) {
  // The test for a negative number has to come before the cast below, which would turn it into a
  // huge index. A worn list that is empty or shorter than the position is caught by the size test.
  if (!GuanWeiData::Instance || pos < 0) return 0;
  const std::vector<int32_t>& worn = GuanWeiData::Instance->getGuanYinZb();
  return static_cast<size_t>(pos) < worn.size() ? worn[static_cast<size_t>(pos)] : 0;
}

// Walks consecutive position numbers, so a season's positions must be numbered without gaps for
// the range to be theirs. With `all`, place n of the list is position first + n; without it the
// places close up and no longer tell the position.
MythEquipList MythData::GetShenHuaquipList(int first, int last, bool all) const {
  MythEquipList out;
  for (int pos = first; pos <= last; ++pos) {
    const int item_id = GetWornItem(pos);
    if (item_id == 0 && !all) continue;
    out.list.push_back(MythEquipSlot{pos, item_id});
    // An item without a config row keeps its place in the list and adds nothing to the score.
    if (item_id != 0)
      if (const ItemConfigRecord* cfg = ItemData::Config(item_id)) out.score += cfg->diamondlv;
  }
  return out;
}

MythEquipList MythData::GetSoulEquipList(int /*family*/, bool all, bool special_only, std::optional<int> season) const {
  const int s = season.value_or(GetCurSelectSeason());
  // The special positions are the last five, 11 to 15, so they share the end of the range with the
  // full list.
  const std::optional<int> first = GetSeasonPos(s, 1, special_only ? 11 : 1);
  const std::optional<int> last = GetSeasonPos(s, 1, GetEquipNum());
  if (!first || !last) return {};
  return GetShenHuaquipList(*first, *last, all);
}

MythEquipList MythData::GetSeasonEquipDataByIndex(int family) const {
  const int s = GetCurSelectSeason();
  const std::optional<int> first = GetSeasonPos(s, family, 1);
  const std::optional<int> last = GetSeasonPos(s, family, GetEquipNum());
  if (!first || !last) return {};
  return GetShenHuaquipList(*first, *last, true);
}

int MythData::GetFIreEquipScore(std::optional<int> season) const {
  const int s = season.value_or(GetActSeason());
  // The season is passed on explicitly, because GetSoulEquipList would otherwise fall back to the
  // selected season while this score defaults to the active one.
  return GetSoulEquipList(1, false, false, s).score + GetJueXingPingFen(s);
}

int MythData::GetSuitType(int season, int family) {
  namespace R = RoleRuleTipsView;
  if (family == 1) switch (season) {
      case 1: return R::MythEraSeason1Suit1;
      case 2: return R::MythEraSeason2Suit1;
      case 3: return R::MythEraSeason3Suit1;
      case 4: return R::MythEraSeason4Suit1;
      case 5: return R::MythEraSeason5Suit1;
      default: break;
    }
  return R::MythEraSeason1Suit1;
}

// Builds the lookup for a suit type on first use and returns a pointer into the map. Later
// insertions do not move a std::map's entries, so the pointer stays valid while the entry exists.
const MythData::SuitCache* MythData::SuitOf(int suit_type) {
  if (const auto it = equipSuitCfg.find(suit_type); it != equipSuitCfg.end()) return &it->second;
  const SuitConfigTable* t = SuitConfig.get();
  if (!t) return nullptr;  // not cached: the table may load later
  // The entry is made before any row is found, so a type without rows is cached with no grades;
  // the caller has to test for that.
  SuitCache& cache = equipSuitCfg[suit_type];
  for (const SuitRow& row : t->Suit) {
    if (row.suitType != suit_type) continue;
    cache.grades.push_back(row);
    // The grade is the row's place among the rows of its type, counted from 1, so the table's row
    // order sets the grade order.
    const int grade = static_cast<int>(cache.grades.size());
    // emplace keeps the first entry, so an item listed in two rows counts as the lower grade.
    for (int32_t item_id : row.items) cache.grade_of_item.emplace(item_id, grade);
    cache.size = static_cast<int>(row.items.size());
  }
  return &cache;
}

std::vector<MythSuitBlock> MythData::GetSeasonEquipSuitDataByIndex(int family) {
  const MythEquipList worn = GetSoulEquipList(family, true, false);
  const SuitCache* suit = SuitOf(GetSuitType(GetCurSelectSeason(), family));
  if (!suit || suit->grades.empty()) return {};
  const int grades = static_cast<int>(suit->grades.size());
  // The grade of each suit position's piece (0: empty or not of the suit).
  std::vector<int> grade_at;
  // The list was asked for with `all`, so empty positions hold their place and grade_at[i] belongs
  // to suit position i + 1.
  for (size_t place = 0; place < worn.list.size() && static_cast<int>(place) < suit->size; ++place) {
    const auto it = suit->grade_of_item.find(worn.list[place].item_id);
    grade_at.push_back(worn.list[place].item_id != 0 && it != suit->grade_of_item.end() ? it->second : 0);
  }
  // The current grade is the lowest among the worn suit pieces; empty places do not pull it down.
  // Pieces of grades 3, 2, 0, 2 give 2, and the blocks for grades 2 and 3 then count three and
  // one.
  int current = 0;
  for (int g : grade_at)
    if (g > 0 && (current == 0 || g < current)) current = g;
  // Without a suit piece the first grade is shown, which also keeps the g - 1 index below from
  // going under zero.
  if (current == 0) current = 1;

  std::vector<MythSuitBlock> out;
  for (int g : {current, std::min(current + 1, grades)}) {
    const SuitRow& row = suit->grades[static_cast<size_t>(g) - 1];
    MythSuitBlock b;
    b.grade = g;
    b.posList.assign(static_cast<size_t>(suit->size), false);
    // A piece of a higher grade also counts for the lower one, hence the comparison with >= and
    // not equality.
    for (size_t i = 0; i < grade_at.size(); ++i)
      if (grade_at[i] >= g) {
        b.posList[i] = true;
        ++b.active_count;
      }
    b.isActive = b.active_count >= suit->size;
    b.name = Language::Instance ? Language::Instance->Format("Myth", "EquipSuitName", row.name, b.active_count, suit->size) : row.name;
    b.attr_list = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(row.attrs));
    // The piece-count line is put before the first attribute only, in one colour when the grade is
    // complete and another when it is not.
    if (!b.attr_list.empty() && Language::Instance) {
      AttrShowRow& first = b.attr_list.front();
      first.type_str = Language::Instance->Format("Myth", "EquipSuitActiveNum", b.isActive ? "36FF00" : "FFF7D8", suit->size) +
                       " " + first.type_str + ":";
    }
    out.push_back(std::move(b));
  }
  return out;
}
