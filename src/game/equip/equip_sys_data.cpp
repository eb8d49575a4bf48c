/*
 * Keeps the strengthening levels and lit suit steps of the equipment groups and answers questions
 * about them from the bag, the worn pieces and the strengthening table. The setters fill
 * strengthList and suit_list; the lookups turn a position id into a 1-based key that leads to cost
 * and attribute rows. The list builder fills curEquipList, and the red-point list and reminder
 * count compare next-level costs with the bag. Both curEquipList and redPoint hold just the latest
 * result, so a reference to either changes with the next build.
 */
#include "game/equip/equip_sys_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/table_list.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"

// Passed by address to ask for rates with no pieces chosen; a null pointer would instead mean the
// pieces in advanceAddRateItems.
const std::map<int64_t, int> EquipSysData::kNoPieces;

EquipSysData::EquipSysData() : Singleton(this, "[EquipSysData] Attemp to create a singleton twice !") {}
EquipSysData::~EquipSysData() = default;

int EquipSysData::PositionOf(const RefinePos& p) { return p.pos; }

bool EquipSysData::BagCovers(const ConsumeList& costs) {
  if (costs.empty() || !ItemData::Instance) return false;
  for (const ConsumeEntry& c : costs)
    if (ItemData::Instance->GetItemNumInBagById(c.id) < c.count) return false;
  return true;
}

namespace {

// The position id of a worn piece: its slot for the four plain sets, else its config's
// nGodDemonType.
int WornPosition(int slot, const ItemRecord& r) {
  if (EquipData::CircleOfSlot(slot) != 0) return slot;
  const ItemConfigRecord* cfg = ItemData::Config(r.item_id);
  return cfg ? cfg->nGodDemonType : 0;
}

// Callers pass numbers counted from 1 and take null to mean there is no such entry.
template <class T>
const T* At(const std::vector<T>& list, int n) {
  return Nth(list, n);
}

}  // namespace

// ---------------------------------------------------------------------------------- setters

void EquipSysData::sortStrengthList(std::vector<std::vector<StrengthPosRecord>> groups) {
  // Drops groups past the fourth, so a valid z stays within 1 to 4; a shorter list is left as it
  // is.
  if (groups.size() > static_cast<size_t>(kGroups)) groups.resize(kGroups);
  for (auto& g : groups)
    for (StrengthPosRecord& r : g) r.strengthen_level = std::max(r.strengthen_level, 0);
  strengthList = std::move(groups);
}

// Changes levels in place and adds no record for an unknown slot. The order of the group must stay
// as it was, because filtCfg derives keys from it.
void EquipSysData::flushStrengthList(const StrengthPosRecord& record, int z) {
  if (z < 1 || z > static_cast<int>(strengthList.size())) return;
  for (StrengthPosRecord& r : strengthList[z - 1])
    if (r.slot == record.slot) r.strengthen_level = std::max(record.strengthen_level, 0);
}

void EquipSysData::SetStrengthSuitLv(std::map<int, int> suits) { suit_list = std::move(suits); }

// Creates the map when no suit list has arrived yet. From then on GetNextActiveSuitLv can answer
// for this group instead of returning nothing.
void EquipSysData::UpdataOneSuitLv(int z, int n) {
  if (!suit_list) suit_list.emplace();
  (*suit_list)[z] = n;
}

// ---------------------------------------------------------------------------------- lookups

const RefineCostTable* EquipSysData::GroupCosts(int z) const {
  // A group can be missing in two ways, past the end of the list or present as an empty optional;
  // both give null. The pointer leads into the table itself.
  const EquipPosStrongTable* t = StrongTable();
  if (!t) return nullptr;
  const std::optional<RefineCostTable>* c = At(t->group_costs, z);
  return c && *c ? &**c : nullptr;
}

const RefineAttrTable* EquipSysData::GroupAttrs(int z) const {
  const EquipPosStrongTable* t = StrongTable();
  if (!t) return nullptr;
  const std::optional<RefineAttrTable>* a = At(t->group_attrs, z);
  return a && *a ? &**a : nullptr;
}

// The pointer leads into strengthList and is good only until sortStrengthList replaces the list.
const StrengthPosRecord* EquipSysData::getCurStrengthLv(int z, int slot) const {
  if (z < 1 || z > static_cast<int>(strengthList.size())) return nullptr;
  for (const StrengthPosRecord& r : strengthList[z - 1])
    if (r.slot == slot) return &r;
  return nullptr;
}

// The key is the slot's place in the list the server sent: with slots 11, 12, 13, slot 12 has key
// 2. The cost and attribute lookups index their tables with it, so that list has to be in the
// tables' order.
std::optional<int> EquipSysData::filtCfg(int z, int slot) const {
  if (z < 1 || z > static_cast<int>(strengthList.size())) return std::nullopt;
  const auto& g = strengthList[z - 1];
  for (size_t i = 0; i < g.size(); ++i)
    if (g[i].slot == slot) return static_cast<int>(i) + 1;
  return std::nullopt;
}

// Takes the key from the table's own position list, so it works before any levels have arrived.
std::optional<int> EquipSysData::GetKeyBySlot(int z, int slot) const {
  const EquipPosStrongTable* t = StrongTable();
  const std::vector<int32_t>* pos = t ? At(t->EquipPos, z) : nullptr;
  if (!pos) return std::nullopt;
  auto it = std::find(pos->begin(), pos->end(), slot);
  if (it == pos->end()) return std::nullopt;
  return static_cast<int>(it - pos->begin()) + 1;
}

std::optional<int> EquipSysData::GetBuWeiMaxLv(int z, int slot) const {
  const RefineCostTable* costs = GroupCosts(z);
  const std::optional<int> key = GetKeyBySlot(z, slot);
  if (!costs || !key) return std::nullopt;
  const std::vector<ConsumeList>* rows = At(*costs, *key);
  if (!rows) return std::nullopt;
  return static_cast<int>(rows->size());
}

// Row n holds the cost of reaching level n. With 20 rows, level 4 reads row 5, while level 20 asks
// for row 21 and gets null, which callers treat as not raisable.
const ConsumeList* EquipSysData::getCurStrengthLvNeedConsumes(int z, int slot) const {
  const StrengthPosRecord* r = getCurStrengthLv(z, slot);
  const std::optional<int> key = filtCfg(z, slot);
  const RefineCostTable* costs = GroupCosts(z);
  if (!r || !key || !costs) return nullptr;
  const std::vector<ConsumeList>* rows = At(*costs, *key);
  return rows ? At(*rows, r->strengthen_level + 1) : nullptr;
}

// Unlike getCurStrengthLvNeedConsumes, this still shows a cost at the top. With 20 rows, level 5
// shows row 6, level 20 shows row 20 and a negative level shows row 1.
std::pair<const ConsumeList*, int> EquipSysData::GetConsumeShow(int z, int slot, int level) const {
  const std::optional<int> key = filtCfg(z, slot);
  const RefineCostTable* costs = GroupCosts(z);
  const std::vector<ConsumeList>* rows = key && costs ? At(*costs, *key) : nullptr;
  if (!rows) return {nullptr, 0};
  const int top = static_cast<int>(rows->size());
  level = std::max(level, 0);
  return {At(*rows, level >= top ? top : level + 1), top};
}

const AttrList* EquipSysData::getAttrCfg(int z, int slot, int level) const {
  const std::optional<int> key = filtCfg(z, slot);
  const RefineAttrTable* attrs = GroupAttrs(z);
  const std::vector<AttrList>* rows = key && attrs ? At(*attrs, *key) : nullptr;
  return rows ? At(*rows, std::max(level, 1)) : nullptr;
}

namespace {

AttrListF Widen(const AttrList& list) {
  AttrListF out;
  for (const AttrEntry& e : list) out.push_back({e.type, static_cast<double>(e.value), e.job});
  return out;
}

// Display rows of a level beside the next: level 0 shows level 1's list at zero.
AttrShowPairs PairRows(const AttrList* current, int level, const AttrList* next) {
  // Rows are paired by index, so both levels must format their attributes in the same order. A
  // current row without a partner keeps an empty next_attr, and surplus next rows are dropped.
  AttrShowPairs out;
  if (!current) return out;
  AttrListF cur = Widen(*current);
  if (level <= 0) cur = RoleAttrFormat::SetZeroAttrList(std::move(cur));
  const AttrShowList rows = RoleAttrFormat::FormatRoleAttrStr(cur);
  const AttrShowList nexts = next ? RoleAttrFormat::FormatRoleAttrStr(Widen(*next)) : AttrShowList{};
  for (size_t i = 0; i < rows.size(); ++i) {
    RefineAttrPair p{rows[i], std::nullopt};
    if (i < nexts.size()) p.next_attr = nexts[i];
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

// At level 0 both lookups read row 1: the current side is zeroed and the next side shows real
// values. At level 3 they read rows 3 and 4; at the top the next side is empty.
AttrShowPairs EquipSysData::GetStrengthAttrShow(int z, int slot, int level) const {
  return PairRows(getAttrCfg(z, slot, level), level, getAttrCfg(z, slot, std::max(level, 0) + 1));
}

// ---------------------------------------------------------------------------------- lists

const std::vector<RefinePos>& EquipSysData::initCurZhuangEquiplist(int z) {
  // Built in a local and then moved into curEquipList, whose reference is returned. A caller
  // looping over that reference must not call this again inside the loop, as the elements would be
  // replaced under it.
  std::vector<RefinePos> list;
  if (z == kGodFieldGroup) {
    list = GetXianYuEquipShow(z);
  } else if (EquipData::Instance) {
    for (const EquipData::WornPiece& w : EquipData::Instance->GetCircleEquipList(z)) {
      const ItemConfigRecord* cfg = ItemData::Config(w.record->item_id);
      list.push_back({w.record->item_id, WornPosition(w.slot, *w.record), cfg ? cfg->type : 0, 0, w.record});
    }
  }
  // Numbered last, so that the god-field list is counted in its sorted order.
  for (size_t i = 0; i < list.size(); ++i) list[i].qianghuaId = static_cast<int>(i) + 1;
  curEquipList = std::move(list);
  return curEquipList;
}

// Worn pieces of the first god-field type are listed as they are; pieces of the other two types
// only add a placeholder for an index not yet present. With a first-type piece at index 2 and
// others at 2, 3 and 3, the result is that piece and one placeholder for 3.
std::vector<RefinePos> EquipSysData::GetXianYuEquipShow(int /*z*/) const {
  std::vector<RefinePos> out;
  const EquipPosStrongTable* t = StrongTable();
  if (!EquipData::Instance) return out;
  auto index_of = [&](int god_demon_type) -> std::optional<int> {
    if (!t) return std::nullopt;
    auto it = t->SpecialFive.find(god_demon_type);
    if (it == t->SpecialFive.end()) return std::nullopt;
    return it->second;
  };
  std::vector<std::optional<int>> indexes;
  for (const EquipData::WornPiece& w : EquipData::Instance->GetEquipListByType(ItemType::itGodFieldEquip1)) {
    const ItemConfigRecord* cfg = ItemData::Config(w.record->item_id);
    const int pos = cfg ? cfg->nGodDemonType : 0;
    out.push_back({w.record->item_id, pos, ItemType::itGodFieldEquip1, 0, w.record});
    indexes.push_back(index_of(pos));
  }
  for (int type : {ItemType::itGodFieldEquip2, ItemType::itGodFieldEquip3}) {
    for (const EquipData::WornPiece& w : EquipData::Instance->GetEquipListByType(type)) {
      const ItemConfigRecord* cfg = ItemData::Config(w.record->item_id);
      const std::optional<int> index = index_of(cfg ? cfg->nGodDemonType : 0);
      // Two missing indexes compare equal, so pieces that SpecialFive does not map add at most one
      // placeholder between them.
      if (std::find(indexes.begin(), indexes.end(), index) != indexes.end()) continue;
      int pos = 0;
      if (t && index)
        if (const std::vector<int32_t>* five = At(t->EquipPos, kGodFieldGroup))
          if (const int32_t* p = At(*five, *index)) pos = *p;
      RefinePos placeholder;
      placeholder.item_id = RefinePos::kPlaceholderItem;
      placeholder.pos = pos;
      placeholder.type = ItemType::itGodFieldEquip1;
      out.push_back(placeholder);
      // A placeholder's index is that of its own position.
      indexes.push_back(index);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const RefinePos& a, const RefinePos& b) { return a.pos < b.pos; });
  return out;
}

// The entries need their qianghuaId set, as initCurZhuangEquiplist does, because the red points
// carry it on. Positions without a next-level cost are left out.
const std::vector<StrengthRed>& EquipSysData::CaculateCurRedList(int z, const std::vector<RefinePos>& list) {
  std::vector<StrengthRed> red;
  for (const RefinePos& p : list) {
    const ConsumeList* cost = getCurStrengthLvNeedConsumes(z, PositionOf(p));
    if (!cost || !BagCovers(*cost)) continue;
    const StrengthPosRecord* r = getCurStrengthLv(z, PositionOf(p));
    red.push_back({true, p.qianghuaId, r ? r->strengthen_level : 0});
  }
  redPoint = std::move(red);
  return redPoint;
}

// Puts the lowest level first and breaks ties by list place: (level 5, place 1), (3, 4), (3, 2)
// becomes (3, 2), (3, 4), (5, 1). It sorts redPoint itself, so CaculateCurRedList has to run
// first.
const std::vector<StrengthRed>& EquipSysData::GetMinItemFromRedList() {
  std::stable_sort(redPoint.begin(), redPoint.end(), [](const StrengthRed& a, const StrengthRed& b) {
    return a.strengthLv != b.strengthLv ? a.strengthLv < b.strengthLv : a.qianghuaId < b.qianghuaId;
  });
  return redPoint;
}

// ---------------------------------------------------------------------------------- suit and appearance

std::vector<const EquipStrongSuitRow*> EquipSysData::getCurTaoZhuangTable(int z) const {
  // Rows keep the table's order, which GetNextActiveSuitLv relies on when it uses a count of lit
  // steps as an index.
  std::vector<const EquipStrongSuitRow*> out;
  if (const EquipPosStrongTable* t = StrongTable())
    for (const EquipStrongSuitRow& r : t->EquiPosStrongSuitAttrCfg)
      if (r.type == z) out.push_back(&r);
  return out;
}

// The suit is as strong as its weakest position: levels 5, 7 and 3 give 3. Positions after the
// tenth do not count, and an unknown or empty group gives 0.
int EquipSysData::GetSuitLv(int z) const {
  if (z < 1 || z > static_cast<int>(strengthList.size())) return 0;
  const auto& g = strengthList[z - 1];
  if (g.empty()) return 0;
  int low = g.front().strengthen_level;
  for (size_t i = 0; i < g.size() && i < static_cast<size_t>(kSuitPositions); ++i)
    low = std::min(low, g[i].strengthen_level);
  return low;
}

int EquipSysData::GetSuitLvNum(int z, int level) const {
  if (z < 1 || z > static_cast<int>(strengthList.size())) return 0;
  const auto& g = strengthList[z - 1];
  int n = 0;
  for (size_t i = 0; i < g.size() && i < static_cast<size_t>(kSuitPositions); ++i)
    if (g[i].strengthen_level >= level) ++n;
  return n;
}

// With three steps, 0 lit gives the first as next and step 1; 1 lit gives the second as next, the
// first as current and step 2; 3 lit gives no next, the third as current and step 3.
std::optional<EquipSysData::NextSuit> EquipSysData::GetNextActiveSuitLv(int z) const {
  if (!suit_list) return std::nullopt;
  auto it = suit_list->find(z);
  if (it == suit_list->end()) return std::nullopt;
  const std::vector<const EquipStrongSuitRow*> steps = getCurTaoZhuangTable(z);
  const int n = static_cast<int>(steps.size());
  const int k = std::clamp(it->second, 0, n);
  // Has to precede the k == 0 case, which would otherwise read steps[0] of an empty list.
  if (n == 0) return NextSuit{};
  if (k == 0) return NextSuit{steps[0], nullptr, 1};
  if (k == n) return NextSuit{nullptr, steps[n - 1], n};
  return NextSuit{steps[k], steps[k - 1], k + 1};
}

int EquipSysData::getCurModelConfig(int z) const {
  const EquipPosStrongTable* t = StrongTable();
  const EquipStrongAppearance* a = t ? At(t->AppearanceCfg, z) : nullptr;
  return a ? a->appearId : 0;
}

int EquipSysData::getCurDesLv(int z) const {
  const EquipPosStrongTable* t = StrongTable();
  const EquipStrongAppearance* a = t ? At(t->AppearanceCfg, z) : nullptr;
  return a ? a->strengLv : 0;
}

// Looks at every position of the group, where GetSuitLv stops at ten.
bool EquipSysData::getCurZhuangAll_Jie(int z) const {
  if (z < 1 || z > static_cast<int>(strengthList.size()) || strengthList[z - 1].empty()) return false;
  const int need = getCurDesLv(z);
  for (const StrengthPosRecord& r : strengthList[z - 1])
    if (r.strengthen_level < need) return false;
  return true;
}

// Adds one for each position whose next level the bag can pay for and one more per group whose
// next suit step is reached: two such positions and a ready suit give 3. in_Verti_Red notes which
// groups contributed. Afterwards curEquipList holds the last group counted.
int EquipSysData::GetEquipSysStrengthRemindNum() {
  if (strengthList.empty()) return 0;
  int count = 0;
  for (int z = 1; z <= static_cast<int>(strengthList.size()); ++z) {
    in_Verti_Red[z] = false;
    for (const RefinePos& p : initCurZhuangEquiplist(z)) {
      const ConsumeList* cost = getCurStrengthLvNeedConsumes(z, PositionOf(p));
      if (cost && BagCovers(*cost)) {
        ++count;
        in_Verti_Red[z] = true;
      }
    }
    const std::optional<NextSuit> next = GetNextActiveSuitLv(z);
    // next->next is null once all steps are lit, so a finished suit adds nothing.
    if (next && next->next && next->next->strengLv <= GetSuitLv(z)) {
      ++count;
      in_Verti_Red[z] = true;
    }
  }
  return count;
}

// ---------------------------------------------------------------------------------- unused totals

int EquipSysData::StongLVAll() const {
  int sum = 0;
  for (const auto& g : strengthList)
    for (const StrengthPosRecord& r : g) sum += r.strengthen_level;
  return sum;
}

// Finds the first step above the suit level, which needs the steps in rising order; past the last
// step it returns that last one.
const EquipStrongSuitRow* EquipSysData::filtLowestLevel(int z) const {
  const std::vector<const EquipStrongSuitRow*> steps = getCurTaoZhuangTable(z);
  const int lv = GetSuitLv(z);
  for (const EquipStrongSuitRow* r : steps)
    if (r->strengLv > lv) return r;
  return steps.empty() ? nullptr : steps.back();
}

std::optional<int> EquipSysData::getPos(int z, int slot) const {
  const std::optional<int> key = filtCfg(z, slot);
  const EquipPosStrongTable* t = StrongTable();
  const std::vector<int32_t>* pos = t ? At(t->EquipPos, z) : nullptr;
  const int32_t* p = key && pos ? At(*pos, *key) : nullptr;
  if (!p) return std::nullopt;
  return *p;
}

// n counts from 1, so a group whose first slot is 11 gives 13 for n = 3; a group without a first
// slot gives -1.
int EquipSysData::GetEquipIndexPos(int z, int n) {
  const int first = EquipData::CircleFirstSlot(z);
  return first < 0 ? -1 : first + n - 1;
}

// Both ends are inclusive: the second is the group's shoes slot, given that each group's slots run
// in the same order from weapon to shoes.
std::pair<int, int> EquipSysData::getCurZhuangCaoWeiList(int z) {
  const int first = EquipData::CircleFirstSlot(z);
  return {first, first + (EquipIndex::Shoes - EquipIndex::Weapon)};
}
