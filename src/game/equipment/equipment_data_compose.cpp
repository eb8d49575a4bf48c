// EquipmentData's compose share: the recipe tree of each compose tab, the per-tab count of the
// recipes the player can make now with its node flags and better-product count, the reminder
// counts the refinement controller stores, the item -> tabs listener map and the quick-compose
// offers. The recipe table is shared and never written: every build filters into the tree's own
// copies, so a rebuild after a transfer-job or sex change shows that role's entries.
#include <algorithm>
#include <cstdint>
#include <tuple>

#include "config/server/compose_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_data.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_compose_state.h"
#include "game/equipment/equipment_data.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

std::pair<int, int> RoleJobAndSex() {
  if (!RoleData::Instance) return {0, 0};
  return {static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB)),
          static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX))};
}

// Read anew at every build: the role, the server's days and the three-countries tabs.
ComposeRole CurrentComposeRole() {
  ComposeRole r;
  std::tie(r.transfer_job, r.sex) = RoleJobAndSex();
  if (RoleData::Instance) r.level = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
  if (OtherData::Instance) {
    r.open_days = OtherData::Instance->GetOpenServerDays();
    r.merge_days = OtherData::Instance->GetCombindDays(true);
  }
  r.three_countries_tab_open = [](int32_t tab) {
    return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(tab, true);
  };
  return r;
}

// The type's name in the text tables makes it a node of its own above its groups.
std::optional<std::string> TypeTabName(int32_t type) {
  if (!Language::Instance) return std::nullopt;
  TextNode::Ptr n = Language::Instance->FindAt({"Composite", "TabName", type});
  if (!n || !n->IsText()) return std::nullopt;
  return n->text();
}

std::string ProductName(int32_t item_id) {
  return ItemData::Instance ? ItemData::Instance->GetItemName(item_id) : std::string("error");
}

// Depth-first, each node before its children: the numbering the accordion gives its node ids.
void Number(const std::vector<ComposeNode>& nodes, std::vector<const ComposeNode*>& out) {
  for (const ComposeNode& n : nodes) {
    out.push_back(&n);
    Number(n.child, out);
  }
}

ComposeHoldings BagHoldings() {
  ComposeHoldings h;
  h.held = [](int32_t id, int32_t type) -> int64_t {
    if (!ItemData::Instance) return 0;
    return id == 0 ? ItemData::Instance->GetItemNumInBagById(0, type) : ItemData::Instance->GetItemNumInBagById(id);
  };
  h.worn = [](int32_t id, int32_t type) -> int64_t { return EquipmentData::GetEquipFromBodyToCompose(id, type); };
  if (ItemData::Instance)
    for (const auto& [cell, rec] : ItemData::Instance->GetBagItemDataList())
      if (const ItemConfigRecord* cfg = ItemData::Config(rec->item_id)) h.bag.push_back(cfg);
  h.ghost_count = [](const ComposeGodDem& g) -> int64_t {
    return ItemData::Instance ? ItemData::Instance->GetGhostEQBySIdxAndQuality(g.suitIdx, g.quality) : 0;
  };
  return h;
}

bool BetterThanWorn(int32_t item_id) {
  if (!EquipData::Instance) return false;
  ItemRecord only_id;
  only_id.item_id = item_id;
  return EquipData::Instance->GetIsBetterEquip(only_id).better;
}

bool ValidTab(int tab) { return tab >= 1 && tab <= EquipmentData::kComposeTabCount; }

}  // namespace

int EquipmentData::GetEquipFromBodyToCompose(int item_id, int award_type) {
  int config_id = item_id;
  if (item_id == 0) config_id = ItemData::GetVirtualItemId(award_type).value_or(0);
  const ItemConfigRecord* cfg = config_id ? ItemData::Config(config_id) : nullptr;
  if (!cfg) return 0;
  ThreeCountriesData* three = ThreeCountriesData::Instance;
  if (ItemData::IsThreeCountriesEquip(cfg) && three && three->IsOpenSys())
    return three->GetEquip(cfg->nGodDemonType / 1000, cfg->nGodDemonType % 1000) == item_id ? 1 : 0;
  if (!EquipData::Instance) return 0;
  if (EquipData::IsEquipType(cfg->type)) {
    const ItemRecord* worn = EquipData::Instance->GetEquipByType(cfg->type, cfg->nGodDemonType);
    return worn && worn->item_id == item_id ? 1 : 0;
  }
  return EquipData::Instance->GetTakeOnItemEquipID(item_id, cfg->type, cfg) > 0 ? 1 : 0;
}

const std::vector<ComposeNode>& EquipmentData::GetAccordionInfo(int tab, bool nIsInit) {
  EquipmentComposeState& s = *compose_;
  if (nIsInit) {
    s.accordionInfo.erase(tab);
    s.item_list.erase(tab);
  }
  std::vector<ComposeNode>& tree = s.accordionInfo[tab];
  if (!tree.empty()) return tree;
  s.item_list.erase(tab);  // the nodes of an earlier empty build are numbered again
  if (!ValidTab(tab) || !CommonCompositeCfg) return tree;
  const ComposeRole role = CurrentComposeRole();
  const CompositeLimitTable* limits = CompositeLimitCfg.get();
  for (int32_t type : ComposeTabs()[static_cast<size_t>(tab - 1)].types)
    for (ComposeNode& n : ComposeTypeNodes(*CommonCompositeCfg, type, role, limits, TypeTabName, ProductName))
      tree.push_back(std::move(n));
  return tree;
}

int EquipmentData::GetComposeRemindNum(int tab) {
  EquipmentComposeState& s = *compose_;
  const std::vector<ComposeNode>& tree = GetAccordionInfo(tab);
  s.equipment_num_list[tab] = 0;
  std::map<int, int>& flags = s.compose_remind_index[tab];
  flags.clear();
  std::vector<const ComposeNode*>& nodes = s.item_list[tab];
  if (nodes.empty()) Number(tree, nodes);
  int made = 0;
  const ComposeHoldings h = BagHoldings();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ComposeNode& n = *nodes[i];
    if (!n.recipe) continue;
    const bool makeable = ComposeRecipeRemind(*n.recipe, h);
    flags[static_cast<int>(i) + 1] = makeable ? 1 : 0;
    if (!makeable) continue;
    ++made;
    if (const ComposeEntry* product = n.recipe->Product(); product && BetterThanWorn(product->id))
      ++s.equipment_num_list[tab];
  }
  GlobalEventSystem::Fire(OtherEventType::EQUIP_COMPOSE);
  return made;
}

int EquipmentData::GetComposeRemindNumByIndex(int tab, int node) const {
  auto t = compose_->compose_remind_index.find(tab);
  if (t == compose_->compose_remind_index.end()) return 0;
  auto n = t->second.find(node);
  return n == t->second.end() ? 0 : n->second;
}

void EquipmentData::SetComposeUpQiangHuaHc(int tab, std::optional<int> count) {
  compose_->tComposeUpNum[tab] = count.value_or(0);
}

int EquipmentData::GetComposeUpQiangHuaHcNum() const {
  int sum = 0;
  for (const auto& [tab, n] : compose_->tComposeUpNum) sum += n;
  return sum;
}

int EquipmentData::GetEquipComposeRemind() const {
  int sum = 0;
  for (const auto& [tab, n] : compose_->equipment_num_list) sum += n;
  return sum;
}

const std::map<int32_t, std::vector<int32_t>>& EquipmentData::GetItemConsumesCfg() {
  std::optional<std::map<int32_t, std::vector<int32_t>>>& m = compose_->checkItemConsumeListen;
  if (!m && CommonCompositeCfg) m = ComposeItemTabs(*CommonCompositeCfg);
  static const std::map<int32_t, std::vector<int32_t>> kNone;
  return m ? *m : kNone;
}

std::optional<ShowComposeRow> EquipmentData::GetIsShowCompose(int item_id) {
  const std::pair<int, int> role = RoleJobAndSex();
  if (show_compose_ && show_compose_role_ != role) show_compose_.reset();
  if (!show_compose_ && CommonCompositeCfg) {
    std::map<int, ShowComposeRow> rows;
    for (const auto& [id, o] : ComposeQuickOffers(*CommonCompositeCfg, role.first, role.second))
      rows[id] = ShowComposeRow{id, o.type, o.product, o.count, o.suitIndex, o.posIndex};
    show_compose_ = std::move(rows);
    show_compose_role_ = role;
  }
  if (!show_compose_) return std::nullopt;
  auto it = show_compose_->find(item_id);
  if (it == show_compose_->end()) return std::nullopt;
  return it->second;
}

// ---- compose counts

int EquipmentData::GetGhostEQCount(const ComposeGodDem& godDemConsumes) {
  return ItemData::Instance ? ItemData::Instance->GetGhostEQBySIdxAndQuality(godDemConsumes.suitIdx, godDemConsumes.quality)
                            : 0;
}

int EquipmentData::GetMinComposeCountByConsumesList(const std::vector<ComposeEntry>& list) {
  constexpr int64_t kCap = 999;
  if (list.empty()) return 0;
  const ComposeHoldings h = BagHoldings();
  auto quotient = [&](const ComposeEntry& e) -> std::optional<int64_t> {
    if (e.count <= 0) return std::nullopt;
    return (HeldToward(e.type, e.id, h.held) + h.worn(e.id, e.type)) / e.count;
  };
  if (list.size() == 1) return static_cast<int>(std::min<int64_t>(quotient(list.front()).value_or(kCap), INT32_MAX));
  int64_t least = kCap;
  for (const ComposeEntry& e : list)
    if (const std::optional<int64_t> q = quotient(e)) least = std::min(least, *q);
  return static_cast<int>(least);
}
