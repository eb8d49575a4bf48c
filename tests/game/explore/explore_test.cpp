// The treasure hunt's model and controller headless: the real controller, model and result tip
// over the message sink, with a small hunt table and item fixture; recording stand-ins for the
// hunt window's flushes (the window itself: explore_view_test.cpp) and for the two library
// hunts' warehouse hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/dmkj_table.h"
#include "config/server/server_rows.h"
#include "config/tables/client_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/special_use_item_id.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/explore/explore_view.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/wear/wear_data.h"
#include "game/xu_yuan/xu_yuan_data.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "protocol/explore_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"

namespace {

// The key that pays for draws, the goods of the shop row, and an item that is neither, used where
// a change must not touch the hunt's reminders.
constexpr int kKey = SpecialUseItemId::ExploreKeyId;
constexpr int kGoods = 146;
constexpr int kOther = 501;

// A library hunt whose window is not there yet: what the treasure hunt hands it.
template <class Base>
class RecordingHunt : public Base {
 public:
  // Keeps one list of ids for each call, so a test sees both how often a hunt was called and with
  // which items.
  void HandleExploreShow(const std::vector<ExploreRewardItem>& list) override {
    std::vector<int> ids;
    for (const ExploreRewardItem& r : list) ids.push_back(r.item_id);
    shows.push_back(ids);
  }
  // Only counted: the tests care how often the hunts are told that the warehouse changed.
  void FlushStoreView() override { ++store_flushes; }
  std::vector<std::vector<int>> shows;
  int store_flushes = 0;
};

// Without a needed item the row costs points alone; with one, the item has to be held as well.
DmkjShopRow ShopRow(int point, std::optional<DmkjNeedItem> need = std::nullopt) {
  DmkjShopRow r;
  r.id = kGoods;
  r.point = point;
  r.needItem = need;
  return r;
}

// Three draw kinds, two libraries with HUD icons, and one shop row (replaced per test).
DmkjTable SmallTable() {
  DmkjTable t;
  t.cost = {{100, 1, {kKey, 1}}, {900, 10, {kKey, 10}}, {4000, 50, {kKey, 50}}};
  t.showIconCfg = {"xunbao_1", "xunbao_2"};
  t.shop = {ShopRow(100)};
  return t;
}

// A record without a type is a case of its own in the warehouse order, which is why the type is
// optional and not 0 by default.
MsgExploreItemRecord Rec(int item_id, int64_t series, std::optional<int> type = std::nullopt, int64_t num = 1,
                         int bind = 0) {
  MsgExploreItemRecord r;
  r.item_id = item_id;
  r.series = series;
  r.type = type;
  r.num = num;
  r.is_bind = bind;
  return r;
}

class ExploreHost : public ItemWindowHost {
 protected:
  ExploreHost() {
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kKey, "寻宝钥匙", 2), ItemRow(kGoods, "寻宝礼盒", 3), ItemRow(kOther, "战士石", 2),
                               ItemRow(703, "攻击宝石3级", 4)})
      items[r.id] = r;
    // The item table is in place before the controller and the tips are built, and it gives the
    // names and colours that the result tip shows.
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    reminds_ = std::make_unique<RemindManager>();
    cross_ = std::make_unique<CrossRanKingCtrl>();
    first_ = std::make_unique<RecordingHunt<LingLongExploreCtrl>>();
    second_ = std::make_unique<RecordingHunt<LingLongExploreTwoCtrl>>();
    tips_ = std::make_unique<ItemTipService>();
    // Comes after the reminder manager, the two hunts and the tip service, which it registers with
    // or calls.
    ctrl_ = std::make_unique<ExploreCtrl>();
    // The controller's flushes are read from a recording window in place of the hunt window.
    ViewManager::Instance->UnRegisterView(ViewName::Explore, ctrl_->view.get());
    // Takes the view name that the controller's own window has just given up, so flushes sent by
    // name arrive here. The order matters: the name has to be free first.
    window_ = std::make_unique<RecordingWindow>(ViewName::Explore);
  }
  ~ExploreHost() override {
    // The controller goes first, while the tip service and the reminder manager still exist,
    // because it takes its tip button out of the service when it is destroyed. The rest follows in
    // reverse order of creation.
    ctrl_.reset();
    tips_.reset();
    window_.reset();
    second_.reset();
    first_.reset();
    cross_.reset();
    reminds_.reset();
    stage_.reset();
  }
  ExploreCtrl& ctrl() { return *ctrl_; }
  ExploreData& model() { return *ctrl_->data; }
  template <class T>
  void Inject(const T& msg) {
    // Two frames follow so that work put off to a later frame is done before the test looks. A
    // test that needs several messages within one frame goes to the sink directly.
    sink().Inject(msg);
    RunFrames(2);
  }
  // The hunt window's flushes since the last call, as "tab:key".
  std::vector<std::string> TakeFlushes() {
    std::vector<std::string> out;
    for (const auto& f : window_->flushes) out.push_back(std::to_string(f.tab) + ":" + f.key);
    // Clearing here makes each call report only what happened since the last one, so set-up
    // flushes can be thrown away by calling it and ignoring the result.
    window_->flushes.clear();
    return out;
  }
  // Each item needs its own series, since later changes and removals find it by that number and
  // not by its id.
  void Bag(int item_id, int64_t num, int64_t series, int bind = 0) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = series;
    r.is_bind = bind;
    ItemData::Instance->AddOneItem(r);
    RunFrames(1);
  }
  // Replaces the counters of these reminders with ones that record their recounts.
  std::vector<std::string>& RecordRecounts(std::initializer_list<const char*> names) {
    // The counters replaced here return 0, so the reminders' real values are lost for the rest of
    // the test. The result refers to the member that the callbacks fill, so a caller sees later
    // recounts through it and can clear it between steps.
    for (const char* n : names)
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) {
        recounts_.push_back(name);
        return 0;
      }, n);
    return recounts_;
  }
  std::vector<int> TipIds() const {
    std::vector<int> ids;
    for (const ExploreRewardItem& r : ctrl_->explore_tip->GetData()) ids.push_back(r.item_id);
    return ids;
  }

  // Declared first, so the hunt table is in place before the constructor's body builds the
  // controller and is put back only after the other members are gone.
  ScopedTable<TableGlobal<DmkjTable>, DmkjTable> table_{DmkjCfg, SmallTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<CrossRanKingCtrl> cross_;
  std::unique_ptr<RecordingHunt<LingLongExploreCtrl>> first_;
  std::unique_ptr<RecordingHunt<LingLongExploreTwoCtrl>> second_;
  std::unique_ptr<RecordingWindow> window_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<ExploreCtrl> ctrl_;
  std::vector<std::string> recounts_;
};

using ExploreModel = ExploreHost;
using ExploreHandlers = ExploreHost;
using ExploreGate = ExploreHost;

// ---- model

TEST_F(ExploreModel, LibraryIndexReadsOneUntilAValidIndexCame) {
  EXPECT_EQ(model().GetLibIndex(), 1) << "before any message";
  // 2 is sent first, so the 0 after it shows that an invalid index reads as 1 and does not leave
  // the earlier 2 in force.
  const std::pair<int, int> cases[] = {{2, 2}, {0, 1}, {-3, 1}, {1, 1}};
  for (auto [sent, read] : cases) {
    Inject(SCXunBaoConfigInfo{.lib_index = sent});
    EXPECT_EQ(model().GetLibIndex(), read) << sent;
  }
}

TEST_F(ExploreModel, TheWarehouseIsZeroBasedAndSortedIntoAStrictWeakOrder) {
  Inject(SCWearHouseDataFrom{{Rec(kOther, 1)}});
  ASSERT_EQ(model().GetWearHouseAllData().size(), 1u) << "one item: at index 0, nothing at 1";
  EXPECT_EQ(model().GetWearHouseAllData()[0].item_id, kOther);
  // A warehouse list brings the model up to date. A draw result sets this mark again, because the
  // drawn items are not in the list held.
  EXPECT_FALSE(model().GetChangeData());

  struct Case {
    const char* name;
    std::vector<MsgExploreItemRecord> in;
    std::vector<int64_t> order;  // series after the sort
  };
  // In the first case type 1 goes ahead of type 2. Its three records share id 5, so count 2
  // precedes count 3, and between the two with count 2 the unbound one (series 4) precedes the
  // bound one (series 3). Type 2 follows with id 4 before id 9. In the second case the untyped ids
  // 2 and 30 lead, even before type 0.
  const Case cases[] = {
      {"all typed: type, then id, count, bind",
       {Rec(9, 1, 2), Rec(5, 2, 1, 3), Rec(5, 3, 1, 2, 1), Rec(5, 4, 1, 2, 0), Rec(4, 5, 2)},
       {4, 3, 2, 5, 1}},
      {"mixed: untyped before every typed one",
       {Rec(9, 1, 1), Rec(30, 2), Rec(5, 3, 0), Rec(2, 4), Rec(1, 5, 3)},
       {4, 2, 3, 1, 5}},
  };
  for (const Case& c : cases) {
    // The comparator is irreflexive and transitive over the fixture (incomparability too).
    for (const auto& a : c.in) {
      // A standard sort has undefined behaviour if its comparator calls an item less than itself
      // or breaks a chain, so both are checked directly and not only through the sorted result.
      EXPECT_FALSE(ExploreData::WarehouseLess(a, a)) << c.name;
      for (const auto& b : c.in)
        for (const auto& d : c.in) {
          const bool ab = ExploreData::WarehouseLess(a, b), bd = ExploreData::WarehouseLess(b, d);
          if (ab && bd) EXPECT_TRUE(ExploreData::WarehouseLess(a, d)) << c.name;
        }
    }
    Inject(SCWearHouseDataFrom{c.in});
    std::vector<int64_t> got;
    for (const auto& r : model().GetWearHouseAllData()) got.push_back(r.series);
    EXPECT_EQ(got, c.order) << c.name;
  }
}

TEST_F(ExploreModel, MoveToBagTellsTheWishingTreeHowManyAreLeft) {
  // A carnival table with one milestone, so that the wishing tree builds its record.
  CrossGoldRankActTable carnival;
  // The ASSERT below confirms that the record exists, since the flag is read through its pointer
  // without another check.
  carnival.WishingTreeCfg.drawAwards.push_back({10, {}});
  CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(carnival);
  // Writes a chosen flag into the wishing tree's record, so that a later reading shows whether a
  // warehouse move has changed it.
  auto wish = [this](int32_t store_flag) {
    CrossRanKingChristmas record;
    record.nStoreFlag = store_flag;
    cross_->data->GetCommonChristmas(record);
  };
  auto store_flag = [this] { return cross_->data->GetChristmasRecord()->nStoreFlag; };
  wish(0);
  ASSERT_TRUE(cross_->data->GetChristmasRecord());
  Inject(SCWearHouseDataFrom{{Rec(kOther, 1), Rec(kGoods, 2), Rec(kKey, 3)}});
  TakeFlushes();
  // The set-up may have flushed the hunts already, so their counts start again from zero before
  // the moves.
  first_->store_flushes = second_->store_flushes = 0;

  // The numbers are series, not positions: 1 and 3 go, the item with series 2 stays, and the flag
  // rises from 0 to 1.
  Inject(SCMoveToBag{{1, 3}});
  EXPECT_EQ(model().GetWearHouseAllData().size(), 1u);
  EXPECT_EQ(store_flag(), 1) << "one left";
  EXPECT_EQ(TakeFlushes(), std::vector<std::string>{"2:all"});
  EXPECT_EQ(first_->store_flushes, 1);
  EXPECT_EQ(second_->store_flushes, 1);

  Inject(SCMoveToBag{{2}});
  EXPECT_TRUE(model().GetWearHouseAllData().empty());
  EXPECT_EQ(store_flag(), 0) << "none left";

  // No move in this test would write 7, so finding it unchanged shows that the wishing tree was
  // not called at all.
  wish(7);
  TakeFlushes();
  Inject(SCMoveToBag{});
  EXPECT_EQ(store_flag(), 7) << "an empty list calls nothing";
  EXPECT_TRUE(TakeFlushes().empty());
  // Still 2, one for each of the two moves that took something out; the empty list added none.
  EXPECT_EQ(first_->store_flushes, 2);

  Inject(SCMoveToBag{{424242}});
  EXPECT_TRUE(model().GetWearHouseAllData().empty()) << "a series not held removes nothing";
  // This table was set by hand and not through a ScopedTable, so it has to be cleared or later
  // tests would find the carnival running.
  CrossGoldRankActConfig.reset();
}

TEST_F(ExploreModel, CountAwardsReadTheirFlagsFromOne) {
  EXPECT_EQ(model().GetXunbaoCount(), 0);
  EXPECT_EQ(model().GetXunbaoCountAwardState(1), 0);
  Inject(SCXunbaoAwardInfo{.info = {.xunbao_count = 30}});
  EXPECT_EQ(model().GetXunbaoCount(), 30);
  // Starts at 0 to cover the index before the first award; without a flag list each of these reads
  // as not set.
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(model().GetXunbaoCountAwardState(i), 0) << "no flags: " << i;
  // Award 1 reads the first entry: {1, 0} gives 1 for award 1 and 0 for award 2, while award 3
  // lies past the end and reads 0.
  Inject(SCXunbaoAwardInfo{.info = {.xunbao_count = 30, .flagAry = std::vector<int32_t>{1, 0}}});
  EXPECT_EQ(model().GetXunbaoCountAwardState(1), 1);
  EXPECT_EQ(model().GetXunbaoCountAwardState(2), 0);
  EXPECT_EQ(model().GetXunbaoCountAwardState(3), 0) << "past a short list";
  EXPECT_EQ(TakeFlushes().back(), "1:all");
}

TEST_F(ExploreModel, ShopReminderOverEveryRow) {
  struct Case {
    const char* name;
    std::vector<DmkjShopRow> shop;
    int64_t points;
    std::vector<std::tuple<int, int64_t, int>> bag;  // id, count, bind
    int expected;
  };
  const DmkjNeedItem three_keys{kKey, 3, 0, 0};
  // The reminder is 1 as soon as one row can be bought, with its points covered and its item held.
  // With 60 points the first row at 500 fails and the second at 50 passes, so the search must not
  // stop at the first row. Bound and unbound keys are added together: 2 + 1 meets the 3 needed.
  const Case cases[] = {
      {"no row", {}, 1000, {}, 0},
      {"price 0, no item", {ShopRow(0)}, 0, {}, 1},
      {"exactly the price", {ShopRow(100)}, 100, {}, 1},
      {"a point short", {ShopRow(100)}, 99, {}, 0},
      {"the later row buys", {ShopRow(500), ShopRow(50)}, 60, {}, 1},
      {"three keys held as two unbound and one bound", {ShopRow(0, three_keys)}, 0, {{kKey, 2, 0}, {kKey, 1, 1}}, 1},
      {"two keys only", {ShopRow(0, three_keys)}, 0, {{kKey, 2, 0}}, 0},
  };
  int64_t series = 100;
  for (const Case& c : cases) {
    DmkjTable t = SmallTable();
    t.shop = c.shop;
    // Lasts for one round, so each case has its own shop and the fixture's table returns
    // afterwards.
    ScopedTable scoped(DmkjCfg, t);
    // The series are gathered before anything is deleted, so that the bag's list does not change
    // while it is being walked.
    std::vector<int64_t> held;
    for (const auto& [cell, r] : ItemData::Instance->GetBagItemDataList())
      if (r) held.push_back(r->series);
    for (int64_t s : held) ItemData::Instance->DeleteOneItem(s);
    RunFrames(1);
    // The series counter runs on over all cases, so no two items in the test share one.
    for (const auto& [id, num, bind] : c.bag) Bag(id, num, ++series, bind);
    role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, c.points);
    EXPECT_EQ(model().IsRemindShop(), c.expected) << c.name;
    // The controller must report the same number as the model, since this is the path the
    // reminders take.
    EXPECT_EQ(ctrl().GetRemindNum(RemindName::Explore_Shop), c.expected) << c.name;
  }
}

TEST_F(ExploreModel, TheWishCountIsZeroWithoutTheWishModelOrItsLevelTable) {
  EXPECT_EQ(model().GetXuYuanRemindNum(), 0);
  XuYuanData wish;
  // So much experience that a result of 0 can only come from the absent level row and not from too
  // little of it.
  wish.exp = 1000000;
  EXPECT_EQ(model().GetXuYuanRemindNum(), 0) << "no level row yet";
}

// ---- handlers

TEST_F(ExploreHandlers, EachMessageUpdatesTheModelThenNotifies) {
  // Drops the flushes of the set-up, since the whole list is compared below.
  TakeFlushes();
  Inject(SCXunBaoRecord{{{703}, {kOther}}});
  EXPECT_EQ(model().GetXunBaoRecord().my_record_list.size(), 2u);
  Inject(SCXunBaoSerRecord{{{703, "甲"}}});
  ASSERT_EQ(model().GetXunBaoRecord().world_record_list.size(), 1u);
  EXPECT_EQ(model().GetXunBaoRecord().world_record_list[0].roleName, "甲");
  Inject(SCXunBaoRecord{});
  EXPECT_TRUE(model().GetXunBaoRecord().my_record_list.empty()) << "replaced whole";
  Inject(SCXunBaoConfigInfo{.lib_index = 2});
  Inject(SCFlushXunbaoJiFen{.xunbao_jifen = 345});
  EXPECT_EQ(model().GetXunBaoData().current_treasure_jifen, 345);
  Inject(SCWearHouseDataFrom{});
  // One flush for each message in the order sent: own record, server record, own record again,
  // library index, points, warehouse. Comparing the whole list also catches a flush too many or
  // one that goes to the wrong tab.
  EXPECT_EQ(TakeFlushes(), (std::vector<std::string>{"1:flushPRecord", "1:flushSRecord", "1:flushPRecord", "1:lib_index",
                                                     "0:all", "2:all"}));

  // A result: the new-item count, the warehouse out of date, the tip with the drawn items.
  Inject(SCXunBaoResult{{Rec(703, 11), Rec(kOther, 12)}});
  EXPECT_EQ(model().GetRemindNum(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_Exp), 1);
  EXPECT_TRUE(model().GetChangeData());
  EXPECT_TRUE(ctrl().explore_tip->IsOpen());
  EXPECT_EQ(TipIds(), (std::vector<int>{703, kOther}));
  ctrl().explore_tip->Close();
  RunFrames(1);

  // An empty result: the counts, no tip.
  Inject(SCFlushXunbaoJiFen{.xunbao_jifen = 345});
  EXPECT_EQ(model().GetRemindNum(), 0) << "the points message clears the new items";
  EXPECT_GE(ctrl().GetAllRemind(), 0);
  // Clears the out-of-date mark left by the earlier result, so that the mark checked below can
  // only come from the empty one.
  Inject(SCWearHouseDataFrom{});
  Inject(SCXunBaoResult{});
  EXPECT_EQ(model().GetRemindNum(), 1);
  EXPECT_TRUE(model().GetChangeData());
  EXPECT_FALSE(ctrl().explore_tip->IsOpen());
}

TEST_F(ExploreHandlers, OnlyTheLastResultFliesWhenTheTipCloses) {
  Inject(SCXunBaoResult{{Rec(703, 11)}});
  // Arrives while the first result's tip is still open and takes over both its list and what
  // happens on closing. The items of the first draw are therefore not handed on.
  Inject(SCXunBaoResult{{Rec(kOther, 12), Rec(kGoods, 13)}});
  EXPECT_EQ(TipIds(), (std::vector<int>{kOther, kGoods}));
  // The hunts hear of a draw only when the tip closes, so nothing may have reached them yet.
  EXPECT_TRUE(first_->shows.empty());
  ctrl().explore_tip->Close();
  RunFrames(1);
  const std::vector<std::vector<int>> once{{kOther, kGoods}};
  EXPECT_EQ(first_->shows, once);
  EXPECT_EQ(second_->shows, once);
}

TEST_F(ExploreHandlers, AnEquipmentMessageIsHandedToBothLibraryHunts) {
  Inject(SCXunBaoEquip{.equip = Rec(703, 5)});
  // One call with the one item, and without waiting for a tip to close, unlike a draw result.
  EXPECT_EQ(first_->shows, std::vector<std::vector<int>>{{703}});
  EXPECT_EQ(second_->shows, std::vector<std::vector<int>>{{703}});
  EXPECT_FALSE(ctrl().explore_tip->IsOpen()) << "no tip";
}

TEST_F(ExploreHandlers, RemindersRecountAtTheirMoments) {
  std::vector<std::string>& seen = RecordRecounts({RemindName::Explore_Main, RemindName::Explore_Shop,
                                                   RemindName::LingLongExplore, RemindName::LingLongExploreTwo});
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> recounted;
  };
  // The recorded names are compared as whole lists, so the order of the recounts counts as well as
  // the names.
  const std::vector<std::string> key_three{RemindName::Explore_Main, RemindName::LingLongExplore, RemindName::LingLongExploreTwo};
  const std::vector<std::string> points_three{RemindName::Explore_Shop, RemindName::LingLongExplore,
                                              RemindName::LingLongExploreTwo};
  // The rows build on each other and have to stay in this order: the first adds the key stack with
  // series 501, a later one changes its count, and the next deletes it. Here 501 is a series; that
  // kOther is also 501 has no meaning.
  const Case cases[] = {
      {"a key comes", [&] { Bag(kKey, 1, 501); }, key_three},
      {"another item", [&] { Bag(kOther, 1, 502); }, {}},
      {"the key's count", [&] { ItemData::Instance->BagItemNumChange(501, 4); RunFrames(1); }, key_three},
      {"the key goes", [&] { ItemData::Instance->DeleteOneItem(501); RunFrames(1); }, key_three},
      {"the points", [&] { role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 50); }, points_three},
      {"the gold", [&] { role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 50); }, {}},
      {"the main role", [&] { GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO); },
       {RemindName::Explore_Shop}},
  };
  for (const Case& c : cases) {
    // Cleared before the action, so an empty expected list proves that this step recounted
    // nothing.
    seen.clear();
    c.act();
    EXPECT_EQ(seen, c.recounted) << c.name;
  }
  // A whole-bag reload recounts nothing and flushes nothing.
  seen.clear();
  TakeFlushes();
  // This kind of change names no single item, so there is no key to recognise and the hunt stays
  // quiet.
  ItemData::Instance->NoticeItemChange(ITEM_CHANGE_TYPE::LIST);
  RunFrames(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(TakeFlushes().empty());
}

TEST_F(ExploreHandlers, TheMainRoleMarksNewItemsAndTheFirstLoginStaysSeen) {
  EXPECT_EQ(model().GetIsFirstLogin(), 1);
  EXPECT_EQ(model().GetRemindNum(), 0);
  // Marks the first login as seen, which takes the reading from 1 to 0. The event below must not
  // bring it back.
  model().SetIsFirstLogin();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_Loggin), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);  // a reconnection
  EXPECT_EQ(model().GetIsFirstLogin(), 0);
  // The role message alone raises this to 1; no draw result has come in this test.
  EXPECT_EQ(model().GetRemindNum(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  // The HUD's group holds five of the six names: Explore_Exp counts the same as Explore_New.
  const std::vector<std::string>& group = RemindManager::Instance->GetRemindGroupMembers(RemindGroupName::Explore);
  EXPECT_EQ(group.size(), 5u);
  EXPECT_EQ(std::count(group.begin(), group.end(), RemindName::Explore_Exp), 0);
  Bag(kKey, 2, 601);
  // Exactly the price of the single shop row in the small table, so the shop adds 1 to the sum
  // below.
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 100);
  // New items 1, the shop 1, the wish 0, first login 0, two keys.
  EXPECT_EQ(ctrl().GetAllRemind(), 4);
}

TEST_F(ExploreHandlers, AFloodOfResultsAndWarehousesInOneFrameIsTakenWhole) {
  for (int k = 1; k <= 1000; ++k) {
    // Sent to the sink directly, since the fixture's own Inject would run two frames after each
    // message and spread the flood out.
    sink().Inject(SCXunBaoResult{{Rec(703, k)}});
    sink().Inject(SCWearHouseDataFrom{{Rec(kOther, k), Rec(kKey, k + 5000)}});
  }
  RunFrames(2);
  EXPECT_EQ(model().GetWearHouseAllData().size(), 2u);
  // The last round sent kOther with series 1000 ahead of the key with series 6000. Finding 1000 at
  // index 1 shows that the last list won and that the sort moved the key to the front.
  EXPECT_EQ(model().GetWearHouseAllData()[1].series, 1000) << "the last list, sorted";
  EXPECT_FALSE(model().GetChangeData());
  // A thousand results still count as 1: the reminder says that there is something new, not how
  // much.
  EXPECT_EQ(model().GetRemindNum(), 1);
  ASSERT_EQ(ctrl().explore_tip->GetData().size(), 1u);
  EXPECT_TRUE(ctrl().explore_tip->IsOpen());
}

// ---- the draw gate and the messages

TEST_F(ExploreGate, OneDrawUntilItsResult) {
  // The draw gate is shared by the draw kinds: a waiting request of kind 2 holds back one of kind
  // 3 further down. A result opens it at once, otherwise only time does.
  ctrl().SendXunbaoReq(1);
  ctrl().SendXunbaoReq(1);
  RunFrames(1);
  EXPECT_EQ(sink().Sent<CSXunbaoReq>().size(), 1u) << "two presses in one frame";
  EXPECT_TRUE(LogHas("request still awaiting its answer"));
  Inject(SCXunBaoResult{{Rec(703, 11)}});
  ctrl().SendXunbaoReq(2);
  RunFrames(1);
  ASSERT_EQ(sink().Sent<CSXunbaoReq>().size(), 2u) << "after the result";
  EXPECT_EQ(sink().Sent<CSXunbaoReq>()[1].type_index, 2);
  // No answer: the gate opens by itself after its wait.
  Advance(4.9);
  // About 4.9 seconds after the last request the gate is still shut. The 0.2 added below takes it
  // past five seconds, and the same call goes through.
  ctrl().SendXunbaoReq(3);
  EXPECT_EQ(sink().Sent<CSXunbaoReq>().size(), 2u);
  Advance(0.2);
  ctrl().SendXunbaoReq(3);
  EXPECT_EQ(sink().Sent<CSXunbaoReq>().size(), 3u);

  // Purchases have a wait of their own that is much shorter: it has ended after 0.6 seconds,
  // although no answer came.
  ctrl().ShopBuy(5, 1);
  ctrl().ShopBuy(5, 1);
  EXPECT_EQ(sink().Sent<CSIntegralExchangeBagReq>().size(), 1u) << "within the short wait";
  Advance(0.6);
  ctrl().ShopBuy(5, 1);
  EXPECT_EQ(sink().Sent<CSIntegralExchangeBagReq>().size(), 2u);
}

TEST_F(ExploreGate, ThePointsPurchaseAndTheExchangeDifferOnTheWire) {
  // Both requests use one message type but fill different fields. The values are the same, 5 and
  // 1, so the frames can differ only if the encoding keeps track of which fields were filled.
  CSIntegralExchangeBagReq shop{.index = 5, .count = 1}, exchange{.type_index = 5, .index_id = 1};
  std::string a, b;
  ProtocolPool::EncodeFrame(shop, a);
  ProtocolPool::EncodeFrame(exchange, b);
  EXPECT_NE(a, b);
  ctrl().ShopBuy(5, 1);
  ASSERT_EQ(sink().Sent<CSIntegralExchangeBagReq>().size(), 1u);
  const CSIntegralExchangeBagReq sent = sink().Sent<CSIntegralExchangeBagReq>()[0];
  // The purchase must leave the exchange's two fields at 0.
  EXPECT_EQ((std::vector<int>{sent.index, sent.count, sent.type_index, sent.index_id}), (std::vector<int>{5, 1, 0, 0}));
  // The other senders, in one go.
  ctrl().SendFirstPageDataReq();
  ctrl().OnDmkjQuickUseExpItem();
  ExploreCtrl::CSGetExploreAward(3);
  // Without an argument the request carries index 0.
  ExploreCtrl::CSGetExploreAward();
  EXPECT_EQ(sink().Sent<CSFirstPageDataReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSDmkjQuickUseExpItem>().size(), 1u);
  ASSERT_EQ(sink().Sent<CSGetExploreAward>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSGetExploreAward>()[0].index, 3);
  EXPECT_EQ(sink().Sent<CSGetExploreAward>()[1].index, 0);
}

// ---- the warehouse cells' item tip

TEST_F(ExploreHost, AWarehouseItemsTipTakesItOutBySeries) {
  const auto& buttons = ItemTipService::Instance->GetFromButtons(EquipTip::FROM_XUNBAO_BAG);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].label.Text(), "取出");
  // Calls the registered action as the tip would, so the test needs no open tip.
  buttons[0].action(ViewValue::Object(Rec(703, 800123)), {});
  // A double tap runs the button without showing the tip.
  ItemTipService::Instance->OpenItem(ViewValue::Object(Rec(kOther, 800124)), EquipTip::FROM_XUNBAO_BAG, {}, true);
  // A record without a series takes nothing out.
  buttons[0].action(ViewValue::Object(Rec(703, 0)), {});
  const auto sent = sink().Sent<CSMovetoBagReq>();
  // Three attempts and two requests: the record with series 0 was dropped, since the server finds
  // warehouse items by series.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].series, 800123);
  EXPECT_EQ(sent[1].series, 800124);
  // Destroyed early to watch the button go. The fixture's destructor then resets an empty pointer,
  // which does nothing. The list is fetched again afterwards because the reference taken above may
  // no longer be good.
  ctrl_.reset();
  EXPECT_TRUE(ItemTipService::Instance->GetFromButtons(EquipTip::FROM_XUNBAO_BAG).empty()) << "removed with the controller";
}

// ---- the result tip

TEST_F(ExploreHost, TheTipRowShowsUpToThreeItemsAndRunsItsCloseActionOnce) {
  ExploreTip& tip = *ctrl().explore_tip;
  auto open = [&](std::vector<ExploreRewardItem> list, int* closes) {
    // The close action counts through a pointer to a local of the test, so the tip has to be
    // closed before the test ends, as both uses below do.
    tip.SetData(std::move(list), [closes] { ++*closes; });
    tip.Open();
    // The tip's layout and list arrive over several frames. The loop stops as soon as both are
    // there and gives up after 30 steps, so a tip that does not load fails the test instead of
    // hanging it.
    for (int i = 0; i < 30 && !(tip.IsLoaded() && tip.GetList()); ++i) Step(kFrameSeconds);
    RunFrames(2);
  };
  int closes = 0;
  open({}, &closes);
  ASSERT_NE(tip.GetList(), nullptr);
  EXPECT_EQ(tip.GetList()->GetView()->getContentSize().width, 0) << "no items";
  tip.Close();
  EXPECT_EQ(closes, 1);
  closes = 0;
  // The key appears twice and must give two rows: the list shows each drawn item and does not
  // merge equal ones.
  open({{.item_id = kKey}, {.item_id = kGoods}, {.item_id = kOther}, {.item_id = 703}, {.item_id = kKey}}, &closes);
  ListView* list = tip.GetList();
  EXPECT_EQ(list->GetCount(), 5);
  EXPECT_EQ(list->GetView()->getContentSize().width, ExploreTip::kCellWidth * 3) << "three show, the rest scroll";
  // Rows count from one, so this is the first item given, the key.
  auto* name = dynamic_cast<Label*>(list->GetItemAt(1)->node_t_list["txt_name"].get());
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "寻宝钥匙");
  const C3b red = *ITEM_COLOR[GameEnum::ITEM_COLOR_RED];
  EXPECT_EQ(name->getTextColor(), (Color4B{red.r, red.g, red.b, 255}));
  TapNode(tip.GetWidget("btn_ok"));
  RunFrames(1);
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_EQ(closes, 1) << "once";
}

// ---- the fly

TEST_F(ExploreHost, AnIconFliesToALiveNodeAndIsGone) {
  // Finds icons in flight by their texture among the direct children of the UI root, so a sprite
  // nested deeper would not be counted.
  auto flying = [&] {
    int n = 0;
    for (const auto& c : stage_->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getTexturePath() == ResPath::GetItem(703)) ++n;
    return n;
  };
  Node* target = stage_->AddUi(Node::create(), 5);
  target->setContentSize({40, 40});
  target->setPosition(800, 100);
  WearData::HandleWearEquipFly(ResPath::GetItem(703), target, nullptr, {200, 200}, nullptr, true);
  ASSERT_EQ(flying(), 1);
  // Halfway check: the icon must still be there at 0.25 seconds and gone at 0.55, so a change of
  // the flight time can break either side.
  Advance(0.25);
  EXPECT_EQ(flying(), 1);
  target->removeFromParent();  // the place was read at the start
  Advance(0.3);
  EXPECT_EQ(flying(), 0) << "arrived and removed";
  WearData::HandleWearEquipFly(ResPath::GetItem(703), nullptr, nullptr, {200, 200}, nullptr, true);
  EXPECT_EQ(flying(), 0) << "no target, no fly";
  // The hunt window closed (here: never opened): nothing flies.
  ctrl().HandleExploreShow({{.item_id = 703}});
  EXPECT_EQ(flying(), 0);
}

// ---- the neighbours this hunt reads

TEST_F(ExploreHost, TheItemServicesAsTheHuntUsesThem) {
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 777);
  // Points are not an item in the bag. With the award type for points the id is 0 and the count
  // comes from the role's attribute.
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatDmkjJifen), 777);
  // Compared with plain numbers, so that a reordering of the enum fails here.
  EXPECT_EQ(UseCondition::ucLevel, 1);
  EXPECT_EQ(UseCondition::ucMinCircle, 7);
  EXPECT_FALSE(ItemData::Instance->GetIsHaveWashAttrByItemId(kKey));
  EXPECT_EQ(ItemData::Instance->GetItemConfig(kKey)->name, "寻宝钥匙");
  // An id without a row gives null, so callers have to check before they read the name.
  EXPECT_EQ(ItemData::Instance->GetItemConfig(0), nullptr);
}

TEST(ExplorePaths, ThePathBuildersTheHuntsRead) {
  // The letter F in a builder's name does not always mean a folder of its own: GetFCommon reads
  // f_common, but GetFExplore shares the explore folder with GetExplore.
  const std::pair<std::string, std::string> rows[] = {
      {ResPath::GetFCommon("item_bg2"), "res/xui/f_common/item_bg2.png"},
      {ResPath::GetCommon("x"), "res/xui/common/x.png"},
      {ResPath::GetExplore("item_yaoshi"), "res/xui/explore/item_yaoshi.png"},
      {ResPath::GetFExplore("explore_jump"), "res/xui/explore/explore_jump.png"},
      {ResPath::GetFMainui("icon_xunbao_1"), "res/xui/mainui/icon_xunbao_1.png"},
      {ResPath::GetItem(29), "res/xui/item/29.png"},
      {ResPath::GetFTabbar("t"), "res/xui/tabbar/t.png"},
      {ResPath::GetTabbarBtn("btn_018"), "res/xui/tabbarBtn/btn_018.png"},
      {ResPath::GetXuyuan("x"), "res/xui/xuyuan/x.png"},
      {ResPath::GetFUINumber("seven_gift_"), "res/xui/ui_number/seven_gift_.png"},
  };
  for (const auto& [got, want] : rows) EXPECT_EQ(got, want);
  EXPECT_EQ(ResPath::GetBigPainting("p"), "res/xui/painting/p.png");
  // The second argument only changes the ending, from png to jpg.
  EXPECT_EQ(ResPath::GetBigPainting("p", true), "res/xui/painting/p.jpg");
  // An animation gives a pair, the file path and the name it is known by, and both are made from
  // the same id, action and direction number.
  EXPECT_EQ(ResPath::GetMonsterAnimPath(3, "run", 2), (AnimRes{"res/monster/3/run_2.png", "monster_3_run_2"}));
  // Without arguments both parts are empty.
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(), (AnimRes{"", ""}));
  // The activity-icon highlight, read from the effect table wherever it is played.
  EXPECT_EQ(MainuiActIconEffect(), 73);
  // The result tip's names: the red of the built colour table.
  EXPECT_EQ(ITEM_COLOR[GameEnum::ITEM_COLOR_RED], COLOR3B.COLOR_FF3934);
}

}  // namespace
