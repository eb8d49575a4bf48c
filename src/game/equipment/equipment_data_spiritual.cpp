// Spiritual equipment: fly-heaven pieces (types 38 .. 45, positions 1 .. 8) that carry a spirit,
// its level kept in the piece's durability_max. The spirit table names, per position and level,
// the spirit item, the fly-heaven level the piece must require and the level composing writes.
#include <algorithm>
#include <map>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_data.h"

namespace {

bool IsFlyHeaven(int type) { return type >= ItemType::itFlyHeavenWeapon && type <= ItemType::itFlyHeavenShoes; }

int TypeOf(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg ? cfg->type : 0;
}

// The rows of a position 1 .. 8; null without the table or an entry.
const std::vector<SoulVesselRow>* PositionRows(int position) {
  const auto table = SoulVesselConfig.get();
  if (!table || position < 1 || position > static_cast<int>(table->ItemTab.size())) return nullptr;
  return &table->ItemTab[static_cast<size_t>(position - 1)];
}

int64_t LevelOf(const ItemRecord* r) { return r ? r->durability_max.value_or(0) : 0; }

// The tier test over a worn list: the higher level of the type's two worn slots lights every
// spirit level from 1 up to it.
template <class Lookup>
bool Lit(int item_type, const ItemRecord& piece, Lookup worn) {
  const ItemConfigRecord* cfg = ItemData::Config(piece.item_id);
  const int sub_type = cfg ? cfg->nGodDemonType : 0;
  const int first = EquipData::GetEquipIndexByType(item_type, 0, sub_type);
  const int second = EquipData::GetEquipIndexByType(item_type, 1, sub_type);
  const ItemRecord* a = worn(first);
  const int64_t level_a = LevelOf(a);
  int64_t level_b = 0;
  if (first != second) level_b = LevelOf(worn(second));
  else if (a) level_b = level_a;
  const int64_t reference = std::max(level_a, level_b);
  const int64_t own = piece.durability_max.value_or(0);
  return reference > 0 && own > 0 && own <= reference;
}

}  // namespace

void EquipmentData::InitSpiritualConfig() const {
  spiritual_config_built_ = true;
  m_tspiritualConfig.clear();
  const auto table = SoulVesselConfig.get();
  if (!table) return;
  for (const std::vector<SoulVesselRow>& rows : table->ItemTab)
    for (const SoulVesselRow& row : rows)
      if (row.itemId > 0) m_tspiritualConfig[row.itemId] = row;
}

std::optional<int> EquipmentData::GetSpiritualTypeByItemId(const ItemRecord* record) {
  if (!record || record->item_id <= 0) return std::nullopt;
  const int type = TypeOf(record->item_id);
  if (IsFlyHeaven(type)) return record->durability_max.value_or(0) > 0 ? SPIRITEQUIP_TYPE::SPIRIT : SPIRITEQUIP_TYPE::FERSHENG;
  if (type == ItemType::itHorvruxes) return SPIRITEQUIP_TYPE::HORCRUXES;
  return std::nullopt;
}

const std::vector<ItemRecord>& EquipmentData::SpiritualBag(int type) const {
  static const std::vector<ItemRecord> kEmpty;
  auto it = m_tSpiritualBag.find(type);
  return it == m_tSpiritualBag.end() ? kEmpty : it->second;
}

void EquipmentData::UpdateSpiritualBagList() {
  m_tSpiritualBag.clear();
  for (int t : {BagType::FeiShengAndHorcruxes, BagType::Spirit, BagType::FeiSheng, BagType::Horcruxes})
    m_tSpiritualBag[t];
  if (!ItemData::Instance) return;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    if (!item) continue;
    const int type = TypeOf(item->item_id);
    if (IsFlyHeaven(type)) {
      // A piece that does not carry the field is neither with nor without spirit.
      if (!item->durability_max) continue;
      if (*item->durability_max > 0) {
        m_tSpiritualBag[BagType::Spirit].push_back(*item);
      } else {
        m_tSpiritualBag[BagType::FeiShengAndHorcruxes].push_back(*item);
        m_tSpiritualBag[BagType::FeiSheng].push_back(*item);
      }
    } else if (type == ItemType::itHorvruxes) {
      m_tSpiritualBag[BagType::FeiShengAndHorcruxes].push_back(*item);
      m_tSpiritualBag[BagType::Horcruxes].push_back(*item);
    }
  }
}

std::optional<std::vector<ItemRecord>> EquipmentData::GetSpiritualBagList(int tab_index) const {
  if (tab_index == TabIndex::spiritual_compose) return GetSpiritualComposeBagList();
  if (tab_index == TabIndex::spiritual_split) return GetSpiritualSplistBagList();
  return std::nullopt;
}

int EquipmentData::GetSpiritualPosByType(std::optional<int> item_type) {
  if (!item_type || !IsFlyHeaven(*item_type)) return -1;
  return *item_type - ItemType::itFlyHeavenWeapon + 1;
}

EquipmentData::SpiritualComposePreview EquipmentData::GetSpiritualComposePreview(const ItemRecord* piece,
                                                                                 const ItemRecord* spirit) {
  SpiritualComposePreview out;
  if (!piece || !spirit) return out;
  const ItemConfigRecord* cfg = ItemData::Config(piece->item_id);
  if (!cfg || TypeOf(spirit->item_id) != ItemType::itHorvruxes || piece->durability_max != int64_t{0}) return out;
  const std::vector<SoulVesselRow>* rows = PositionRows(GetSpiritualPosByType(cfg->type));
  if (!rows) return out;
  const SoulVesselRow* row = nullptr;
  for (const SoulVesselRow& r : *rows)
    if (r.itemId == spirit->item_id) {
      row = &r;
      break;
    }
  if (!row) return out;
  // The last fly-heaven condition decides.
  if (cfg->conds)
    for (const ItemUseCond& c : *cfg->conds) {
      if (c.cond != UseCondition::ucMinFlyHeaven) continue;
      out.state = MaskTag::NoEnough;
      out.need_fly_level = row->flyLevel;
      if (c.value >= row->flyLevel) out.state = MaskTag::Enough;
    }
  if (out.state == MaskTag::Enough) {
    out.preview = *piece;
    out.preview->durability_max = row->index;
  }
  return out;
}

EquipmentData::SpiritualSplitPreview EquipmentData::GetSpiritualSplitPreview(const ItemRecord* piece) {
  SpiritualSplitPreview out;
  if (!piece) return out;
  const int64_t level = piece->durability_max.value_or(0);
  if (level > 0) {
    out.preview = *piece;
    out.preview->durability_max = 0;
  }
  const std::vector<SoulVesselRow>* rows = PositionRows(GetSpiritualPosByType(TypeOf(piece->item_id)));
  if (rows && level >= 1 && level <= static_cast<int64_t>(rows->size()))
    out.spirit_item_id = (*rows)[static_cast<size_t>(level - 1)].itemId;
  return out;
}

std::optional<ItemRecord> EquipmentData::GetSpiritualPreviewEquip(int tab_index, const ItemRecord* piece,
                                                                  const ItemRecord* spirit) {
  if (tab_index == TabIndex::spiritual_compose) return GetSpiritualComposePreview(piece, spirit).preview;
  if (tab_index == TabIndex::spiritual_split) return GetSpiritualSplitPreview(piece).preview;
  return std::nullopt;
}

int EquipmentData::GetSpiritualRemindNum() const {
  const std::vector<ItemRecord>& spirits = GetSpiritualComposeBagHorcruxes();
  const std::vector<ItemRecord>& bag_pieces = GetSpiritualComposeBagFisheng();
  for (const ItemRecord& spirit : spirits) {
    if (EquipData::Instance)
      for (int slot = EquipIndex::FeiShengEquipPosBegin; slot <= EquipIndex::FeiShengEquipPosEnd; ++slot)
        if (GetSpiritualComposePreview(EquipData::Instance->GetGridData(slot), &spirit).preview) return 1;
    for (const ItemRecord& piece : bag_pieces)
      if (GetSpiritualComposePreview(&piece, &spirit).preview) return 1;
  }
  return 0;
}

void EquipmentData::UpdateSpiritualDurability(int64_t series, int64_t level) {
  if (series == 0) return;
  if (ItemData::Instance)
    if (const ItemRecord* bag = ItemData::Instance->GetItemInBagBySeries(series)) {
      ItemRecord changed = *bag;
      changed.durability_max = level;
      ItemData::Instance->BagItemInfoChange(changed);
      return;
    }
  if (EquipData::Instance)
    for (const auto& [slot, record] : EquipData::Instance->GetDataList())
      if (record.series == series) {
        ItemRecord changed = record;
        changed.durability_max = level;
        EquipData::Instance->ChangeDataInGrid(changed, slot, WornChangeReason::RaisedInPlace);
        return;
      }
  DebugLog("[EquipmentData] spirit level of series ", series, " that is neither in the bag nor worn: ignored");
}

bool EquipmentData::GetSpiritualActivation(int item_type, const ItemRecord& piece) {
  const EquipData* worn = EquipData::Instance;
  return Lit(item_type, piece, [worn](int slot) { return worn ? worn->GetGridData(slot) : nullptr; });
}

bool EquipmentData::GetOtherSpiritualActivation(int item_type, const ItemRecord& piece) {
  // The viewed player's worn records, each under its own slot.
  std::map<int, ItemRecord> list;
  if (BrowseData::Instance)
    for (const MsgItemRecord& m : BrowseData::Instance->GetRoleInfo().equip_list) {
      ItemRecord r;
      r.item_id = m.item_id;
      r.series = m.series;
      r.durability_max = m.durability_max;
      list[m.index] = r;
    }
  return Lit(item_type, piece, [&list](int slot) -> const ItemRecord* {
    auto it = list.find(slot);
    return it == list.end() ? nullptr : &it->second;
  });
}
