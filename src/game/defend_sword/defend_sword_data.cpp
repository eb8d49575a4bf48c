/*
 * Answers the suit window's and the reminder's questions by joining the suit table, the item
 * configs, the worn equipment and the bag. A tier number from 1 is resolved to its suit row by
 * TierRow, and an item's nGodDemonType is the position it is worn in, which links a suit piece, a
 * bag item and the equipment grid. Missing tables or tiers outside the range give empty results.
 */
#include "game/defend_sword/defend_sword_data.h"

#include "base/log.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"

DefendSwordData::DefendSwordData() : Singleton(this, "[DefendSwordData] Attemp to create a singleton twice !") {}

DefendSwordData::~DefendSwordData() = default;

std::vector<const SuitRow*> DefendSwordData::getDefendSwordFormSuitConfig() const {
  std::vector<const SuitRow*> out;
  if (!SuitConfig) return out;
  // A tier is the place among the matching rows, not suitType itself: if the table listed type 27
  // before 26, tier 1 would be type 27.
  for (const SuitRow& row : SuitConfig->Suit)
    if (row.suitType >= kFirstSuitType && row.suitType <= kLastSuitType && out.size() < EQUIP_TYPE_NUM) out.push_back(&row);
  return out;
}

const SuitRow* DefendSwordData::TierRow(int tier) const {
  const std::vector<const SuitRow*> tiers = getDefendSwordFormSuitConfig();
  // The pointer refers to the row inside SuitConfig, so it outlives the local vector.
  return tier >= 1 && tier <= static_cast<int>(tiers.size()) ? tiers[tier - 1] : nullptr;
}

std::vector<std::string> DefendSwordData::getCurEquipName(int tier) const {
  std::vector<std::string> out;
  const SuitRow* row = TierRow(tier);
  if (!row) return out;
  for (int32_t id : row->items) {
    const ItemConfigRecord* cfg = ItemData::Config(id);
    std::string name;
    if (cfg && Language::Instance)
      name = Language::Instance->TextAt({"DefendSword", "6", int64_t{tier}, std::to_string(cfg->nGodDemonType)});
    // Pushed even when empty, so that entry i still belongs to piece i of the suit.
    out.push_back(std::move(name));
  }
  return out;
}

std::pair<std::vector<int>, int> DefendSwordData::getCurJieEquip(int tier) const {
  std::pair<std::vector<int>, int> out{{}, 0};
  const SuitRow* row = TierRow(tier);
  if (!row) return out;
  for (int32_t id : row->items) {
    const ItemConfigRecord* cfg = ItemData::Config(id);
    const bool worn = cfg && EquipData::Instance && EquipData::Instance->GetGridData(cfg->nGodDemonType);
    out.first.push_back(worn ? 1 : 0);
    out.second += worn ? 1 : 0;
  }
  return out;
}

AttrShowList DefendSwordData::GetDefendSwordAttrShow(int tier) const {
  const SuitRow* row = TierRow(tier);
  return row ? RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(row->attrs)) : AttrShowList{};
}

std::string DefendSwordData::getRightDownName(int tier) const {
  if (!YuJianConfig || tier < 1 || tier > static_cast<int>(YuJianConfig->nameDown.size())) return "";
  return YuJianConfig->nameDown[tier - 1];
}

int DefendSwordData::GetDefendSwordEquipIndexPos(int tier, int slot) {
  // Positions run tier by tier, eight to each: tier 2, slot 3 gives 1 * 8 + 2, so 10 past
  // itYuJian1Pos1. Neither argument is checked, so callers keep both within their ranges from 1.
  return EquipIndex::itYuJian1Pos1 + (tier - 1) * EQUIP_SLOT_NUM + (slot - 1);
}

bool DefendSwordData::GetDefendSwordBetterEquip(int tier, int slot) const {
  if (!ItemData::Instance) return false;
  const int pos = GetDefendSwordEquipIndexPos(tier, slot);
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
  const ItemConfigRecord* worn_cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
  for (const auto& [item_id, count] : ItemData::Instance->GetBagYuJianItems()) {
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    if (!cfg || cfg->nGodDemonType != pos) continue;
    if (!worn) return true;
    // An equal diamondlv is not better, and a worn item without config is never beaten, since
    // there is no level to compare.
    if (worn_cfg && worn_cfg->diamondlv < cfg->diamondlv) return true;
  }
  return false;
}

bool DefendSwordData::IsDefendSwordMaterials(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg && cfg->type == ItemType::itYuJianItem;
}

std::vector<int> DefendSwordData::getWaiGuangConfig() const {
  return YuJianConfig ? std::vector<int>(YuJianConfig->rideConfigId.begin(), YuJianConfig->rideConfigId.end()) : std::vector<int>{};
}

int DefendSwordData::RideConfigId(int tier) const {
  const std::vector<int> ids = getWaiGuangConfig();
  return tier >= 1 && tier <= static_cast<int>(ids.size()) ? ids[tier - 1] : 0;
}

int DefendSwordData::GetDefendSwordRemindNum() const {
  // Walks the fixed five tiers whatever the suit table holds, and scans the bag again for each
  // slot until one has a better piece.
  for (int tier = 1; tier <= EQUIP_TYPE_NUM; ++tier)
    for (int slot = 1; slot <= EQUIP_SLOT_NUM; ++slot)
      if (GetDefendSwordBetterEquip(tier, slot)) return 1;
  return 0;
}
