// The shared decompose selection: the table's two value forms, the type filter and the kinds,
// the candidate scan, the ten slots and the one-key fill, the material preview, and the
// controller's reply pairing that takes destroyed pieces out of the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/server/decompose_item_tables.h"
#include "equipment_host.h"
#include "game/bag/equip_data.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "support/sink_net.h"

namespace {

// Item ids of the fixture.
enum : int {
  kRebirthLv2 = 3001,   // rebirth weapon, rebirth level 2 (inside both ranges)
  kRebirthLv4 = 3002,   // rebirth shoes, level 4 (second range only)
  // A rebirth piece without use conditions: the filter can know it by its type, but it has no
  // rebirth level to match against a range.
  kRebirthNoCond = 3003,
  kRebirthLv7 = 3004,   // outside every range
  kFly38 = 3010,
  kFly45 = 3011,
  // The two god pieces differ in the table only: this one has an award row and the next has none,
  // which decides whether the artifact filter takes them.
  kGodWithRow = 3020,
  kGodNoRow = 3021,
  kRide90 = 3030,  // 90 .. 93: 3030 .. 3033
  kWing = 3040,
  kMilitary = 3050,
  kRuneMu = 801,    // little rune, element 1 (the bag fixture's)
  kRuneShui = 851,  // little rune, element 2
  kBabyGem = 3060,
  // Never added to the item table, so it stands for a bag record whose item has no configuration.
  kNoConfig = 9999,
  kIron = 604,
  kBead = 605,
  kMoney = 65507,  // the virtual item of award type 4
};

// A worn model whose "better" answer the test sets, by series.
class FakeEquip : public EquipData {
 public:
  // Answers from the set alone, by the record's series; the other fields of the result keep their
  // defaults.
  BetterEquipResult GetIsBetterEquip(const ItemRecord& record) const override {
    BetterEquipResult r;
    r.better = better.count(record.series) > 0;
    return r;
  }
  std::set<int64_t> better;
};

// The counts are optional so that a row without counts stays distinct from a row with a count of
// 0.
DecomposeAward Award(int id, int type, std::optional<int64_t> lo, std::optional<int64_t> hi) {
  DecomposeAward a;
  a.id = id;
  a.type = type;
  a.minCount = lo;
  a.maxCount = hi;
  return a;
}

// Installs its own items, a fake worn model and a small decompose table, then makes the model
// under test on top of them. Bag() gives the candidates and Cand() makes records that are selected
// without lying in the bag.
class Decompose : public EquipmentHost {
 protected:
  Decompose() {
    // Starts from the host's current tables, so that the items already there, such as the two
    // runes, stay available beside the ones added here.
    BagHost::Tables t = BagHost::Current();
    auto add = [&](int id, int type, std::optional<int64_t> rebirth_level = std::nullopt) {
      ItemConfigRecord r = Row(id, type, "件", 3);
      // The rebirth level travels as the use condition of type 14, next to an ordinary level
      // condition. Without a rebirth level the conditions are left as Row() made them.
      if (rebirth_level) r.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 80}, {14, *rebirth_level}};
      t.items[id] = r;
    };
    add(kRebirthLv2, ItemType::itRebirthWeapon, 2);
    add(kRebirthLv4, ItemType::itRebirthShoes, 4);
    add(kRebirthNoCond, ItemType::itRebirthHelmet);
    add(kRebirthLv7, ItemType::itRebirthWeapon, 7);
    add(kFly38, ItemType::itFlyHeavenWeapon);
    add(kFly45, ItemType::itFlyHeavenShoes);
    add(kGodWithRow, ItemType::itGodEquipNine);
    add(kGodNoRow, ItemType::itGodEquipTen);
    // Relies on the four ride armour types having consecutive values: item 3030 + k gets the k-th
    // type after the first.
    for (int k = 0; k < 4; ++k) add(kRide90 + k, ItemType::itRideEquipArmor + k);
    add(kWing, ItemType::itWingEquipFeather);
    add(kMilitary, ItemType::itMilitaryTail);
    add(kBabyGem, ItemType::itBabyStone);
    add(kIron, ItemType::itFunctionItem);
    add(kBead, ItemType::itFunctionItem);
    BagHost::InstallTables(std::move(t));
    // The old model is destroyed before the new one is built; assigning directly would construct
    // the second while the first still lives. It is rebuilt after the tables are installed, and
    // the worn model below is swapped the same way.
    items_.reset();
    items_ = std::make_unique<ItemData>();
    equip_.reset();
    auto fake = std::make_unique<FakeEquip>();
    // The plain pointer is taken before the ownership moves into equip_. It stays valid as long as
    // equip_ holds this object, which is for the rest of the test.
    fake_ = fake.get();
    equip_ = std::move(fake);

    auto table = std::make_shared<DecomposeItemTable>();
    // The two ranges, 1 to 3 and 2 to 5, overlap on purpose: level 2 collects the awards of both
    // rows, level 4 those of the second, and level 7 none.
    RebirthDecomposeRow low, high;
    low.equipDecomMinLevel = 1;
    low.equipDecomMaxLevel = 3;
    low.awards = {Award(kIron, 0, 2, 5), Award(0, 4, 1000, 2000)};
    high.equipDecomMinLevel = 2;
    high.equipDecomMaxLevel = 5;
    // The bead has neither a minimum nor a maximum, so that the preview has to carry a material
    // without counts.
    high.awards = {Award(kIron, 0, 1, 1), Award(kBead, 0, std::nullopt, std::nullopt)};
    table->RebirthDecomposeCfg[1] = low;
    table->RebirthDecomposeCfg[2] = high;
    table->WingEquipDecomposeCfg[kWing] = {Award(kBead, 0, 1, 3)};
    table->MilitatyDecomposeCfg[kMilitary] = {Award(kIron, 0, 3, 3)};
    table->ElementRuneDecomposeCfg[kRuneMu] = {Award(0, 4, 100, 100)};
    DecomposeAwardRow god;
    god.awards = {Award(kIron, 0, 10, 12), Award(0, 4, 7, 7)};
    table->GodEquipItemDecomposeCfg[kGodWithRow] = god;
    // The table is a global pointer. The former one is kept here and put back by the destructor,
    // so other tests do not see this fixture's rows.
    saved_ = DecomposeItemConfig;
    DecomposeItemConfig = table;
    model_ = std::make_unique<EquipmentData>();
  }
  ~Decompose() override {
    // Controller and model go first, while this fixture's table is still in place; the former
    // table returns only when neither is left.
    ctrl_.reset();
    model_.reset();
    DecomposeItemConfig = saved_;
  }

  // Fills the bag: record k in cell k, series 100 + k.
  void Bag(const std::vector<int>& ids) {
    std::vector<ItemRecord> list;
    for (size_t k = 0; k < ids.size(); ++k)
      list.push_back(Rec(ids[k], 1, 0, 100 + static_cast<int64_t>(k), static_cast<int>(k)));
    items().SetDataList(list);
  }
  // A selection record made by hand. The tests give it small series or one that Bag() assigned;
  // Bag() counts from 100, so the two sources stay easy to tell apart in a result.
  static DecomposeRecord Cand(int64_t series, int item_id = kRebirthLv2, int64_t num = 1) {
    DecomposeRecord r;
    r.item_id = item_id;
    r.series = series;
    r.num = num;
    return r;
  }
  EquipmentData& model() { return *model_; }
  // The series in the order the model's sorted list gives them, which the tests compare with the
  // slot order.
  std::vector<int64_t> SelectedSeries() {
    std::vector<int64_t> out;
    for (const DecomposeRecord& r : model().GetSortDeComposeEquipment()) out.push_back(r.series);
    return out;
  }
  std::vector<int> SlotsHeld() {
    std::vector<int> out;
    for (const auto& [slot, r] : model().GetComposeEquipemnt()) out.push_back(slot);
    return out;
  }

  FakeEquip* fake_ = nullptr;
  std::shared_ptr<const DecomposeItemTable> saved_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- table

TEST(DecomposeTable, BothValueFormsReadIntoOneListAndAnythingElseFailsWithItsKey) {
  // Wing row 2476 is an object with awards and 2477 is a bare list, and both must end as the same
  // kind of list. The extra "bind" field does not make the read fail, and the god row with empty
  // awards still counts as a row.
  const std::string good = R"({"DecomposeItemConfig": {
    "RebirthDecomposeCfg": {"7": {"equipDecomMinLevel": 1, "equipDecomMaxLevel": 3,
                                  "awards": [{"id": 604, "type": 0, "minCount": 2, "maxCount": 5, "bind": 1}]}},
    "WingEquipDecomposeCfg": {"2476": {"awards": [{"id": 605, "type": 0, "minCount": 1, "maxCount": 3}]},
                              "2477": [{"id": 0, "type": 4, "minCount": 9}]},
    "GodEquipItemDecomposeCfg": {"2416": {"awards": []}}}})";
  DecomposeItemTable t;
  std::string error;
  ASSERT_TRUE(ReadDecomposeItemConfig(good, t, error)) << error;
  ASSERT_EQ(t.WingEquipDecomposeCfg.size(), 2u);
  EXPECT_EQ(t.WingEquipDecomposeCfg.at(2476)[0].id, 605);
  EXPECT_EQ(t.WingEquipDecomposeCfg.at(2477)[0].type, 4);
  // A count that the text leaves out stays unset; it is not read as 0.
  EXPECT_FALSE(t.WingEquipDecomposeCfg.at(2477)[0].maxCount.has_value());
  EXPECT_EQ(*t.RebirthDecomposeCfg.at(7).equipDecomMaxLevel, 3);
  EXPECT_TRUE(t.GodEquipItemDecomposeCfg.count(2416));

  // One value is a plain number, the other an object without awards. Both must be refused with the
  // row's key in the message, so that the bad row can be found.
  for (const char* bad : {R"({"DecomposeItemConfig": {"MilitatyDecomposeCfg": {"2479": 5}}})",
                          R"({"DecomposeItemConfig": {"MilitatyDecomposeCfg": {"2479": {"items": []}}}})"}) {
    DecomposeItemTable out;
    std::string err;
    EXPECT_FALSE(ReadDecomposeItemConfig(bad, out, err)) << bad;
    EXPECT_NE(err.find("2479"), std::string::npos) << err;
  }
}

// ---------------------------------------------------------------------------------- filter and kinds

TEST_F(Decompose, EveryTypeAcceptsItsOwnKindsAndTheTypesWithoutAFilterNothing) {
  using T = EQUIP_DECOMPOSE_TYPE;
  // One list is tried against each type, including pieces no type takes: the god piece without a
  // row, the baby gem and the item without configuration.
  const std::vector<int> ids = {kRebirthLv2, kRebirthLv4, kFly38,      kFly45,    kGodWithRow, kGodNoRow,
                                kRide90,     kRide90 + 1, kRide90 + 2, kRide90 + 3, kWing,     kMilitary,
                                kRuneMu,     kRuneShui,   kBabyGem,    kNoConfig};
  // Only the types that accept something are listed; a type missing here must refuse the whole
  // list. ALL takes the rebirth pieces alone, not everything.
  const std::map<int, std::set<int>> accepted = {
      {T::ALL, {kRebirthLv2, kRebirthLv4}},
      {T::LunHuiEquip, {kRebirthLv2, kRebirthLv4}},
      {T::FlyUpEquip, {kFly38, kFly45}},
      {T::ArtifactEquip, {kGodWithRow}},
      {T::ALL_MOUNTS, {kRide90, kRide90 + 1, kRide90 + 2, kRide90 + 3}},
      {T::MOUNT_HU_KAI, {kRide90}},
      {T::MOUNT_JIANG_SHENG, {kRide90 + 1}},
      {T::MOUNT_MA_AN, {kRide90 + 2}},
      {T::MOUNT_MA_DENG, {kRide90 + 3}},
      {T::ALL_WING, {kWing}},
      {T::WING_LING_YU, {kWing}},
      {T::MILITARY_EQ, {kMilitary}},
      {T::RUNE_VIEW, {kRuneMu, kRuneShui}},
      {T::RUNE_VIEW_MU, {kRuneMu}},
      {T::RUNE_VIEW_SHUI, {kRuneShui}},
  };
  // Walks the enum by number, so a type added between these two ends is tested too and has to
  // refuse everything unless it is listed above.
  for (int type = T::ALL; type <= T::Pet_zhangu; ++type) {
    model().SetSeclectDecomposeType(type);
    auto it = accepted.find(type);
    const std::set<int> want = it == accepted.end() ? std::set<int>{} : it->second;
    for (int id : ids) EXPECT_EQ(model().GetIsAccordType(id), want.count(id) > 0) << "type " << type << " item " << id;
  }
  // The candidate list of a type without a filter is empty.
  Bag(ids);
  // The bag holds pieces that other types accept, so the empty list comes from the type and not
  // from an empty bag.
  model().SetSeclectDecomposeType(T::ALL_GRAGON_SOUL);
  EXPECT_TRUE(model().GetCanComposeEquipByBag().empty());
}

TEST_F(Decompose, TheDecomposeKindIsTheFirstTestThatHolds) {
  // The kind looks at the item's type and not at the award rows: both god pieces are 2, although
  // the filter refuses the one without a row. Ride pieces and items without configuration get 0.
  const std::map<int, int> kinds = {{kFly38, 1},    {kGodWithRow, 2}, {kGodNoRow, 2}, {kRebirthLv2, 4},
                                    {kWing, 6},     {kMilitary, 8},   {kRuneMu, 10},  {kBabyGem, 12},
                                    {kRide90, 0},   {kNoConfig, 0}};
  for (const auto& [id, kind] : kinds) EXPECT_EQ(EquipmentData::GetDeComposeType(id), kind) << id;
}

// ---------------------------------------------------------------------------------- candidates

TEST_F(Decompose, CandidatesAreIndependentCopiesInCellOrderWithoutTheSelectedSeries) {
  // The cells get series 100 to 104. Series 101 has no configuration, 102 is selected below and
  // 103 is a ride piece, which leaves 100 and 104. The level 7 piece of 104 is still a candidate
  // although no award range covers it.
  Bag({kRebirthLv2, kNoConfig, kRebirthLv4, kRide90, kRebirthLv7});
  fake_->better = {104};
  model().SetComposeEquipemnt(Cand(102, kRebirthLv4));
  std::vector<DecomposeRecord> c = model().GetCanComposeEquipByBag();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].series, 100);
  EXPECT_EQ(c[1].series, 104);
  EXPECT_EQ(c[0].dec_type, DECOMPOSE_TYPE::DecomposeLunHuiEquip);
  // True because series 104, marked better above, is among the candidates; a better piece is
  // reported here but not removed from the list.
  EXPECT_TRUE(model().GetIsBetterEquipByCompare());
  // A later change of the bag's record does not reach the copy.
  ItemRecord changed = Rec(kRebirthLv2, 5, 0, 100, 0);
  items().BagItemInfoChange(changed);
  EXPECT_EQ(c[0].num, 1);
  // A ride piece's kind is 0.
  model().SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL_MOUNTS);
  c = model().GetCanComposeEquipByBag();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].dec_type, 0);
  // Series 104 is still marked better, but it is no ride piece, so it has no say once the mounts
  // are chosen.
  EXPECT_FALSE(model().GetIsBetterEquipByCompare());
}

// ---------------------------------------------------------------------------------- slots and fill

TEST_F(Decompose, SlotsFillTheLowestHoleAndAFullSelectionTakesNothing) {
  // Ten records fill slots 1 to 10 in order, so slot and series have the same number until slot 3
  // is emptied.
  for (int k = 1; k <= 10; ++k) model().SetComposeEquipemnt(Cand(k));
  EXPECT_TRUE(model().IsMaxDecompose());
  model().SetComposeEquipemnt(Cand(11));  // full: nothing
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  model().ClearOneComposeEquipemnt(3);
  EXPECT_FALSE(model().IsMaxDecompose());
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
  // The new record goes into the hole at slot 3 and not behind slot 10; the removal did not move
  // the others up.
  model().SetComposeEquipemnt(Cand(12));
  EXPECT_EQ(model().GetComposeEquipemnt().at(3).series, 12);
  // Choosing a type empties the selection, also the same type again.
  model().SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL);
  EXPECT_TRUE(model().GetComposeEquipemnt().empty());
  model().ClearOneComposeEquipemnt(3);  // removing from an empty selection
  EXPECT_TRUE(SelectedSeries().empty());
  EXPECT_EQ(model().GetIndexPage(), 1);
  EXPECT_EQ(model().GetOneComposeNum(), 0);
}

TEST_F(Decompose, TheOneKeyFillTakesNotBetterCandidatesIntoTheFreeSlotsOnly) {
  struct Case {
    const char* what;
    int selected;    // slots 1..n held before the fill (series 1..n)
    int candidates;  // rebirth pieces in the bag
    std::set<int64_t> better;
    std::vector<int64_t> added;  // series that the fill adds, in slot order
  } cases[] = {
      {"4 selected, 20 candidates, two better skipped", 4, 20, {100, 102}, {101, 103, 104, 105, 106, 107}},
      {"10 selected: nothing", 10, 20, {}, {}},
      {"7 selected: at most 3", 7, 20, {}, {100, 101, 102}},
      {"2 selected, 3 eligible", 2, 3, {}, {100, 101, 102}},
  };
  for (const Case& c : cases) {
    // The cases share one model, so the slots are emptied first; otherwise the records of the
    // former case would take up the free places.
    model().ClearAllComposeEquipemnt();
    for (int k = 1; k <= c.selected; ++k) model().SetComposeEquipemnt(Cand(k));
    // All pieces are the same item, told apart by their series from 100 on.
    Bag(std::vector<int>(static_cast<size_t>(c.candidates), kRebirthLv2));
    fake_->better = c.better;
    model().SetCanComposeEquip();
    std::vector<int64_t> got = SelectedSeries();
    // The records held before the fill stand in the lowest slots, so cutting them off the front
    // leaves what the fill added. In the first case 4 of 10 slots are held and six are free: 100
    // and 102 are skipped as better, so 101 and 103 to 107 go in.
    got.erase(got.begin(), got.begin() + c.selected);
    EXPECT_EQ(got, c.added) << c.what;
  }
}

// ---------------------------------------------------------------------------------- materials

TEST_F(Decompose, MaterialsSumEveryApplyingRowPerIdAndCountEachRecordsNum) {
  // Returns a pointer into the list it was given, valid only while that list lives, or null when
  // the id is missing.
  auto find = [](const std::vector<DecomposeMaterial>& lines, int id) -> const DecomposeMaterial* {
    for (const DecomposeMaterial& m : lines)
      if (m.id == id) return &m;
    return nullptr;
  };
  // Level 2 lies in both ranges: iron 2~5 + 1~1, money from id 0, the bead without counts.
  std::vector<DecomposeMaterial> lv2 = EquipmentData::GetDecomposeMaterials(Cand(1, kRebirthLv2));
  // Four awards apply, but iron occurs in both rows and is merged into one line, which leaves
  // iron, money and the bead.
  ASSERT_EQ(lv2.size(), 3u);
  EXPECT_EQ(lv2[0].id, kIron);
  // The bounds are added separately: the minimum is 2 + 1 and the maximum 5 + 1.
  EXPECT_EQ(lv2[0].minCount, 3);
  EXPECT_EQ(lv2[0].maxCount, 6);
  ASSERT_TRUE(find(lv2, kMoney));
  EXPECT_EQ(find(lv2, kMoney)->maxCount, 2000);
  ASSERT_TRUE(find(lv2, kBead));
  EXPECT_FALSE(find(lv2, kBead)->minCount.has_value());
  // Level 4: the second range only; level 7 and no conditions: nothing.
  EXPECT_EQ(EquipmentData::GetDecomposeMaterials(Cand(1, kRebirthLv4)).size(), 2u);
  EXPECT_TRUE(EquipmentData::GetDecomposeMaterials(Cand(1, kRebirthLv7)).empty());
  EXPECT_TRUE(EquipmentData::GetDecomposeMaterials(Cand(1, kRebirthNoCond)).empty());
  // Item-keyed families; god awards as they stand (id 0 kept); a god piece without a row, a ride piece.
  EXPECT_EQ(EquipmentData::GetDecomposeMaterials(Cand(1, kWing))[0].maxCount, 3);
  // An award with id 0 is shown as the virtual money item for runes, as for rebirth pieces. The
  // god piece below keeps its 0.
  EXPECT_EQ(EquipmentData::GetDecomposeMaterials(Cand(1, kRuneMu))[0].id, kMoney);
  EXPECT_TRUE(EquipmentData::GetDecomposeMaterials(Cand(1, kRuneShui)).empty());
  std::vector<DecomposeMaterial> god = EquipmentData::GetDecomposeMaterials(Cand(1, kGodWithRow));
  ASSERT_EQ(god.size(), 2u);
  EXPECT_EQ(god[1].id, 0);
  EXPECT_TRUE(EquipmentData::GetDecomposeMaterials(Cand(1, kGodNoRow)).empty());
  EXPECT_TRUE(EquipmentData::GetDecomposeMaterials(Cand(1, kRide90)).empty());

  // The selection: a level-4 piece of num 3 and the military piece both yield iron.
  model().SetComposeEquipemnt(Cand(1, kRebirthLv4, 3));
  model().SetComposeEquipemnt(Cand(2, kMilitary));
  std::map<int, DecomposeMaterial> all = model().GetOneKeyDecomposeMaterials();
  // The combined result is keyed by a running number from 1 and not by item id, so iron has to be
  // searched for by its id.
  ASSERT_EQ(all.begin()->first, 1);
  const DecomposeMaterial* iron = nullptr;
  for (const auto& [k, m] : all)
    if (m.id == kIron) iron = &m;
  ASSERT_TRUE(iron);
  // The level 4 piece yields 1 iron for each of its 3, and the military piece adds 3 once: 6 for
  // both bounds.
  EXPECT_EQ(iron->minCount, 3 * 1 + 3);
  EXPECT_EQ(iron->maxCount, 3 * 1 + 3);
}

// ---------------------------------------------------------------------------------- controller

class DecomposeCtrl : public Decompose {
 protected:
  // Puts a recording screen in the place of the window, marked open, so that the controller's
  // refreshes land in log_ and can be counted.
  DecomposeCtrl() {
    net_.Connect();
    Step(0);
    ctrl_ = std::make_unique<EquipmentCtrl>();
    screen_ = std::make_unique<RecordingView>(ViewName::LunHui, log_);  // in place of the real window
    screen_->open = true;
  }
  // The controller is reset here and not left to the base fixture, because this class's members,
  // the screen and the net sink among them, are destroyed before the base destructor runs.
  ~DecomposeCtrl() override { ctrl_.reset(); }
  void Send() {
    EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(model().GetSortDeComposeEquipment()));
  }
  SinkNet net_;
  // Declared before the screen that writes into it, so it is destroyed after the screen.
  std::vector<FlushEntry> log_;
  std::unique_ptr<RecordingView> screen_;
};

TEST_F(DecomposeCtrl, TheOneKeyInputFillsThenRefreshesEveryOpenScreen) {
  Bag({kRebirthLv2, kRebirthLv2, kRebirthLv2});
  for (int k = 1; k <= 2; ++k) model().SetComposeEquipemnt(Cand(k));
  // The fill runs first and the refresh follows once: the two selected records stay in front, the
  // three from the bag go behind them, and the open screen gets a single flush.
  ctrl_->OnOnKeyInputEquipmentCtrl();
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{1, 2, 100, 101, 102}));
  EXPECT_EQ(log_, (std::vector<FlushEntry>{{ViewName::LunHui, TabIndex::equipment_lunhui_ronglian, "all"}}));
}

TEST_F(DecomposeCtrl, ASuccessfulReplyTakesOnlyItsOwnListsSeriesOutOfTheSelection) {
  // First list: series 1 and 2; second list: series 3. Replies 1 then 0.
  model().SetComposeEquipemnt(Cand(1));
  model().SetComposeEquipemnt(Cand(2));
  Send();
  model().SetComposeEquipemnt(Cand(3));
  // Sends series 3 by itself, because 1 and 2 stay selected while their own reply is pending and
  // would otherwise be sent twice.
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList({Cand(3)}));
  // A list that is not the selection's (another feature's recovery) holds nothing of it.
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList({Cand(77)}));
  // The lists wait in sending order: {1, 2}, {3}, {77}. A reply carries only its result, so each
  // one is paired with the oldest waiting list; a list that is not queued, or queued out of order,
  // would make a reply remove the wrong pieces.
  ASSERT_EQ(ctrl_->GetPendingDecomposeLists().size(), 3u);
  ASSERT_TRUE(net_.sink().SentLast<CSEquipDecompose>().has_value());
  EXPECT_EQ(net_.sink().SentLast<CSEquipDecompose>()->tDecomposeList[0].series, 77);
  ctrl_->OnDecomposeReply(1);
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{3}));
  EXPECT_EQ(log_.size(), 1u);
  // A refusal still uses up its list, {3}, but the piece stays selected and no screen is
  // refreshed.
  ctrl_->OnDecomposeReply(0);
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{3}));
  EXPECT_EQ(log_.size(), 1u);
  // This success belongs to the list with series 77. Series 3 stays selected, since its own list
  // was refused.
  ctrl_->OnDecomposeReply(1);
  EXPECT_EQ(SelectedSeries(), (std::vector<int64_t>{3}));
  EXPECT_TRUE(ctrl_->GetPendingDecomposeLists().empty());
  // A lost connection drops the waiting lists.
  Send();
  // Series 3 was sent again just above, so a list is waiting when the connection is lost. Had it
  // stayed, the first reply after a new login would be paired with it.
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, 0);
  EXPECT_TRUE(ctrl_->GetPendingDecomposeLists().empty());
}

TEST_F(DecomposeCtrl, TheRequestCarriesTheKindAndAnEmptySelectionTravelsEmpty) {
  DecomposeRecord r = Cand(5, kRebirthLv2, 2);
  // Kind, series, number and index get different values, so that two swapped fields would show.
  r.dec_type = 4;
  r.index = 7;
  std::vector<MsgDecomposeRecord> list = EquipmentCtrl::ToDecomposeList({r});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].dec_type, 4);
  EXPECT_EQ(list[0].series, 5);
  EXPECT_EQ(list[0].num, 2);
  EXPECT_EQ(list[0].index, 7);
  EXPECT_TRUE(EquipmentCtrl::ToDecomposeList({}).empty());
}

}  // namespace
