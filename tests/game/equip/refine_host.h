#pragma once
// The refinement model on a small world: the bag fixture's items plus the refinement's
// materials and pieces, a bag, a worn model, a three-countries model and the model itself, over
// fixture tables the tests install (and drop at the end).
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

inline ConsumeList Cost(std::initializer_list<std::pair<int, int>> items) {
  ConsumeList out;
  for (auto [id, count] : items) out.push_back({0, id, count, std::nullopt});
  return out;
}
inline AttrList Attrs(std::initializer_list<std::pair<int, int>> kinds) {
  AttrList out;
  for (auto [t, v] : kinds) out.push_back({t, v, std::nullopt});
  return out;
}

}  // namespace refine_fixture

class RefineHost : public BagHost {
 public:
  // Items: strengthen materials, the advance stone, base pieces of grades 21 and 22, god-field
  // pieces of the three types, three-countries pieces, demonizing and soul stones.
  static constexpr int kStone = 4801, kEssence = 4802, kAdvanceStone = 107;
  static constexpr int kWeapon = 11011, kDress = 11021, kGrade21 = 11901, kGrade22 = 11911, kGrade21b = 11902;
  static constexpr int kGodField1 = 2941, kGodField2 = 2951, kGodField3 = 2961;

  RefineHost() {
    Tables t = Current();
    auto add = [&](ItemConfigRecord r) { t.items[r.id] = std::move(r); };
    for (int id : {kStone, kEssence, kAdvanceStone, 188, 189, 2929, 2930, 3561, 3565})
      add(Row(id, ItemType::itFunctionItem, "材料"));
    ItemConfigRecord dress = Row(kDress, ItemType::itBaseEquip, "衣服", 2);
    dress.nGodDemonType = 2;
    add(dress);
    for (auto [id, grade] : {std::pair{kGrade21, 21}, {kGrade22, 22}, {kGrade21b, 21}, {11921, 20}}) {
      ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "精钢", 3);
      e.grade = grade;
      e.nGodDemonType = 1;
      e.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 40}};
      add(e);
    }
    ItemConfigRecord circle = Row(12011, ItemType::itNormalEquip1, "一转武器", 3);  // not base: no candidate
    circle.grade = 25;
    circle.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 60}, {UseCondition::ucMinCircle, 1}};
    add(circle);
    for (auto [id, type, pos] : {std::tuple{kGodField1, ItemType::itGodFieldEquip1, 70},
                                 {kGodField2, ItemType::itGodFieldEquip2, 81}, {kGodField3, ItemType::itGodFieldEquip3, 91}}) {
      ItemConfigRecord g = Row(id, type, "神域", 4);
      g.nGodDemonType = pos;
      add(g);
    }
    for (int c = 1; c <= 2; ++c)
      for (int s = 1; s <= 3; ++s) {
        ItemConfigRecord p = Row(2200 + c * 10 + s, ItemType::itThreeCountries, "三国", 3);
        p.nGodDemonType = c * 1000 + s;
        add(p);
      }
    InstallTables(std::move(t));
    equip_ = std::make_unique<EquipData>();
    three_ = std::make_unique<ThreeCountriesData>();
    data_ = std::make_unique<EquipSysData>();
  }
  ~RefineHost() override {
    data_.reset();
    three_.reset();
    equip_.reset();
    EquipPosStrongConfig.reset();
    AdvanceEquipConfig.reset();
    DemonizeEquipCfg.reset();
    TCEquipAwakenConfig.reset();
    EquipPosFuMoConfig.reset();
  }

  // Puts these items in the bag (one record each, counts as given).
  void Bag(std::initializer_list<std::pair<int, int>> items) {
    std::vector<ItemRecord> list;
    int64_t series = 500;
    for (auto [id, n] : items) list.push_back(Rec(id, n, 0, ++series));
    BagHost::items().SetDataList(list);
  }
  void Wear(int slot, int item_id) { equip_->ChangeDataInGrid(Rec(item_id, 1, 0, 900 + slot), slot); }

  EquipData& equip() { return *equip_; }
  ThreeCountriesData& three() { return *three_; }
  EquipSysData& data() { return *data_; }

 private:
  std::unique_ptr<EquipData> equip_;
  std::unique_ptr<ThreeCountriesData> three_;
  std::unique_ptr<EquipSysData> data_;
};
