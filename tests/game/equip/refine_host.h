#pragma once
// The refinement model on a small world: the bag fixture's items plus the refinement's
// materials and pieces, a bag, a worn model, a three-countries model and the model itself, over
// fixture tables the tests install (and drop at the end). Its set-up is compiled once, in
// refine_host.cpp.
#include <memory>
#include <vector>

#include "../bag/bag_host.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/equip_refine_tables.h"
#include "game/bag/equip_data.h"
#include "game/equip/equip_sys_data.h"
#include "game/three_countries/three_countries_data.h"

namespace refine_fixture {

// Costs of (item, count) and attributes of (kind, value).
ConsumeList Cost(std::initializer_list<std::pair<int, int>> items);
AttrList Attrs(std::initializer_list<std::pair<int, int>> kinds);

}  // namespace refine_fixture

class RefineHost : public BagHost {
 public:
  // Items: strengthen materials, the advance stone, base pieces of grades 21 and 22, god-field
  // pieces of the three types, three-countries pieces, demonizing and soul stones.
  static constexpr int kStone = 4801, kEssence = 4802, kAdvanceStone = 107;
  static constexpr int kWeapon = 11011, kDress = 11021, kGrade21 = 11901, kGrade22 = 11911, kGrade21b = 11902;
  static constexpr int kGodField1 = 2941, kGodField2 = 2951, kGodField3 = 2961;

  RefineHost();
  ~RefineHost() override;

  // Puts these items in the bag (one record each, counts as given).
  void Bag(std::initializer_list<std::pair<int, int>> items);
  void Wear(int slot, int item_id);

  EquipData& equip() { return *equip_; }
  ThreeCountriesData& three() { return *three_; }
  EquipSysData& data() { return *data_; }

 private:
  std::unique_ptr<EquipData> equip_;
  std::unique_ptr<ThreeCountriesData> three_;
  std::unique_ptr<EquipSysData> data_;
};
