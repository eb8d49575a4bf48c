// The refinement host's set-up and its item rows, compiled once for every test file that uses
// them (see refine_host.h).
#include "refine_host.h"

#include <tuple>

namespace refine_fixture {

// Every pair becomes one entry in the order given, with 0 in the first field and no value in the
// last, so a repeated item id stays as two entries.
ConsumeList Cost(std::initializer_list<std::pair<int, int>> items) {
  ConsumeList out;
  for (auto [id, count] : items) out.push_back({0, id, count, std::nullopt});
  return out;
}
AttrList Attrs(std::initializer_list<std::pair<int, int>> kinds) {
  AttrList out;
  for (auto [t, v] : kinds) out.push_back({t, v, std::nullopt});
  return out;
}

}  // namespace refine_fixture

RefineHost::RefineHost() {
  // Works on a copy of the current tables, so the bag fixture's rows stay; add() replaces a row
  // that already has the same id.
  Tables t = Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = std::move(r); };
  for (int id : {kStone, kEssence, kAdvanceStone, 188, 189, 2929, 2930, 3561, 3565})
    add(Row(id, ItemType::itFunctionItem, "材料"));
  ItemConfigRecord dress = Row(kDress, ItemType::itBaseEquip, "衣服", 2);
  dress.nGodDemonType = 2;
  add(dress);
  // Two pieces share grade 21, and 11921 sits just below them at grade 20; all four need level 40.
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
      // Ids and positions run side by side: c = 2, s = 3 gives item 2223 with nGodDemonType 2003.
      ItemConfigRecord p = Row(2200 + c * 10 + s, ItemType::itThreeCountries, "三国", 3);
      p.nGodDemonType = c * 1000 + s;
      add(p);
    }
  // The tables go in before the models are made, so whatever a model reads from them while it is
  // built is already there.
  InstallTables(std::move(t));
  equip_ = std::make_unique<EquipData>();
  three_ = std::make_unique<ThreeCountriesData>();
  data_ = std::make_unique<EquipSysData>();
}
RefineHost::~RefineHost() {
  // The models go first, in the reverse of the order they were made, and then the tables. Those
  // are globals that outlive the host, so a table left set would leak into the next test.
  data_.reset();
  three_.reset();
  equip_.reset();
  EquipPosStrongConfig.reset();
  AdvanceEquipConfig.reset();
  DemonizeEquipCfg.reset();
  TCEquipAwakenConfig.reset();
  EquipPosFuMoConfig.reset();
}

// Series numbers start at 501 and follow the order given, so the same item id listed twice makes
// two separate records.
void RefineHost::Bag(std::initializer_list<std::pair<int, int>> items) {
  std::vector<ItemRecord> list;
  int64_t series = 500;
  for (auto [id, n] : items) list.push_back(Rec(id, n, 0, ++series));
  BagHost::items().SetDataList(list);
}
// The series is 900 plus the slot (slot 3 gives 903), which stays clear of the bag's numbers for
// up to 399 bag records.
void RefineHost::Wear(int slot, int item_id) { equip_->ChangeDataInGrid(Rec(item_id, 1, 0, 900 + slot), slot); }
