/*
 * Turns the pushed card levels and the merged card table into the records, attribute figures and
 * reminder counts of the card book. Nearly every query goes through two lookups, GetCardLevel for
 * where a card stands and Row for its table row, and both answer an unknown card with a neutral
 * value instead of failing. The derived figures are worked out anew at each call, so they follow
 * the stored levels without any invalidation. The exception is the selected card, a copied record
 * that refreshCardData has to rebuild after the levels change.
 */
#include "game/handbook/hand_book_data.h"

#include <algorithm>
#include <cmath>

#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "runtime/models/role_data.h"

namespace {

// Sums the values of a list per attribute type into `into`.
void AddByType(std::map<int, double>& into, const AttrList& list) {
  // A type not yet in the map starts at 0, so repeated types add up instead of overwriting each
  // other.
  for (const AttrEntry& a : list) into[a.type] += a.value;
}

}  // namespace

HandBookData::HandBookData() : Singleton(this, "[HandBookData]:Attempt to create singleton twice!") {
  if (const BossImageCardTable* t = BossImageCardConfig.get()) bossImageCardConfig = *t;
  if (const BossImageCardTable* o = BossImageCardConfig2.get()) bossImageCardConfig = bossImageCardConfig.OverlaidBy(*o);
}

// ================================================================================ levels

int HandBookData::GetCardLevel(int type, int card_index) const {
  auto it = cardListLevel.find(type);
  // Card indexes count from 1. With levels {3, 0, 5}, index 3 reads 5, while index 4, index 0 and
  // an unknown type all read 0. The test for values below 1 comes first, so a negative index never
  // reaches the unsigned cast.
  if (it == cardListLevel.end() || card_index < 1 || static_cast<size_t>(card_index) > it->second.size()) return 0;
  return it->second[static_cast<size_t>(card_index - 1)];
}

void HandBookData::setCardLevelList(const std::map<int32_t, std::vector<int32_t>>& cardList) {
  // The whole list of a type is swapped, so a shorter list drops the cards past its end back to
  // level 0.
  for (const auto& [type, levels] : cardList) cardListLevel[type] = std::vector<int>(levels.begin(), levels.end());
}

const BossImageCardRow* HandBookData::Row(int type, int card_index, int level) const {
  const BossImageCardRows* rows = bossImageCardConfig.ImageCard(type);
  if (!rows || card_index < 1 || level < 1) return nullptr;
  // Card 2 at level 15 is looked up under 2 x 10000 + 15 = 20015. The returned pointer leads into
  // the model's own table, so callers read it in place and copy what they keep.
  auto it = rows->find(card_index * BossImageCardTable::kLevelKey + level);
  return it == rows->end() ? nullptr : &it->second;
}

bool HandBookData::SuitComplete(int type, const std::vector<int32_t>& index_list) const {
  // An empty list would pass the loop below and count as complete, so it is refused first.
  if (index_list.empty()) return false;
  for (int32_t i : index_list)
    if (GetCardLevel(type, i) <= 0) return false;
  return true;
}

// ================================================================================ records

std::optional<HandBookCardInfo> HandBookData::GetCardCfg(int type, int card_index, int level) const {
  // The max lets level 0 borrow the level-1 row. A negative level would borrow it too, which is
  // why the next line rejects it separately.
  const BossImageCardRow* row = Row(type, card_index, std::max(level, 1));
  if (!row || level < 0) return std::nullopt;
  HandBookCardInfo info;
  info.row = *row;
  info.level = level;
  info.type = type;
  info.cardIndex = card_index;
  info.isLock = true;
  // Name, quality and picture come from the item the card is paid with; a row without a cost
  // leaves them empty or 0.
  if (!row->consume.empty()) {
    info.cardId = row->consume.front().id;
    if (const ItemConfigRecord* cfg = ItemData::Config(info.cardId)) {
      info.name = cfg->name;
      info.quality = cfg->showQuality;
    }
  }
  return info;
}

std::vector<HandBookSuitInfo> HandBookData::GetSuitCfg(int type) const {
  std::vector<HandBookSuitInfo> out;
  const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type);
  if (!suits) return out;
  int pos = 0;
  for (const BossImageCardSuit& cfg : *suits) {
    ++pos;
    HandBookSuitInfo s;
    s.cfg = cfg;
    s.suitIndex = pos;
    s.type = type;
    if (Language::Instance) s.name = Language::Instance->TextAt({"HandBook", "suitNameList", type, pos});
    for (int32_t index : cfg.indexList) {
      const int level = GetCardLevel(type, index);
      if (std::optional<HandBookCardInfo> card = GetCardCfg(type, index, level)) s.info.cardInfoList.push_back(std::move(*card));
      // Counted even when the card has no record. Such a card takes no slot in the list, yet the
      // suit still needs it to become active.
      ++s.maxNum;
      if (level > 0) ++s.activeNum;
    }
    while (s.info.cardInfoList.size() < static_cast<size_t>(kSuitSlots)) s.info.cardInfoList.push_back(HandBookCardInfo{});
    s.isActive = s.maxNum > 0 && s.activeNum == s.maxNum;
    out.push_back(std::move(s));
  }
  return out;
}

// ================================================================================ attributes

AttrList HandBookData::GetCardShowAttr(int type, int card_index, int level) const {
  const BossImageCardRow* row = Row(type, card_index, std::max(level, 1));
  if (!row || level < 0) return {};
  AttrList out = row->attr;
  // Level 0 keeps the attribute types but zeroes the values, so an unactivated card still lists
  // what it will give, and the gain to level 1 comes out as the full level-1 value.
  if (level == 0)
    for (AttrEntry& a : out) a.value = 0;
  return out;
}

AttrList HandBookData::GetNextCardShowAttr(int type, int card_index, int level) const {
  // A level without a row of its own shows nothing to gain.
  if (level > 0 && !Row(type, card_index, level)) return {};
  // Past the top level there is no next row, so this list is empty and so is the result. Otherwise
  // each value becomes a difference: 100 now and 130 at the next level gives 30. A type that only
  // the next level has keeps its whole value.
  AttrList next = GetCardShowAttr(type, card_index, level + 1);
  const AttrList now = GetCardShowAttr(type, card_index, level);
  for (AttrEntry& a : next)
    for (const AttrEntry& b : now)
      if (b.type == a.type) {
        a.value -= b.value;
        break;
      }
  return next;
}

AttrListF HandBookData::GetCardAttr(int type, int card_index, int level) const {
  AttrListF out;
  if (level == 0) {
    for (const AttrEntry& a : GetCardShowAttr(type, card_index, 0)) out.push_back(AttrEntryF{a.type, 0, a.job});
    return out;
  }
  const BossImageCardRow* row = Row(type, card_index, level);
  if (!row) return out;
  // The card's own percentages and those of its completed suit are summed per type before they are
  // applied, so they add and do not compound. A base of 200 with 10 from the card and 5 from the
  // suit gives 200 + 200 x 15 / 100 = 230.
  std::map<int, double> percent;
  if (row->attrAdd) AddByType(percent, *row->attrAdd);
  if (SuitComplete(type, row->indexList))
    if (const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type))
      if (row->suitIndex >= 1 && static_cast<size_t>(row->suitIndex) <= suits->size()) {
        const BossImageCardSuit& suit = (*suits)[static_cast<size_t>(row->suitIndex - 1)];
        if (suit.attrAdd) AddByType(percent, *suit.attrAdd);
      }
  for (const AttrEntry& a : row->attr) {
    double v = a.value;
    auto p = percent.find(a.type);
    if (p != percent.end() && p->second > 0) v += v * p->second / 100;
    out.push_back(AttrEntryF{a.type, v, a.job});
  }
  return out;
}

bool HandBookData::GetIsActive(int type, int card_index) const {
  // For a card at level 0 the level-1 row serves only to supply the list of suit members.
  const BossImageCardRow* row = Row(type, card_index, std::max(GetCardLevel(type, card_index), 1));
  return row && SuitComplete(type, row->indexList);
}

bool HandBookData::GetIsActiveBySuitIndex(int type, int suit_index) const {
  const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type);
  if (!suits || suit_index < 1 || static_cast<size_t>(suit_index) > suits->size()) return false;
  return SuitComplete(type, (*suits)[static_cast<size_t>(suit_index - 1)].indexList);
}

std::vector<HandBookAddRow> HandBookData::GetAddAttrShow(int type, int card_index, int level) const {
  std::vector<HandBookAddRow> out;
  // The two arms of the conditional make a temporary vector, a copy of the configured list or an
  // empty one; binding it to a const reference keeps it alive to the end of the method.
  const std::vector<int32_t>& locks = bossImageCardConfig.lockLevel ? *bossImageCardConfig.lockLevel : std::vector<int32_t>{};
  if (locks.empty()) return out;
  // The row at the last lock level decides how many bonus rows are shown, so bonuses still locked
  // appear as well.
  const BossImageCardRow* last = Row(type, card_index, locks.back());
  if (!last || !last->attrAdd) return out;
  auto entry = [&](int lock_level, size_t i) -> const AttrEntry* {
    const BossImageCardRow* r = Row(type, card_index, lock_level);
    return r && r->attrAdd && i < r->attrAdd->size() ? &(*r->attrAdd)[i] : nullptr;
  };
  for (size_t i = 0; i < last->attrAdd->size(); ++i) {
    HandBookAddRow row;
    row.lockLevel = i < locks.size() ? locks[i] : locks.back();
    row.active = row.lockLevel <= level;
    const AttrEntry* shown = nullptr;
    // Searches from the last lock level down for one already reached, which relies on the list
    // being ascending. With locks {10, 20, 30} and level 25, row 0 is active and shows the first
    // entry of the level-20 row, not of the level-10 row.
    for (auto it = locks.rbegin(); it != locks.rend() && !shown; ++it)
      if (*it <= level) shown = entry(*it, i);
    // Nothing reached holds this entry, so the row previews the value at its own lock level. In
    // the example above, the third row falls back to level 30 if the level-20 row has only two
    // entries.
    if (!shown) shown = entry(row.lockLevel, i);
    if (shown) row.attr = *shown;
    out.push_back(row);
  }
  return out;
}

AttrList HandBookData::GetSuitAttr(int type, int suit_index) const {
  const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type);
  if (!suits || suit_index < 1 || static_cast<size_t>(suit_index) > suits->size()) return {};
  const BossImageCardSuit& s = (*suits)[static_cast<size_t>(suit_index - 1)];
  // Flat attributes win over percentages when a suit has both.
  if (s.attr) return *s.attr;
  return s.attrAdd ? *s.attrAdd : AttrList{};
}

AttrListF HandBookData::GetAllCardAttr() const {
  // Every stored type and every stored card index: a type or card the server left out reads
  // as level 0 and adds nothing, without hiding the cards after it.
  std::map<int, double> total;
  for (const auto& [type, levels] : cardListLevel) {
    for (size_t i = 0; i < levels.size(); ++i)
      for (const AttrEntryF& a : GetCardAttr(type, static_cast<int>(i + 1), levels[i])) total[a.type] += a.value;
    // Only a suit's flat attributes are added here; its percentages are already inside the
    // GetCardAttr values, and adding them again would count them twice.
    if (const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type))
      for (const BossImageCardSuit& s : *suits)
        if (s.attr && SuitComplete(type, s.indexList)) AddByType(total, *s.attr);
  }
  AttrListF out;
  for (const auto& [type, value] : total) {
    // Rounding down happens once, on the total: 10.6 and 0.6 make 11.2 and show as 11, where
    // rounding each part first would give 10. Totals below 1 are left out.
    const double whole = std::floor(value);
    if (whole > 0) out.push_back(AttrEntryF{type, whole, std::nullopt});
  }
  return out;  // the map keeps the types ascending
}

AttrShowList HandBookData::GetAttrShow(const AttrList& list) {
  AttrListF f;
  for (const AttrEntry& a : list) f.push_back(AttrEntryF{a.type, static_cast<double>(a.value), a.job});
  const std::optional<int64_t> prof =
      RoleData::Instance ? std::optional<int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : std::nullopt;
  return RoleAttrFormat::FormatRoleAttrStr(f, prof);
}

// ================================================================================ selected card

void HandBookData::refreshCardData() {
  if (!selectCardInfo) return;
  const int type = selectCardInfo->type, index = selectCardInfo->cardIndex;
  // If the table has no record for the new level, the selection becomes empty, and later refreshes
  // return early until a card is selected again.
  selectCardInfo = GetCardCfg(type, index, GetCardLevel(type, index));
}

// ================================================================================ reminders

int64_t HandBookData::HeldOf(const ConsumeEntry& entry) {
  const ItemData* items = ItemData::Instance;
  if (!items) return 0;
  // Id 0 marks a currency, which is told apart by its type; without a positive type nothing is
  // held.
  if (entry.id == 0) return entry.type > 0 ? items->GetItemNumInBagById(0, entry.type) : 0;
  return items->GetItemNumInBagById(entry.id);
}

bool HandBookData::IsCardUpgradable(int type, int card_index) const {
  const int level = GetCardLevel(type, card_index);
  if (level > 0 && !Row(type, card_index, level)) return false;  // a level the table does not know
  // At level 0 this is the level-1 row, so activating and raising a card share one check. At the
  // top level there is no next row and the card never counts.
  const BossImageCardRow* next = Row(type, card_index, level + 1);
  if (!next) return false;
  for (const ConsumeEntry& c : next->consume)
    if (HeldOf(c) < c.count) return false;
  return true;
}

int HandBookData::GetRemindNumByCard(int type, int card_index) const {
  if (!HasCardInfo()) return 0;
  return IsCardUpgradable(type, card_index) ? 1 : 0;
}

int HandBookData::GetRemindNumByIndex(int type) const {
  if (!HasCardInfo()) return 0;
  const BossImageCardSuits* suits = bossImageCardConfig.SuitCfg(type);
  if (!suits) return 0;
  int n = 0;
  for (const BossImageCardSuit& s : *suits)
    for (int32_t index : s.indexList) n += IsCardUpgradable(type, index) ? 1 : 0;
  return n;
}

int HandBookData::GetRemindNum() const {
  if (!HasCardInfo()) return 0;
  // The count comes from the table, so without indexToCard the sum is 0 whatever the levels are.
  const int types = bossImageCardConfig.indexToCard ? static_cast<int>(bossImageCardConfig.indexToCard->size()) : 0;
  int n = 0;
  for (int type = 1; type <= types; ++type) n += GetRemindNumByIndex(type);
  return n;
}
