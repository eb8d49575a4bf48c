// The two library hunts headless: the real controllers, models and windows (hunt windows,
// warehouse window, chest view), the treasure hunt's controller and window, the function-opening
// gate, over the message sink with the manual clock (a message time unit of 10 a second) and
// small tables of our own. Flights are counted as the item icons on the UI layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/ling_long_treasure_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_view.h"
#include "game/guide/fun_open.h"
#include "game/ling_long_explore/ling_long_explore_bao_xiang_view.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_renders.h"
#include "game/ling_long_explore/ling_long_explore_store_view.h"
#include "game/ling_long_explore/ling_long_explore_view.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "protocol/explore_msg.h"
#include "protocol/ling_long_explore_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/scoped_table.h"

namespace {

constexpr int kKey = 1242, kKeyTwo = 1243;
constexpr int kSword1 = 11041, kSword2 = 11042, kGem = 703, kBox = 610, kRing = 713, kStone = 702, kCharm = 712;
// No item row is built for this id in the fixture, so it stands for a reward whose item cannot be
// looked up; the fly queue test puts it in the middle of a batch.
constexpr int kNoConfig = 99999;
constexpr double kNow = 1'700'000'000;
constexpr double kMiniPerSecond = 10;

// `by_job` lists one item id per profession, counted from 1: with {kSword1, kSword2, 11043},
// profession 2 takes kSword2. Left out, the prize is `id` for everyone.
LingLongPrizeRow Prize(int id, int max_count, int sort, std::optional<std::vector<int32_t>> by_job = std::nullopt) {
  LingLongPrizeRow r;
  r.id = id;
  r.maxCount = max_count;
  r.sort = sort;
  r.jobSelectId = std::move(by_job);
  return r;
}

// Two groups: {sword by profession (sort 3), gem (sort 1)}, {box (sort 2), ring (sort 2)}; keys
// 10 / 20 / 50 a press, gold 500 / 980 / 2400; three awards at 10, 30, 60 draws; four recycle
// rows of stone, charm, gem, ring.
LingLongTreasureTable SmallTable(int key, std::optional<int32_t> cap = 100) {
  // Both hunts use the same shape of table, and only the key item differs. `cap` may be empty to
  // build a table without a server limit, which is a case of its own in the cap test.
  LingLongTreasureTable t;
  t.xunbaoAct.Itemid = key;
  t.xunbaoAct.needConsume1 = {{10}, {20}, {50}};
  t.xunbaoAct.needConsume2 = {{500}, {980}, {2400}};
  t.xunbaoAct.serverMaxCount = cap;
  for (int c : {10, 30, 60}) {
    AwardEntry a;
    a.id = kBox;
    a.count = 1;
    t.xunbaoAct.xunbaoAward.push_back({c, {a}});
  }
  // The sorts are out of table order on purpose. Flattened, the rows read sword 3, gem 1, box 2,
  // ring 2, so a sorted list is gem, box, ring, sword, and box and ring show whether equal sorts
  // keep their order.
  t.xunbaoAct.treasureLib = {{Prize(kSword1, 5, 3, std::vector<int32_t>{kSword1, kSword2, 11043}), Prize(kGem, 10, 1)},
                             {Prize(kBox, 20, 2), Prize(kRing, 50, 2)}};
  // The order here gives the recycle positions that the tests and requests use: stone 1, charm 2,
  // gem 3, ring 4.
  for (int id : {kStone, kCharm, kGem, kRing}) {
    LingLongRecycleRow r;
    r.needItem.id = id;
    r.needItem.count = 1;
    r.yb = 10 * id;
    t.recoveryYb.push_back(r);
  }
  return t;
}

// The second hunt's table: two libraries, the second of one prize (the ring).
LingLongTreasureTable SecondTable() {
  LingLongTreasureTable t = SmallTable(kKeyTwo);
  // `Libs` copies the single library as its first entry, so this must come before the clear below;
  // the other way round library 1 would be empty.
  t.xunbaoAct.Libs = {{t.xunbaoAct.treasureLib}, {{{Prize(kRing, 7, 1)}}}};
  t.xunbaoAct.treasureLib.clear();
  return t;
}

// `flags` are the claimed marks of the cumulative awards and `counts` the drawn numbers of the
// prizes in table order. `lib_index` is not filled in here; the library test sets it on the record
// itself.
MsgLingLongExploreRecord Record(int cur, int mine = 0, std::vector<int32_t> flags = {}, std::vector<int32_t> counts = {}) {
  MsgLingLongExploreRecord r;
  r.cur_find_count = cur;
  r.my_has_count = mine;
  r.flag_list = std::move(flags);
  r.treasure_count_list = std::move(counts);
  return r;
}

// Joins the text of all elements and drops their colours. A null node or one that is not rich text
// gives an empty string, so a check for emptiness alone does not prove that the widget exists.
std::string RichString(const Node* node) {
  std::string text;
  if (auto* rich = dynamic_cast<const RichText*>(node))
    for (const RichElement& e : rich->getElements()) text += e.text;
  return text;
}

// Fixture with both hunts alive at once over one message sink, bag and clock. The `which` argument
// of the helpers picks the hunt, so a test can run the same steps against each and catch a request
// or a flag that lands in the wrong one.
class LingLongHost : public ItemWindowHost {
 protected:
  LingLongHost() {
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kKey, "玲珑钥匙", 3), ItemRow(kKeyTwo, "秘宝钥匙", 3), ItemRow(kSword1, "战士之剑", 4),
                               ItemRow(kSword2, "法师之杖", 4), ItemRow(kGem, "攻击宝石3级", 4), ItemRow(kBox, "寻宝礼盒", 3),
                               ItemRow(kRing, "玲珑戒指", 4), ItemRow(kStone, "灵石", 2), ItemRow(kCharm, "护符", 2)})
      items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    // Profession 2 makes the sword prize resolve to kSword2, which differs from the id in the
    // table, so the tests can tell a resolved row from an untouched one.
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    TimeService::Instance->SyncServerTime(kNow);
    // The base lies 1000 s before the server time, so the message clock is already well above 0
    // when a test starts and an end time of 0 is in the past.
    TimeService::Instance->SetMiniTimeUnit(kNow - 1000, kMiniPerSecond);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    HandleRenderUnit = stage_.get();
    reminds_ = std::make_unique<RemindManager>();
    tips_ = std::make_unique<ItemTipService>();
    gate_ = std::make_unique<FunOpen>();
    explore_ = std::make_unique<ExploreCtrl>();
    first_ = std::make_unique<LingLongExploreCtrl>();
    second_ = std::make_unique<LingLongExploreTwoCtrl>();
    // Stands in for the main window under its name and records the flushes sent to it;
    // `IconPosFlushes` reads them.
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
  }
  ~LingLongHost() override {
    // The windows and controllers go before the services they were built on, in reverse order of
    // construction. The two scoped tables are members, so they outlast this whole body and are
    // still in force while the controllers shut down.
    hud_.reset();
    second_.reset();
    first_.reset();
    explore_.reset();
    gate_.reset();
    tips_.reset();
    reminds_.reset();
    // This global is a plain pointer into `stage_`, so it is cleared before the stage is freed.
    HandleRenderUnit = nullptr;
    stage_.reset();
  }

  template <class T>
  void Inject(const T& msg) {
    // The two frames after the message let flushes that wait for the next frame reach the windows,
    // so callers can check the widgets straight away.
    sink().Inject(msg);
    RunFrames(2);
  }
  // The hunt `which` (1 or 2) running with `record`.
  void Run(int which, const MsgLingLongExploreRecord& record, int64_t seconds_left = 3600) {
    // The end is given in message time units, 10 a second: 3 seconds left is 30 units past now.
    // The state goes in before the record, so the record meets a hunt that is already running.
    const int64_t end = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()) + seconds_left * 10;
    if (which == 1) {
      Inject(SCLingLongExploreState{.nState = 1, .nEndTime = end});
      Inject(SCLingLongExploreInfo{.data_list = record});
    } else {
      Inject(SCLingLongExploreTwoState{.nState = 1, .nEndTime = end});
      Inject(SCLingLongExploreTwoInfo{.data_list = record});
    }
  }
  // The cast gives both branches the shared base type, without which the conditional would have
  // two unrelated controller types. Any value other than 1 means the second hunt.
  LingLongExploreHunt& Hunt(int which) { return which == 1 ? static_cast<LingLongExploreHunt&>(*first_) : *second_; }
  LingLongExploreModel& Model(int which) { return Hunt(which).Model(); }
  LingLongExploreHuntView& View(int which) { return *Hunt(which).GetHuntView(); }
  void Open(const char* name) {
    // A failed assertion here ends only this helper, not the test that called it. The loading loop
    // steps at most 60 frames, and the last three frames let the first fill settle.
    ASSERT_TRUE(ViewManager::Instance->Open(name)) << name;
    auto* v = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(name));
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 60 && !v->IsLoadedIndex(v->GetShowIndex()); ++i) Step(kFrameSeconds);
    RunFrames(3);
  }
  void OpenHunt(int which) { Open(which == 1 ? ViewName::LingLongExplore : ViewName::LingLongExploreTwo); }
  void Bag(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    // Each call gets a series of its own, so adding the same item twice makes two records and
    // `ClearBag` can delete them one by one.
    r.series = ++series_;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
  }
  void ClearBag() {
    // The series are collected first so that nothing is deleted while the bag list is being
    // walked.
    std::vector<int64_t> series;
    for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
      if (item) series.push_back(item->series);
    for (int64_t s : series) ItemData::Instance->DeleteOneItem(s);
    RunFrames(2);
  }
  // Reading consumes: the recorded flushes of every key are dropped, so each call counts only what
  // came since the one before. Tests also call it and ignore the result, just to start from zero.
  int IconPosFlushes() {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
    hud_->flushes.clear();
    return n;
  }
  int Flights() {
    int n = 0;
    // Looks only at direct children of the UI root and knows an item icon by its texture path. A
    // flight that has ended and left the layer is no longer counted, so this is the number in the
    // air, not a running total.
    for (const auto& c : stage_->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getTexturePath().rfind("res/xui/item/", 0) == 0) ++n;
    return n;
  }
  template <class Req>
  std::vector<std::pair<int, int>> Acts() {
    // Lists the type and index of each hunt request since the last `ClearSent`, in sending order,
    // so one comparison checks the number, kind and argument together.
    std::vector<std::pair<int, int>> out;
    for (const Req& r : sink().template Sent<Req>()) out.emplace_back(r.n_type, r.n_index);
    return out;
  }
  std::vector<std::pair<int, int>> Acts(int which) {
    return which == 1 ? Acts<CSLingLongExploreAct>() : Acts<CSLingLongExploreTwoAct>();
  }

  // These initialisers run before the constructor body, so the controllers find the small tables
  // from their first read.
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> one_{LingLongTreasureConfig, SmallTable(kKey)};
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> two_{LingLongTreasureSecConfig, SecondTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<FunOpen> gate_;
  std::unique_ptr<ExploreCtrl> explore_;
  std::unique_ptr<LingLongExploreCtrl> first_;
  std::unique_ptr<LingLongExploreTwoCtrl> second_;
  std::unique_ptr<RecordingWindow> hud_;
  int64_t series_ = 100;
};

using LingLongModel = LingLongHost;
using LingLongJump = LingLongHost;
using LingLongQueue = LingLongHost;
using LingLongWindow = LingLongHost;

// ---- models and handlers

TEST_F(LingLongModel, AnyNonZeroStateOpensZeroClosesAndEachReLaysTheHud) {
  for (int which : {1, 2}) {
    EXPECT_FALSE(Model(which).IsActivityOpen()) << which << ": before any state";
    Run(which, Record(0));
    // Drops the flushes that `Run` caused, so each state below is counted alone.
    IconPosFlushes();
    // The hunt already runs with state 1, so state 2 comes first to show that other non-zero
    // values keep it open. The messages carry no end time, so after the last state the hunt is
    // open with no time left: being open does not depend on the countdown.
    for (auto [state, open] : {std::pair{2, true}, {0, false}, {1, true}}) {
      if (which == 1) Inject(SCLingLongExploreState{.nState = state});
      else Inject(SCLingLongExploreTwoState{.nState = state});
      EXPECT_EQ(Model(which).IsActivityOpen(), open) << which << " state " << state;
      EXPECT_EQ(IconPosFlushes(), 1) << which << " state " << state;
    }
    EXPECT_EQ(Model(which).GetRemainTime(), 0) << "end time 0: no time left";
  }
}

TEST_F(LingLongModel, TheCapClosesTheHuntAndATableWithoutOneCountsAsFull) {
  struct Case {
    const char* name;
    std::optional<int32_t> cap;
    int cur;
    bool open;
  };
  const Case cases[] = {{"one below the cap", 100, 99, true}, {"at the cap", 100, 100, false}, {"past it", 100, 150, false},
                        {"no cap in the table", std::nullopt, 0, false}};
  for (const Case& c : cases) {
    // Replaces the fixture's table for one round of the loop only. It has to be in place before
    // `Run`, because the record is judged against the cap when it arrives.
    ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> t(LingLongTreasureConfig, SmallTable(kKey, c.cap));
    Run(1, Record(c.cur));
    EXPECT_EQ(Model(1).IsServerMaxCount(), !c.open) << c.name;
    EXPECT_EQ(Model(1).IsActivityOpen(), c.open) << c.name;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::LingLongExplore).allowed, c.open) << c.name;
    // Below the cap only the state message re-lays the HUD, which counts 1. At or past it the
    // record adds its own, which counts 2 or more.
    EXPECT_EQ(IconPosFlushes() > 1, !c.open) << c.name << ": the information at the cap re-lays the HUD too";
  }
}

TEST_F(LingLongModel, PrizesResolveTheProfessionKeepEqualSortsInOrderAndLeaveTheTableAlone) {
  // Counts for the first three rows only: the ring's is missing.
  Run(1, Record(0, 0, {}, {1, 4, 20}));
  const std::vector<LingLongPrize> prizes = Model(1).GetAllServerLibData();
  ASSERT_EQ(prizes.size(), 4u);
  // The counts {1, 4, 20} belong to sword, gem and box in table order, before sorting. That leaves
  // gem 10 - 4 = 6, box 20 - 20 = 0, ring 0 for want of a count, and sword 5 - 1 = 4.
  const int ids[] = {kGem, kBox, kRing, kSword2};
  const int left[] = {6, 0, 0, 4};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(prizes[i].row.id, ids[i]) << i;
    EXPECT_EQ(prizes[i].Left(), left[i]) << i;
  }
  EXPECT_FALSE(prizes[2].curCount) << "a missing count shows 0 left";
  // Reads the shared table itself after the model has handed out kSword2: the profession must be
  // resolved on a copy, or the next reader would get a changed table.
  const LingLongPrizeRow& sword = LingLongTreasureConfig->xunbaoAct.treasureLib[0][0];
  EXPECT_EQ(sword.id, kSword1) << "the table keeps its id";
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 7);
  EXPECT_EQ(Model(1).GetAllServerLibData().back().row.id, kSword1) << "a profession without an entry keeps the id";
}

TEST_F(LingLongModel, RecycleRowsListTheHeldOnesFirstEachByPosition) {
  struct Case {
    const char* name;
    std::vector<int> held;
    std::vector<int> order;
  };
  // With charm and ring held, rows 2 and 4 move to the front in that order and 1 and 3 follow.
  // `index` stays the table position through the move, because it is what the recycle request
  // sends.
  const Case cases[] = {{"row 3 held", {kGem}, {3, 1, 2, 4}}, {"rows 2 and 4 held", {kCharm, kRing}, {2, 4, 1, 3}}};
  for (const Case& c : cases) {
    // Without this the gem of the first case would still be held in the second and row 3 would
    // come to the front too.
    ClearBag();
    for (int id : c.held) Bag(id, 2);
    std::vector<int> order;
    for (const LingLongRecycle& r : Model(1).GetRecycleList()) {
      order.push_back(r.index);
      EXPECT_EQ(r.hasNum > 0, std::count(c.held.begin(), c.held.end(), r.row.needItem.id) > 0) << c.name;
    }
    EXPECT_EQ(order, c.order) << c.name;
  }
  EXPECT_EQ(LingLongTreasureConfig->recoveryYb[0].needItem.id, kStone) << "the table keeps its order";
  EXPECT_TRUE(Model(1).IsRecycleItem(kCharm));
  EXPECT_FALSE(Model(1).IsRecycleItem(kBox));
}

TEST_F(LingLongModel, TheSecondHuntSwitchesLibrariesAtTheNextFlush) {
  Run(2, Record(0, 0, {}, {0}));
  OpenHunt(2);
  // Reads the prize from the first cell of the window, not from the model, so it also proves that
  // the grid was refilled. It gives 0 when the grid, the cell or its data is missing.
  auto first_prize = [&] {
    BaseGrid* g = View(2).GetPrizeGrid();
    BaseRender* cell = g ? g->GetCell(0) : nullptr;
    const LingLongPrize* p = cell ? cell->GetData().AsObject<LingLongPrize>() : nullptr;
    return p ? p->row.id : 0;
  };
  EXPECT_EQ(first_prize(), kGem) << "library 1 until a record names one";
  MsgLingLongExploreRecord r = Record(0);
  r.lib_index = 2;
  Inject(SCLingLongExploreTwoInfo{.data_list = r});
  EXPECT_EQ(Model(2).GetLibIndex(), 2);
  EXPECT_EQ(first_prize(), kRing);
  // The table has two libraries, so 9 names none: the model answers with an empty list and the
  // first cell must lose the ring it showed before.
  r.lib_index = 9;
  Inject(SCLingLongExploreTwoInfo{.data_list = r});
  EXPECT_TRUE(Model(2).GetAllServerLibData().empty()) << "a library that is not there shows no prizes";
  EXPECT_EQ(first_prize(), 0);
}

TEST_F(LingLongModel, TheLoginMarkerStaysOneUntilTheWindowOpensAndTheAwardCountFollowsTheRecord) {
  // The awards need 10, 30 and 60 draws. With 30 drawn the first two are reached, and the first is
  // flagged as claimed, so exactly one is left to collect.
  Run(1, Record(0, 30, {1, 0, 0}));
  EXPECT_EQ(Model(1).GetFirstLogin(), 1) << "open, but the window not yet seen";
  EXPECT_EQ(first_->GetRemindNum(RemindName::LingLongExploreLoggin), 1);
  EXPECT_EQ(Model(1).GetLotteryTimesAward(), 1) << "row 1 claimed, row 2 reached, row 3 not";
  EXPECT_EQ(first_->GetRemindNum(RemindName::LingLongExplore), 1);
  OpenHunt(1);
  EXPECT_EQ(Model(1).GetFirstLogin(), 0);
  EXPECT_EQ(Model(2).GetFirstLogin(), 1) << "the other hunt's marker is its own";
  // A flag list longer than the awards: the rows past them need 0 draws.
  Inject(SCLingLongExploreInfo{.data_list = Record(0, 0, {0, 0, 0, 0})});
  // None of the awards at 10, 30 and 60 is reached with 0 draws, but the fourth flag has no award
  // row and needs 0, so it alone counts.
  EXPECT_EQ(Model(1).GetLotteryTimesAward(), 1);
}

// ---- the jump flag

TEST_F(LingLongJump, TheWishButtonSpendsTheFlagOnTheTreasureHuntCheckOnly) {
  Run(1, Record(0));
  Run(2, Record(0));
  OpenHunt(2);
  // Both run: the treasure hunt window is refused and the second hunt is never asked...
  TapNode(View(2).XuiBaseView::GetWidget("btn_goto_explore"));
  RunFrames(3);
  EXPECT_FALSE(explore_->view->IsOpen());
  // ...and the flag went with the attempt, so the second hunt still shows.
  EXPECT_FALSE(Model(2).GetTiaoZhuan());
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::LingLongExploreTwo).allowed);

  // Only the flagged hunt runs: the treasure hunt window opens once, on its wish tab.
  Inject(SCLingLongExploreState{.nState = 0});
  // With the first hunt closed the same tap now gets through: the button sets the flag on the
  // second hunt, and the check for the treasure hunt window uses it up while letting the window
  // open.
  TapNode(View(2).XuiBaseView::GetWidget("btn_goto_explore"));
  for (int i = 0; i < 60 && !explore_->view->IsLoadedIndex(explore_->view->GetShowIndex()); ++i) Step(kFrameSeconds);
  RunFrames(3);
  EXPECT_TRUE(explore_->view->IsOpen());
  EXPECT_EQ(explore_->view->GetShowIndex(), TabIndex::explore_xuyuan);
  EXPECT_FALSE(Model(2).GetTiaoZhuan());
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::Explore).allowed) << "once";

  // Every other caller asks without touching a set flag.
  Model(2).SetTiaoZhuan(true);
  // The flag is set by hand here. Asking for the second hunt's own window or for its activity must
  // leave it set, since only the check made for the treasure hunt window may use it up.
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::LingLongExploreTwo).allowed);
  EXPECT_TRUE(Model(2).IsActivityOpen());
  EXPECT_TRUE(Model(2).GetTiaoZhuan());
}

// ---- the fly queue

TEST_F(LingLongQueue, ItemsFlyOneEveryTwentiethOfASecondWhileTheWindowIsOpen) {
  Run(1, Record(0));
  first_->HandleExploreShow({{.item_id = kGem}, {.item_id = kBox}});
  EXPECT_EQ(first_->PendingFlights(), 0u) << "a closed window drops the batch";
  OpenHunt(1);
  // Tick by tick the five entries give gem 1, no config still 1, box 2, ring 3, stone 4. The entry
  // without a config uses up its tick instead of being skipped, and none of the earlier icons has
  // landed yet within the five ticks.
  first_->HandleExploreShow({{.item_id = kGem}, {.item_id = kNoConfig}, {.item_id = kBox}});
  first_->HandleExploreShow({{.item_id = kRing}, {.item_id = kStone}});
  EXPECT_EQ(first_->PendingFlights(), 5u) << "the second batch queues behind the first";
  int flown = 0;
  for (int tick = 1; tick <= 5; ++tick) {
    Advance(LingLongExploreHunt::kFlyInterval);
    flown = Flights();
    EXPECT_EQ(flown, tick < 2 ? tick : tick - 1) << "tick " << tick << ": the item without a config flies nothing";
  }
  // The fifth tick took the last entry; it is the sixth that finds the queue empty and stops the
  // timer.
  Advance(LingLongExploreHunt::kFlyInterval);
  EXPECT_FALSE(first_->IsBagTimerRunning()) << "an empty queue stops its timer";

  // Closing between ticks drops the rest.
  Advance(1);
  // The second that passed before this let the earlier icons land, so the count below starts from
  // none.
  first_->HandleExploreShow({{.item_id = kGem}, {.item_id = kBox}, {.item_id = kRing}});
  Advance(LingLongExploreHunt::kFlyInterval);
  EXPECT_EQ(Flights(), 1);
  View(1).Close();
  Advance(LingLongExploreHunt::kFlyInterval * 3);
  EXPECT_EQ(first_->PendingFlights(), 0u);
  EXPECT_FALSE(first_->IsBagTimerRunning());
  // The icon already in the air when the window closed flies on; only the entries still waiting
  // are dropped.
  EXPECT_EQ(Flights(), 1) << "no icon after the close";
}

TEST_F(LingLongQueue, TheQueueHoldsNoMoreThanTheWarehouse) {
  Run(1, Record(0));
  OpenHunt(1);
  // The batch is 30 entries over the limit. No time passes before the check, so no tick can
  // shorten the queue and the surplus must have been refused on entry.
  std::vector<ExploreRewardItem> many(LingLongExploreHunt::kMaxPending + 30, ExploreRewardItem{.item_id = kGem});
  first_->HandleExploreShow(many);
  EXPECT_EQ(first_->PendingFlights(), LingLongExploreHunt::kMaxPending);
}

// ---- the windows

TEST_F(LingLongWindow, CostsFollowTheKeysAndAPressDrawsOrAsksFirst) {
  // One press needs 10 keys or 500 gold. With some keys but too few the price is in gold while the
  // keys stay unused, and that is the only case that asks first.
  struct Case {
    const char* name;
    int64_t keys;
    std::string text;
    std::string icon;
    bool confirm;
  };
  const Case cases[] = {
      {"no keys", 0, "500", "res/xui/common/money_3.png", false},
      {"3 of 10", 3, "500", "res/xui/common/money_3.png", true},
      {"10 of 10", 10, "10/10", "res/xui/explore/item_yaoshi.png", false},
  };
  for (int which : {1, 2}) {
    Run(which, Record(0));
    OpenHunt(which);
    const int key = which == 1 ? kKey : kKeyTwo;
    int64_t held = 0;
    for (const Case& c : cases) {
      // Adds only the difference to what is already held, 3 and then 7 keys, so the cases must
      // stay in order of rising `keys`.
      if (c.keys > held) Bag(key, c.keys - held);
      held = c.keys;
      View(which).Flush(0, "all");
      RunFrames(2);
      EXPECT_EQ(RichString(View(which).XuiBaseView::GetWidget("rich_consume_desc_1")), c.text) << which << " " << c.name;
      auto* icon = dynamic_cast<ImageView*>(View(which).XuiBaseView::GetWidget("item_yaoshi_1"));
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->getTexturePath(), c.icon) << which << " " << c.name;
      EXPECT_EQ(View(which).ConfirmText(1).has_value(), c.confirm) << which << " " << c.name;

      sink().ClearSent();
      // A double tap: one draw until the information answers.
      TapNode(View(which).XuiBaseView::GetWidget("btn_tanbao_1"));
      TapNode(View(which).XuiBaseView::GetWidget("btn_tanbao_1"));
      RunFrames(2);
      if (c.confirm) {
        EXPECT_TRUE(Acts(which).empty()) << c.name << ": asks first";
        Alert* alert = View(which).GetAlert();
        ASSERT_NE(alert, nullptr);
        for (int i = 0; i < 30 && !alert->IsLoaded(); ++i) Step(kFrameSeconds);
        TapNode(alert->GetWidget("btn_alert_ok"));
        RunFrames(2);
        // Presses and confirms once more before any answer has come. The count below must still be
        // one, so the wait for the answer also holds on the path through the question.
        View(which).OnClickDraw(1);
        RunFrames(2);
        TapNode(alert->GetWidget("btn_alert_ok"));
        RunFrames(2);
      }
      EXPECT_EQ(Acts(which), (std::vector<std::pair<int, int>>{{LingLongExploreReqType::REQ_XUN_INFO, 1}})) << which << " " << c.name;
      EXPECT_EQ(sink().Sent<CSReturnWarehouseDataReq>().size(), 1u) << which << " " << c.name;
      // The information is the answer the draw waits for. Without it the button would stay blocked
      // and the next case would send nothing.
      if (which == 1) Inject(SCLingLongExploreInfo{.data_list = Record(0)});
      else Inject(SCLingLongExploreTwoInfo{.data_list = Record(0)});
    }
    ClearBag();
    View(which).Close();
    RunFrames(2);
  }
}

TEST_F(LingLongWindow, ACumulativeAwardOpensTheChestThatClaimsThroughItsOwnHunt) {
  for (int which : {1, 2}) {
    Run(which, Record(0, 30, {1, 0, 0}));
    OpenHunt(which);
    ListView* list = View(which).GetAddUpList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    // List rows count from 1, like the award index in the request.
    auto gift = [&](int row) { return list->GetItemAt(row)->node_t_list["img_gift"].get(); };
    EXPECT_TRUE(gift(1)->isGray()) << "claimed";
    EXPECT_TRUE(list->GetItemAt(1)->node_t_list["img_receive"]->isVisible());
    EXPECT_FALSE(gift(2)->isGray());
    EXPECT_TRUE(XUI::HasButtonEffect(gift(2))) << "reached and unclaimed";
    EXPECT_FALSE(XUI::HasButtonEffect(gift(3))) << "not reached";

    // There is one chest window, owned by the first hunt's controller, and the second hunt opens
    // the same one. It has to remember who opened it, or a claim from the second hunt would go out
    // as a request of the first.
    LingLongExploreBaoXiangView& chest = *first_->bao_xiang_view;
    auto open_chest = [&](int row) {
      TapNode(gift(row));
      for (int i = 0; i < 60 && !chest.IsLoaded(); ++i) Step(kFrameSeconds);
      RunFrames(3);
    };
    open_chest(1);
    ASSERT_TRUE(chest.IsOpen());
    auto* claim = dynamic_cast<Widget*>(chest.GetWidget("btn_get_reward"));
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(chest.CanClaim());
    EXPECT_FALSE(claim->isTouchEnabled() && !claim->isGray()) << "a claimed award's button is off";
    EXPECT_EQ(chest.GetList()->GetCount(), 1);
    chest.Close();
    RunFrames(2);
    sink().ClearSent();
    open_chest(2);
    EXPECT_TRUE(chest.CanClaim());
    // `claim` was looked up at the first opening and is used again after the close, which works
    // only while the chest keeps its loaded layout between the two.
    TapNode(claim);
    RunFrames(2);
    EXPECT_EQ(Acts(which), (std::vector<std::pair<int, int>>{{LingLongExploreReqType::REQ_EXCHANGE_INFO, 2}}));
    EXPECT_FALSE(chest.IsOpen()) << "the claim closes the chest";
    View(which).Close();
    RunFrames(2);
  }
}

TEST_F(LingLongWindow, ARecycleRowWithoutTheItemIsGreyAndTakesNoTouch) {
  Bag(kGem, 3);
  Run(1, Record(0));
  OpenHunt(1);
  ListView* list = View(1).GetRecycleList();
  ASSERT_NE(list, nullptr);
  // Only the gem is held, so list row 1 is table row 3, and list row 2 is the stone, the first of
  // those not held.
  BaseRender* held = list->GetItemAt(1);
  BaseRender* none = list->GetItemAt(2);
  ASSERT_NE(held, nullptr);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(held->GetData().AsObject<LingLongRecycle>()->index, 3) << "the held row first";
  auto* btn = dynamic_cast<Widget*>(none->node_t_list["img_gift"].get());
  EXPECT_TRUE(btn->isGray());
  EXPECT_FALSE(btn->isTouchEnabled());
  EXPECT_NE(RichString(none->node_t_list["txt_yynum"].get()).find("0"), std::string::npos);
  auto* rich = dynamic_cast<RichText*>(none->node_t_list["txt_yynum"].get());
  ASSERT_NE(rich, nullptr);
  bool red = false;
  for (const RichElement& e : rich->getElements()) red = red || (e.text == "0" && e.color == Color3B{0xff, 0, 0});
  EXPECT_TRUE(red) << "none held reads 0 in red";
  sink().ClearSent();
  TapNode(held->node_t_list["img_gift"].get());
  TapNode(held->node_t_list["img_gift"].get());
  RunFrames(2);
  // The request carries 3, the position in the table, although the row stands first in the list.
  // Sending the list row would recycle the stone instead.
  EXPECT_EQ(Acts(1), (std::vector<std::pair<int, int>>{{LingLongExploreReqType::REQ_YB_RECYCLE, 3}})) << "once until the answer";
  // A change of a recycle item refills the rows.
  Bag(kStone, 1);
  // The stone and the gem are both held now, so the order is 1, 3, 2, 4. No server message is
  // needed: the change in the bag alone refills the list.
  EXPECT_EQ(list->GetItemAt(1)->GetData().AsObject<LingLongRecycle>()->index, 1);
}

TEST_F(LingLongWindow, TheWarehouseButtonLightsOnTheFirstWarehouseWithItems) {
  Run(1, Record(0));
  OpenHunt(1);
  Inject(SCWearHouseDataFrom{});
  // `GetWidget()` without a name gives the warehouse button; widgets looked up by name go through
  // the base class, as `XuiBaseView::GetWidget`.
  EXPECT_FALSE(XUI::HasButtonEffect(View(1).GetWidget()));
  MsgExploreItemRecord r;
  r.item_id = kGem;
  r.series = 5;
  Inject(SCWearHouseDataFrom{{r}});
  EXPECT_TRUE(XUI::HasButtonEffect(View(1).GetWidget()));
}

TEST_F(LingLongWindow, TabsSwapTheAwardPanelAndTheWorldRecords) {
  MsgLingLongExploreRecord rec = Record(0);
  // The first line has a bar inside the player's name and must split at the second one, giving
  // "a|b" and item 703, the gem. The last two have no usable item id: they keep their rows in the
  // list but show no text.
  rec.server_record = std::vector<std::string>{"a|b|703", "玩家{color;ff0000;x}|610", "no bar", "name|abc"};
  Run(1, rec);
  OpenHunt(1);
  Node* right = View(1).XuiBaseView::GetWidget("layout_right");
  ListView* world = View(1).GetWorldList();
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(right->isVisible());
  EXPECT_FALSE(world->GetView()->isVisible());
  View(1).GetTabbar()->SelectIndex(2);
  RunFrames(2);
  EXPECT_EQ(View(1).cur_grade, 2);
  EXPECT_FALSE(right->isVisible());
  EXPECT_TRUE(world->GetView()->isVisible());
  ASSERT_EQ(world->GetCount(), 4);
  std::string first;
  for (int i = 1; i <= 4; ++i)
    if (BaseRender* row = world->GetItemAt(i)) {
      const std::string text = RichString(row->node_t_list["rich_explore_attr"].get());
      if (i == 1) first = text;
      if (i >= 3) EXPECT_EQ(text, "") << i << ": no item id, no line";
    }
  EXPECT_NE(first.find("a|b"), std::string::npos) << first;
  EXPECT_NE(first.find("攻击宝石3级"), std::string::npos) << first;
  View(1).GetTabbar()->SelectIndex(1);
  EXPECT_TRUE(right->isVisible());
}

TEST(LingLongRecordLine, TheNameEndsAtTheLastBar) {
  struct Case {
    const char* line;
    bool ok;
    const char* name;
    int id;
  };
  // The part after the last bar must be a whole positive number: letters after the digits, nothing
  // at all or a minus sign each reject the line.
  const Case cases[] = {{"a|b|1001", true, "a|b", 1001}, {"玩家|703", true, "玩家", 703}, {"no bar", false, "", 0},
                        {"name|12x", false, "", 0},       {"name|", false, "", 0},          {"name|-5", false, "", 0}};
  for (const Case& c : cases) {
    const auto split = ColorfulGiftDayWorldRecordRender::SplitRecord(c.line);
    ASSERT_EQ(split.has_value(), c.ok) << c.line;
    // A rejected line gives an empty optional, which must not be dereferenced below.
    if (!c.ok) continue;
    EXPECT_EQ(split->name, c.name);
    EXPECT_EQ(split->item_id, c.id);
  }
}

TEST_F(LingLongWindow, PastTheEndTheHudReLaysEverySecondUntilRelease) {
  Run(1, Record(0), 3);
  OpenHunt(1);
  ASSERT_GT(View(1).GetRemainTime(), 0);
  EXPECT_TRUE(RichString(View(1).XuiBaseView::GetWidget("rich_remain_time")).empty()) << "written at the first tick";
  IconPosFlushes();
  // Steps to the last second instead of assuming how many steps that takes, since opening the
  // window has already used some of the 3 seconds. The guard keeps a stopped countdown from
  // looping for ever.
  for (int guard = 0; guard < 5 && View(1).GetRemainTime() > 1; ++guard) {
    Advance(1);
    EXPECT_EQ(IconPosFlushes(), 0) << "time left";
  }
  EXPECT_NE(RichString(View(1).XuiBaseView::GetWidget("rich_remain_time")).find("1秒"), std::string::npos);
  for (int s = 0; s < 3; ++s) {
    Advance(1);
    EXPECT_EQ(IconPosFlushes(), 1) << s << " past the end";
  }
  View(1).Close();
  Advance(6);  // released 5 s after the close
  // The seconds before the release may still have re-laid the HUD; they are dropped so that only
  // the time after the release is judged.
  IconPosFlushes();
  Advance(2);
  EXPECT_EQ(IconPosFlushes(), 0) << "the countdown went with the release";
}

TEST_F(LingLongWindow, AnAwardListThatFitsNeverShowsTheArrow) {
  // The list takes its rows from the flags of the record, not from the three awards in the table:
  // two flags make two rows, and the five further down make 300 px in a 180 px window.
  Run(1, Record(0, 0, {0, 0}));
  OpenHunt(1);
  Node* arrow = View(1).GetArrow();
  ASSERT_NE(arrow, nullptr);
  RunFrames(3);  // the fill's Refresh came
  EXPECT_FALSE(arrow->isVisible()) << "two rows of 60 px fit in 180";
  ListView* list = View(1).GetAddUpList();
  TapNode(list->GetView());
  EXPECT_FALSE(arrow->isVisible());

  Inject(SCLingLongExploreInfo{.data_list = Record(0, 0, {0, 0, 0, 0, 0})});
  RunFrames(3);
  EXPECT_TRUE(arrow->isVisible()) << "five rows overflow: shown while not at the end";
  // A drag up to the end of the list: hidden once the drag ends there.
  ScrollView* v = list->GetView();
  const Vec2 at = v->convertToWorldSpace({v->getContentSize().width / 2, v->getContentSize().height / 2});
  TouchDown(at.x, at.y);
  // The overflow is 300 - 180 = 120 px, so ten moves of 40 px pull well past the end of the list.
  for (int i = 1; i <= 10; ++i) TouchMove(at.x, at.y + 40.0f * static_cast<float>(i));
  TouchUp(at.x, at.y + 400);
  RunFrames(2);
  // The inner container sits at 0 when the last row is in view; half a pixel is allowed for
  // rounding.
  EXPECT_GE(v->getInnerContainerPosition().y, -0.5f) << "dragged to the end";
  EXPECT_FALSE(arrow->isVisible()) << "at the far end";
}

TEST_F(LingLongWindow, TheWarehouseWindowHoldsAFullWarehouseOnTenPages) {
  std::vector<MsgExploreItemRecord> full;
  for (int i = 0; i < ExploreData::MaxBagCell; ++i) {
    MsgExploreItemRecord r;
    // The last record differs in item and type from all the others, so finding the ring in the
    // last filled cell proves that the end of the warehouse is shown and not cut off or regrouped.
    r.item_id = i == ExploreData::MaxBagCell - 1 ? kRing : kGem;
    r.type = i == ExploreData::MaxBagCell - 1 ? 9 : 1;
    r.series = 1000 + i;
    full.push_back(r);
  }
  Inject(SCWearHouseDataFrom{full});
  sink().ClearSent();
  Open(ViewName::LingLongExploreStore);
  EXPECT_EQ(sink().Sent<CSReturnWarehouseDataReq>().size(), 1u) << "the opening asks for the warehouse";
  LingLongExploreStoreView& store = *first_->store_view;
  BaseGrid* grid = store.GetGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetPageCount(), 10);
  // The cells come a page a step.
  for (int i = 0; i < 1000 && (grid->GetCellCount() < LingLongExploreStoreView::kCells || BaseRender::StepPoolCount() > 0); ++i)
    RunFrames(1);
  ASSERT_EQ(grid->GetCellCount(), LingLongExploreStoreView::kCells);
  auto* last = dynamic_cast<BaseCell*>(grid->GetCell(ExploreData::MaxBagCell - 1));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetCellItem().item_id, kRing) << "the 520th item is there, on page 10";
  // The grid has more cells than the warehouse has places, so the cell right after the last item
  // exists and must be empty.
  EXPECT_FALSE(dynamic_cast<BaseCell*>(grid->GetCell(ExploreData::MaxBagCell))->HasData());
  TapNode(store.GetWidget("btn_extract"));
  TapNode(store.GetWidget("btn_recycle"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSMovetoBagReq>().size(), 1u);
  // The items here have series from 1000 up, so 0 names none of them.
  EXPECT_EQ(sink().Sent<CSMovetoBagReq>()[0].series, 0);
  EXPECT_EQ(sink().Sent<CSDmkjQuickUseExpItem>().size(), 1u);
}

TEST_F(LingLongWindow, TheSecondHuntFlushesTheWarehouseWindowEvenWhileItIsClosed) {
  RecordingWindow store_spy(ViewName::LingLongExploreStore);
  // The real window gives up its name so that flushes sent to it by name reach the spy. The spy is
  // never opened, which is the state the two hunts treat differently.
  ViewManager::Instance->UnRegisterView(ViewName::LingLongExploreStore, first_->store_view.get());
  ViewManager::Instance->RegisterView(&store_spy, ViewName::LingLongExploreStore);
  second_->FlushStoreView();
  first_->FlushStoreView();
  ASSERT_EQ(store_spy.flushes.size(), 1u) << "the first hunt flushes an open warehouse window only";
  EXPECT_EQ(store_spy.flushes[0].key, "all");
  // The spy is a local, so its registration is taken back before it goes out of scope.
  ViewManager::Instance->UnRegisterView(ViewName::LingLongExploreStore, &store_spy);
}

}  // namespace
