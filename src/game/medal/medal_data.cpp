/*
 * Answers questions about the medal book by joining the configured pages with the level list
 * received from the server. Pages, medal indexes and levels count from 1, while the vectors count
 * from 0; LevelRow and TopLevel convert and turn anything out of range into null or 0. The
 * constructor gathers what the levels cost into two sets, by which the controller judges bag and
 * currency changes. The window's questions concern one shown page, while the reminder count and
 * the total score run over the pages. A level's cost is its first consume entry.
 */
#include "game/medal/medal_data.h"

#include <cmath>

#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/role_attr_format.h"
#include "runtime/models/role_data.h"

namespace {

const MedalLevelRow* LevelRow(const MedalPage* page, int index, int level) {
  if (!page || index < 1 || static_cast<size_t>(index) > page->size()) return nullptr;
  // Index 2, level 3 reads element 1 of the page, then element 2 of that medal.
  const std::vector<MedalLevelRow>& levels = (*page)[static_cast<size_t>(index - 1)];
  if (level < 1 || static_cast<size_t>(level) > levels.size()) return nullptr;
  return &levels[static_cast<size_t>(level - 1)];
}

int TopLevel(const MedalPage* page, int index) {
  // An unknown medal has top level 0, which callers take as having no levels.
  if (!page || index < 1 || static_cast<size_t>(index) > page->size()) return 0;
  return static_cast<int>((*page)[static_cast<size_t>(index - 1)].size());
}

const MedalPage* PageOf(int page) {
  const auto t = MedalBookConfig.get();
  return t ? t->Page(page) : nullptr;
}

// What the role holds toward a cost: the unbound copies of an item (type 0), else the amount of
// the currency of that award type.
int64_t Held(const ConsumeEntry& c) {
  if (!ItemData::Instance) return 0;
  return ItemData::Instance->GetItemNumInBagById(c.type == 0 ? c.id : 0, c.type);
}

int64_t RoleProf() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

}  // namespace

MedalData::MedalData() : Singleton(this, "[MedalData] Attemp to create a singleton twice !") {
  const auto t = MedalBookConfig.get();
  if (!t) return;
  for (int p = 1; p <= t->maxPage; ++p) {
    const MedalPage* page = t->Page(p);
    if (!page) continue;
    for (const std::vector<MedalLevelRow>& medal : *page)
      for (const MedalLevelRow& row : medal) {
        if (row.consume.empty()) continue;
        const ConsumeEntry& c = row.consume.front();
        // Type 0 marks an item, stored by id; other types are currencies, stored by award type.
        // Sets keep a cost shared by several levels once.
        if (c.type == 0) consumeItemids.insert(c.id);
        else consumeCurrencies.insert(c.type);
      }
  }
}

void MedalData::SetLevelList(const std::vector<std::vector<MsgMedalLevel>>& list) { level_list_ = list; }

bool MedalData::AddLevelList(const MsgMedalLevel& entry) {
  for (std::vector<MsgMedalLevel>& page : level_list_)
    for (MsgMedalLevel& e : page)
      if (e.page == entry.page && e.index == entry.index) {
        e.level = entry.level;
        return true;
      }
  return false;
}

int MedalData::GetLevel(int index) const {
  // Before the first list arrives each medal reads as level 0. The lookup below goes by place in
  // the first page, so entries must stand in index order.
  if (level_list_.empty() || index < 1) return 0;
  const std::vector<MsgMedalLevel>& page = level_list_.front();
  return static_cast<size_t>(index) <= page.size() ? page[static_cast<size_t>(index - 1)].level : 0;
}

const MedalPage* MedalData::GetMedaCfg() { return PageOf(kShownPage); }

int MedalData::GetMaxLevel(int index) { return TopLevel(GetMedaCfg(), index); }

MedalData::NextCost MedalData::GetMedalUpgradeConsume(int index) const {
  NextCost out;
  const int top = GetMaxLevel(index);
  if (top == 0) return out;
  const int level = GetLevel(index);
  out.full = level >= top;
  // A row holds the cost of reaching its level: at level 3 of 10 the cost is in row 4. At level 10
  // there is no row 11, so row 10's cost is returned with full set.
  const MedalLevelRow* row = LevelRow(GetMedaCfg(), index, out.full ? top : level + 1);
  if (row && !row->consume.empty()) out.cost = row->consume.front();
  return out;
}

int64_t MedalData::MedalBagNum(int index) const {
  const NextCost next = GetMedalUpgradeConsume(index);
  return next.cost ? Held(*next.cost) : 0;
}

MedalData::LevelAttrs MedalData::GetMedalAttr(int index, int level) {
  LevelAttrs out;
  const MedalPage* page = GetMedaCfg();
  // A medal not yet gained borrows level 1's attributes with their values zeroed, so the window
  // can list the same attributes before and after.
  if (level <= 0) {
    if (const MedalLevelRow* first = LevelRow(page, index, 1))
      out.cur = RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(first->attr));
  } else if (const MedalLevelRow* row = LevelRow(page, index, level)) {
    out.cur = RoleAttrFormat::ToAttrListF(row->attr);
  }
  // At the top level next stays empty, which GetMedalAttrShow turns into lines without a next
  // value.
  if (level + 1 <= TopLevel(page, index))
    if (const MedalLevelRow* next = LevelRow(page, index, level + 1)) out.next = RoleAttrFormat::ToAttrListF(next->attr);
  return out;
}

std::vector<FourInagesAttrLine> MedalData::GetMedalAttrShow(int index, int level) {
  const LevelAttrs attrs = GetMedalAttr(index, level);
  const AttrShowList cur = RoleAttrFormat::FormatRoleAttrStr(attrs.cur, RoleProf());
  const AttrShowList next = RoleAttrFormat::FormatRoleAttrStr(attrs.next, RoleProf());
  std::vector<FourInagesAttrLine> out;
  for (size_t i = 0; i < cur.size(); ++i) {
    FourInagesAttrLine line{cur[i], std::nullopt};
    // Current and next are paired by place, so both levels must list their attributes in the same
    // order. Extra entries of the next level are dropped.
    if (i < next.size()) line.next_attr = next[i];
    out.push_back(std::move(line));
  }
  return out;
}

bool MedalData::IsMedalUpgradable(int index) const {
  const NextCost next = GetMedalUpgradeConsume(index);
  // The full test is needed because a finished medal still reports its top row's cost.
  return next.cost && !next.full && next.cost->count <= MedalBagNum(index);
}

int MedalData::GetMedalNum() const {
  if (level_list_.empty()) return 0;
  const auto t = MedalBookConfig.get();
  if (!t) return 0;
  int n = 0;
  for (int p = 1; p <= t->maxPage; ++p) {
    // The server may have sent fewer pages than are configured; pages without levels are not
    // counted.
    if (static_cast<size_t>(p) > level_list_.size()) break;
    const MedalPage* page = t->Page(p);
    const std::vector<MsgMedalLevel>& entries = level_list_[static_cast<size_t>(p - 1)];
    for (size_t j = 0; j < entries.size(); ++j) {
      const int index = static_cast<int>(j) + 1;
      const int level = entries[j].level;
      // Also skips the entries of an unconfigured page, whose top level is 0.
      if (level >= TopLevel(page, index)) continue;
      const MedalLevelRow* row = LevelRow(page, index, level + 1);
      if (!row || row->consume.empty()) continue;
      const ConsumeEntry& c = row->consume.front();
      // Each medal is measured against the whole holding, with nothing set aside for the others:
      // two medals costing 10 each both count when 10 are held.
      if (c.count > 0 && Held(c) >= c.count) ++n;
    }
  }
  return n;
}

int64_t MedalData::GetTotalBattle() const {
  const auto t = MedalBookConfig.get();
  if (!t) return 0;
  int64_t sum = 0;
  for (int p = 1; p <= t->maxPage; ++p) {
    if (static_cast<size_t>(p) > level_list_.size()) break;
    const MedalPage* page = t->Page(p);
    const std::vector<MsgMedalLevel>& entries = level_list_[static_cast<size_t>(p - 1)];
    for (size_t j = 0; j < entries.size(); ++j) {
      const int level = entries[j].level;
      if (level <= 0) continue;
      // Scores are rounded down per medal before adding: 10.6 and 10.6 give 20, not 21.
      if (const MedalLevelRow* row = LevelRow(page, static_cast<int>(j) + 1, level))
        sum += static_cast<int64_t>(std::floor(static_cast<double>(CommonDataManager::GetAttrSetScore(row->attr))));
    }
  }
  return sum;
}
