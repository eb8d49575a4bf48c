// The older consignment form's model and controller on the workshop's host: the market list's
// clean-up, the three filters, the bag items for sale and the choices.
#include <gtest/gtest.h>

#include "../equipment/equipment_host.h"
#include "config/server/consignment_tables.h"
#include "game/consign/consign_ctrl.h"
#include "game/time/time_ctrl.h"

namespace {

// One id for each way an item can meet the filters; the config rows behind them are added in the
// fixture below.
constexpr int kMedicine = 9901, kPotion = 9902, kNoLevel = 9903, kLevel40 = 9904, kCircle3 = 9905, kWarrior = 9906,
              kSword = 9907;

class ConsignModel : public EquipmentHost {
 protected:
  ConsignModel() {
    // Starts from the tables already installed and adds to them, so the rows set up by the base
    // host remain available.
    BagHost::Tables t = BagHost::Current();
    auto add = [&](int id, int type, std::vector<ItemUseCond> conds) {
      ItemConfigRecord r = Row(id, type, "寄售物品", 1);
      // With an empty list the row keeps whatever conditions Row gave it.
      if (!conds.empty()) r.conds = std::move(conds);
      t.items[id] = r;
    };
    add(kMedicine, ItemType::itFastMedicaments, {});
    add(kPotion, 103, {});
    add(kNoLevel, 1, {});
    add(kLevel40, 1, {{UseCondition::ucLevel, 40}});
    // Carries two conditions, so it passes the circle filter by its circle 3 and the level 50
    // filter by its level 80.
    add(kCircle3, 1, {{UseCondition::ucMinCircle, 3}, {UseCondition::ucLevel, 80}});
    add(kWarrior, 1, {{UseCondition::ucJob, 1}, {UseCondition::ucLevel, 60}});
    add(kSword, 2, {{UseCondition::ucLevel, 60}});
    BagHost::InstallTables(std::move(t));
    ConsignmentTypeTable types;
    // Each entry has a label, the item types it covers and the value that the filter goes by.
    // Tests choose entries by position from 1, so choice 3 is the entry with value 10.
    types.typeList = {{"全部", {}, 0}, {"装备", {1}, 1}, {"药品", {104}, 10}, {"其他", {}, 11}};
    types.levels = {{"全部", 0}, {"50级", 50}};
    types.circles = {{"二转", 2}};
    types.jobs = {{"全部", 0}, {"战士", 1}};
    ConsignmentType = std::make_shared<const ConsignmentTypeTable>(types);
    ctrl_ = std::make_unique<ConsignCtrl>();
  }
  ~ConsignModel() override {
    // The controller is destroyed before the table that its choices are read from.
    ctrl_.reset();
    ConsignmentType.reset();
  }
  // An unbound item on sale with `remain` seconds left. The handle also feeds the item's own
  // number, 600 + handle, so handle 3 gives 603 and listings of the same item stay distinct.
  static ConsignItemRecord Listing(int item_id, int64_t remain, int64_t handle) {
    ConsignItemRecord r;
    r.item_data = Rec(item_id, 1, 0, 600 + handle);
    r.item_handle = handle;
    r.item_price = 100;
    r.seller_name = "{玩家}";
    r.remain_time = remain;
    return r;
  }
  // Feeds the list through the controller's handler for search results, so the clean-up runs as it
  // does for a server reply.
  void Market(std::vector<ConsignItemRecord> list) {
    ConsignItemList msg;
    msg.item_num = static_cast<int>(list.size());
    msg.item_list = std::move(list);
    ctrl_->OnSearchConsignItems(msg);
  }
  // Choices stay in the model between calls, so all three are set each time and no case inherits a
  // filter from the one before. No list at all also gives an empty result.
  std::vector<int> Filtered(int type, int level, int prof) {
    ConsignData& d = ctrl_->data();
    d.SetNowChoiceData("type", type);
    d.SetNowChoiceData("level", level);
    d.SetNowChoiceData("profession", prof);
    std::vector<int> out;
    if (auto list = d.GetSearchChoiceItemDataList())
      for (const ConsignItemRecord& r : *list) out.push_back(r.item_data->item_id);
    return out;
  }
  std::unique_ptr<ConsignCtrl> ctrl_;
};

TEST_F(ConsignModel, CleanUpDropsListingsOutsideTheirWindow) {
  EXPECT_FALSE(ctrl_->data().GetSearchConsignItemsData()) << "no list until one is stored";
  ConsignItemRecord no_item = Listing(kSword, 600, 9);
  no_item.item_data.reset();
  // Values on both sides of each limit: 30 and 31 seconds, then 691200 (8 × 86400) and one second
  // more. The fifth listing has time left but no item, so it is dropped for that reason alone and
  // named in the log by its handle 9.
  Market({Listing(kSword, 30, 1), Listing(kSword, 31, 2), Listing(kSword, 691200, 3), Listing(kSword, 691201, 4), no_item});
  const auto& list = ctrl_->data().GetSearchConsignItemsData();
  ASSERT_TRUE(list);
  std::vector<int64_t> kept;
  for (const ConsignItemRecord& r : list->item_list) kept.push_back(r.item_handle);
  EXPECT_EQ(kept, (std::vector<int64_t>{2, 3})) << "30 s left and beyond 8 days dropped, 31 s and 8 days kept";
  // The count is made anew after the clean-up: five listings went in, two are left.
  EXPECT_EQ(list->item_num, 2);
  EXPECT_TRUE(LogHas("listing 9 has no item_data"));
  // The end time is kept: a later read drops what has run out meanwhile.
  EXPECT_EQ(list->item_list[0].remain_time, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 31);
}

TEST_F(ConsignModel, FiltersByTypeLevelCircleAndProfession) {
  // The last id, 424242, has no config row. It is kept only while every filter is on "any", as
  // there is nothing to compare with a type, level or profession.
  Market({Listing(kMedicine, 600, 1), Listing(kPotion, 600, 2), Listing(kNoLevel, 600, 3), Listing(kLevel40, 600, 4),
          Listing(kCircle3, 600, 5), Listing(kWarrior, 600, 6), Listing(kSword, 600, 7), Listing(424242, 600, 8)});
  struct Case {
    int type, level, prof;  // entry indexes from 1
    std::vector<int> kept;
  };
  // The level column runs through the level entries and then the circle entries, so 3 means circle
  // 2. The filters treat a missing condition differently: kMedicine has no level condition and
  // passes level 50, but it fails circle 2 and profession 1. The vectors are compared in order, so
  // the market's order must be kept as well.
  const Case cases[] = {
      {1, 1, 1, {kMedicine, kPotion, kNoLevel, kLevel40, kCircle3, kWarrior, kSword, 424242}},  // all "any"
      {3, 1, 1, {kMedicine}},                                       // type 10: quick medicine only
      {4, 1, 1, {kMedicine, kPotion}},                              // type 11: types of 100 and up
      {2, 1, 1, {kNoLevel, kLevel40, kCircle3, kWarrior}},          // type 1
      {1, 2, 1, {kMedicine, kPotion, kNoLevel, kCircle3, kWarrior, kSword}},  // level 50: no condition passes, 40 not
      {1, 3, 1, {kCircle3}},                                        // circle 2: only an item with a circle condition
      {1, 1, 2, {kWarrior}},                                        // profession 1: only an item with that condition
  };
  for (const Case& c : cases) EXPECT_EQ(Filtered(c.type, c.level, c.prof), c.kept) << c.type << c.level << c.prof;
}

TEST_F(ConsignModel, ChoicesAndTheirLists) {
  ConsignData& d = ctrl_->data();
  // Two level entries and one circle entry. This list is indexed from 0, so the circle is at [2],
  // while the choice indexes below count from 1.
  EXPECT_EQ(d.GetSearchChoiceData("level").size(), 3u) << "the level entries, then the circle entries";
  EXPECT_EQ(d.GetSearchChoiceData("level")[2].kind, ConsignChoiceEntry::Circle);
  // Zero and an empty choice both fall back to the first entry.
  d.SetNowChoiceData("type", 0);
  EXPECT_EQ(d.GetNowChoiceIndex("type"), 1);
  d.SetNowChoiceData("type", std::nullopt);
  EXPECT_EQ(d.GetNowChoiceIndex("type"), 1);
  d.SetNowChoiceData("type", 3);
  EXPECT_EQ(d.GetNowChoiceData("type")->value, 10);
  d.InitChoiceData();
  EXPECT_EQ(d.GetNowChoiceIndex("type"), 1);
  // Without the table the lists are empty and the choices name nothing.
  ConsignmentType.reset();
  EXPECT_TRUE(d.GetSearchChoiceData("type").empty());
  EXPECT_FALSE(d.GetNowChoiceData("profession"));
}

TEST_F(ConsignModel, BagItemsForSaleAreTheUnboundOnesFromZero) {
  // The third argument is the bound flag: the sword is bound and left out. The other two are
  // numbered anew from 0, so the keys are not bag positions.
  std::vector<ItemRecord> bag = {Rec(kSword, 1, 1, 701), Rec(kNoLevel, 1, 0, 702), Rec(kPotion, 5, 0, 703)};
  items().SetDataList(bag);
  const std::map<int, ItemPtr> sale = ConsignData::GetBagItemDataList();
  ASSERT_EQ(sale.size(), 2u);
  EXPECT_EQ(sale.begin()->first, 0);
  for (const auto& [k, r] : sale) EXPECT_EQ(r->is_bind, 0) << k;
}

TEST_F(ConsignModel, ResultsStoreOrAskAgainAndTwiceIsRefused) {
  ConsignItemList mine;
  mine.item_list = {Listing(kSword, 600, 1)};
  mine.item_num = 1;
  ctrl_->OnGetMyConsignItems(mine);
  ASSERT_TRUE(ctrl_->data().GetMyConsignItemsData());
  EXPECT_EQ(ctrl_->data().GetMyConsignItemsData()->item_num, 1);
  // Cleared so that the messages found below can only come from the two constructions that follow.
  ClearLog();
  // The fixture's ctrl_ is still alive, so a second controller must throw. The same holds for the
  // model it owns.
  EXPECT_THROW(ConsignCtrl{}, SingletonTwice);
  EXPECT_TRUE(LogHas("[ConsignCtrl]:Attempt to create singleton twice!"));
  EXPECT_THROW(ConsignData{}, SingletonTwice);
  EXPECT_TRUE(LogHas("[ConsignData] Attemp to create a singleton twice !"));
}

}  // namespace
