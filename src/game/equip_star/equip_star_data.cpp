/*
 * Turns the worn equipment into one star total, then hands that total to the star table's lookup
 * functions to get the lit flags, the merged attributes and the battle value. The worn pieces come
 * through one function shared by the whole process, so installing a source needs no EquipStarData
 * object. The results that need the table are empty or zero while it is not loaded.
 */
#include "game/equip_star/equip_star_data.h"

#include "game/common/common_data_manager.h"
#include "game/common/view_def.h"
#include "game/role/role_info_view.h"

namespace {
EquipStarData::WornSource& Source() {
  // A function-local static is built on first use, so a source can be installed at any point of
  // start-up.
  static EquipStarData::WornSource source;
  return source;
}
}  // namespace

void EquipStarData::SetWornSource(WornSource source) { Source() = std::move(source); }

// Order matters: the popup's image n opens the row at index n - 1.
const std::array<EquipStarData::GetWayRow, 6>& EquipStarData::GetWay() {
  static const std::array<GetWayRow, 6> rows = {{
      {"复活特戒", ViewName::TeJieFiveTaoView, TabIndex::Of("tejie_five_view"), ViewValue("")},
      {"麻痹特戒", ViewName::TeJieFiveTaoView, TabIndex::Of("tejie_five_view"), ViewValue("")},
      {"青龙圣装", ViewName::Role, TabIndex::Of("role_intro"), ViewValue::Map({{"defaultView", RoleInfoView::TYPE::SS1}})},
      {"高阶装备", ViewName::Boss, TabIndex::Of("boss_wild"), ViewValue("")},
      {"解锁战神皮肤", ViewName::Mars, TabIndex::Of("mars_lllusion"), ViewValue("")},
      {"进入高级神兽副本", ViewName::Boss, TabIndex::Of("boss_shenshou"), ViewValue("")},
  }};
  return rows;
}

EquipStarData::EquipStarData() : Singleton(this, "[EquipStarData]:Attempt to create singleton twice!") {}
EquipStarData::~EquipStarData() = default;

int64_t EquipStarData::GetEquipStarByType() const {
  // Calling an empty std::function would throw.
  if (!Source()) return 0;
  PieceList worn;
  for (int32_t kind : kEquipStarKinds) {
    PieceList of_kind = Source()(kind);
    worn.insert(worn.end(), of_kind.begin(), of_kind.end());
  }
  // The leading :: selects the free function; without it the name would find this method.
  return ::GetEquipStarByType(worn);
}

std::vector<StarAttrRow> EquipStarData::GetStarCfgByType() const {
  const auto table = EquipStarAttrConfig.shared();
  return table ? table->StarAttr : std::vector<StarAttrRow>{};
}

std::vector<EquipStarData::StarGroup> EquipStarData::GetStarListData() const {
  std::vector<StarGroup> groups;
  const auto table = EquipStarAttrConfig.shared();
  if (!table) return groups;
  for (const std::vector<StarCellRow>& cell : StarCells(*table, GetEquipStarByType())) {
    StarGroup& g = groups.emplace_back();
    // next_reached is empty just for a row with no successor, which is how the last row is marked.
    for (const StarCellRow& c : cell)
      g.push_back({*c.row, c.reached, c.next_reached.value_or(false), !c.next_reached.has_value()});
  }
  return groups;
}

void EquipStarData::SetAttrMap(std::map<int32_t, AttrEntry>& map, const AttrList& list) {
  for (const AttrEntry& e : list) {
    // try_emplace leaves an existing record alone, so its value is added by hand: 5 and then 7 for
    // one kind give 12.
    auto [it, fresh] = map.try_emplace(e.type, e);
    if (!fresh) it->second.value += e.value;
  }
}

AttrList EquipStarData::GetTotalAttr() const {
  AttrList out;
  const auto table = EquipStarAttrConfig.shared();
  if (!table) return out;
  for (const AttrSum& s : StarTotalBonus(*table, GetEquipStarByType()).attrs)
    out.push_back({s.type, static_cast<int32_t>(s.value), std::nullopt});
  return out;
}

int64_t EquipStarData::GetTotalBattle() const {
  const auto table = EquipStarAttrConfig.shared();
  if (!table) return 0;
  return StarCombatScore(*table, GetEquipStarByType(),
                         [](const AttrList& attrs) { return static_cast<double>(CommonDataManager::GetAttrSetScore(attrs)); });
}
