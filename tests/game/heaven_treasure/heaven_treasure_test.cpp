// The heaven-treasure draw headless: the real controller, model, both windows and the activity
// storage over the message sink, the manual clock with a message time unit of 10 a second, the
// real particle view as the recorder of flights, and a small draw table of our own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/heaven_treasure_table.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/effect/effect_ctrl.h"
#include "game/effect/effect_view.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_store_view.h"
#include "game/heaven_treasure/heaven_treasure_view.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/heaven_treasure_msg.h"
#include "protocol/offer_state_msg.h"
#include "protocol/treasure_evaluation_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"

namespace {

// Exercises the draw from server message to window, with the requests read back from the sink.
// Injected messages change the model, which feeds the reminder, the draw window and the storage
// window; taps on those windows send requests or raise notices. One fixture, used under three
// alias names, builds the services before the controller and takes them down in reverse. A draw
// also leaves its index and flight points in the model, and the server's answer reads them to
// launch particles. Helpers run frames after a change, so assertions see its deferred effects.
constexpr int kDrawItem = HeavenTreasureData::CostItemId;
constexpr int kGem = 703, kBox = 610;
constexpr int kWarriorSword = 11041, kMageSword = 11042;
constexpr double kNow = 1'700'000'000;
// Message times count in tenths of a second: an hour is 36000 units, whereas Advance takes plain
// seconds.
constexpr double kMiniPerSecond = 10;
// Storage records of this class belong to the draw; the tests use class 0 as the foreign one.
constexpr int kHeaven = Evaluation_Storage::enASACHeavenTreasure;

// Without a job the award goes to every profession; with one, it is kept only for the role whose
// profession matches.
AwardEntry Item(int id, int count, std::optional<int> job = std::nullopt) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  a.job = job;
  return a;
}

// Three costs 1, 5, 10; eight show prizes; three reward rows whose first award is each
// profession's sword.
HeavenTreasureTable SmallTable() {
  HeavenTreasureTable t;
  // The position in this list is the draw button's number, so button 2 costs 5 draw items.
  t.drawCost = {{{kDrawItem, 1}}, {{kDrawItem, 5}}, {{kDrawItem, 10}}};
  for (int i = 0; i < 8; ++i) t.clientShowLib.push_back(Item(i % 2 ? kGem : kBox, 1));
  // The rows are reached at 5, 10 and 20 draws. A role of profession 1 sees two awards in a row,
  // its own sword and the box, since the other sword is filtered out.
  for (int count : {5, 10, 20})
    t.drawAwards.push_back({count, {Item(kWarriorSword, 1, 1), Item(kMageSword, 1, 2), Item(kBox, 2)}});
  t.QuicklyBuy = {{{kDrawItem, 1}, 100}, {{kDrawItem, 10}, 900}};
  return t;
}

// The series tells records apart when the item id is the same, which lets a test see which record
// landed in a cell.
MsgItemRecord Stored(int item_id, int store_class, int64_t series) {
  MsgItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.btStoreClass = store_class;
  r.series = series;
  return r;
}

// Owns the services and the controller under test, with accessors that dereference them directly,
// so they are valid only between the constructor's end and the destructor's start.
class HeavenHost : public ItemWindowHost {
 protected:
  HeavenHost() {
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kDrawItem, "天降宝箱", 3), ItemRow(kGem, "攻击宝石3级", 4), ItemRow(kBox, "寻宝礼盒", 3),
                               ItemRow(kWarriorSword, "战士之剑", 4), ItemRow(kMageSword, "法师之杖", 4)})
      items[r.id] = r;
    // Item rows, the role's profession and the clock are set before any controller exists, so
    // whatever reads them while being built finds them in place.
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // Profession 1 is the warrior in the table above, which decides the awards the row tests
    // expect.
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    TimeService::Instance->SyncServerTime(kNow);
    TimeService::Instance->SetMiniTimeUnit(kNow - 1000, kMiniPerSecond);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    // This global is a plain pointer to the stage the fixture owns, so it has to be cleared before
    // the stage is destroyed.
    HandleRenderUnit = stage_.get();
    reminds_ = std::make_unique<RemindManager>();
    tips_ = std::make_unique<ItemTipService>();
    effects_ = std::make_unique<EffectCtrl>();
    evaluation_ = std::make_unique<TreasureEvaluationCtrl>();
    ctrl_ = std::make_unique<HeavenTreasureCtrl>();
    // Stands in for the HUD window and records the flushes sent to it, which is how the tests see
    // a new icon layout.
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
  }
  // Teardown runs against the order of construction, so the controller goes while the reminders,
  // tips and effects still exist. Members would otherwise be destroyed in reverse declaration
  // order only after this body, with the global stage pointer still set.
  ~HeavenHost() override {
    hud_.reset();
    ctrl_.reset();
    evaluation_.reset();
    effects_.reset();
    tips_.reset();
    reminds_.reset();
    HandleRenderUnit = nullptr;
    stage_.reset();
  }
  HeavenTreasureCtrl& ctrl() { return *ctrl_; }
  HeavenTreasureData& model() { return *ctrl_->data; }
  HeavenTreasureView& view() { return *ctrl_->view; }
  HeavenTreasureStoreView& store() { return *ctrl_->store_view; }
  const std::vector<EffectView::Flight>& flights() { return effects_->GetView()->GetFlights(); }
  double MiniNow() const { return TimeService::Instance->GetServerMiniTime(); }
  template <class T>
  void Inject(const T& msg) {
    // The two frames let work queued by the handler finish before the caller looks.
    sink().Inject(msg);
    RunFrames(2);
  }
  // Loading is spread over frames, so this steps up to 60 of them until the shown index is loaded,
  // then three more for the drawing that follows. A failed ASSERT here leaves only this helper;
  // the calling test goes on.
  void Open(const char* name) {
    ASSERT_TRUE(ViewManager::Instance->Open(name));
    auto* v = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(name));
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 60 && !v->IsLoadedIndex(v->GetShowIndex()); ++i) Step(kFrameSeconds);
    RunFrames(3);
  }
  void OpenDraw() {
    // The end is put an hour ahead first, so the draw counts as open when its window is asked for.
    Inject(SCTreasureState{.endTime = static_cast<int64_t>(MiniNow()) + 3600 * 10});
    Open(ViewName::HeavenTreasureView);
  }
  // The series is the handle for removing the stack again: DeleteOneItem takes it, not the item
  // id.
  void Bag(int item_id, int64_t num, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = series;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
  }
  // Returns the layout flushes since the last call and then drops the whole record, other keys
  // included. Tests also call it without using the result, to start counting from zero.
  int IconPosFlushes() {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
    hud_->flushes.clear();
    return n;
  }
  int Remind() { return ctrl_->GetRemindNum(RemindName::HeavenTreasure); }
  // Rows count from 1 as in the requests, while grid cells count from 0. The result is null when
  // the grid is not built yet or the cell is of another type.
  TreasureRewardRender* Row(int index) {
    BaseGrid* g = view().GetRewardGrid();
    return g ? dynamic_cast<TreasureRewardRender*>(g->GetCell(index - 1)) : nullptr;
  }
  // Gives null for a missing row or an unknown name, so a caller that dereferences the result
  // relies on the row being loaded.
  Node* RowNode(int index, const char* name) {
    TreasureRewardRender* r = Row(index);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }

  // As a member initializer this puts the small table in place before the constructor's body
  // builds the controller, and it outlives the controller at teardown.
  ScopedTable<TableGlobal<HeavenTreasureTable>, HeavenTreasureTable> table_{HeavenTreasureConfig, SmallTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<EffectCtrl> effects_;
  std::unique_ptr<TreasureEvaluationCtrl> evaluation_;
  std::unique_ptr<HeavenTreasureCtrl> ctrl_;
  std::unique_ptr<RecordingWindow> hud_;
};

using HeavenModel = HeavenHost;
using HeavenWindow = HeavenHost;
using HeavenStore = HeavenHost;

// ---- model and handlers

TEST_F(HeavenModel, TheStateOpensUntilItsEndAndEveryStateReLaysTheHudAndAsksForTheData) {
  EXPECT_FALSE(model().GetIsOpen()) << "before any state";
  struct Case {
    const char* name;
    double end_from_now;  // in message time units
    bool open;
  };
  // The end itself still counts as open: an end equal to now opens the draw and one unit, a tenth
  // of a second, earlier does not.
  const Case cases[] = {{"end equal to now", 0, true}, {"one unit earlier", -1, false}, {"an hour later", 36000, true}};
  for (const Case& c : cases) {
    // Clearing per case makes the single request below the answer to this case's message.
    sink().ClearSent();
    Inject(SCTreasureState{.endTime = static_cast<int64_t>(MiniNow() + c.end_from_now)});
    EXPECT_EQ(model().GetIsOpen(), c.open) << c.name;
    EXPECT_EQ(IconPosFlushes(), 1) << c.name;
    ASSERT_EQ(sink().Sent<CSTreasureReq>().size(), 1u) << c.name;
    EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nActType, 0);
    EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nIndex, 0);
  }
  // Past the end the draw stays open until the next state says otherwise.
  Advance(3601);
  // The last case ended 3600 seconds ahead, so 3601 seconds later the remaining time is negative.
  // Openness is settled when a state message arrives and is not worked out from the clock.
  EXPECT_TRUE(model().GetIsOpen());
  EXPECT_LT(model().GetRemainTime(), 0);
}

TEST_F(HeavenModel, AnEndedStateClosesTheOpenDrawWindow) {
  OpenDraw();
  ASSERT_TRUE(view().IsOpen());
  Inject(SCTreasureState{.endTime = static_cast<int64_t>(MiniNow()) - 1});
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(HeavenModel, RowsAreTheProfessionsAwardsWithTheStatusesTheServerSent) {
  // Four statuses meet three rows: the first three are assigned in order and the 9 has no row to
  // go to.
  Inject(SCTreasureData{.nActorCount = 7, .tAwardsTag = {2, 0, 1, 9}});
  ASSERT_EQ(model().GetAwardRows().size(), 3u) << "a status list longer than the rows is ignored beyond them";
  const HeavenTreasureAwardRow* first = model().GetSortAwardDataByIndex(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->awards.size(), 2u) << "the mage's sword left out";
  EXPECT_EQ(first->awards[0].id, kWarriorSword);
  EXPECT_EQ(first->status, 2);
  EXPECT_EQ(model().GetSortAwardDataByIndex(4), nullptr);

  // An absent status is not the same as 0. Here rows 2 and 3 have none, and the reminder treats
  // such rows as claimed.
  Inject(SCTreasureData{.nActorCount = 7, .tAwardsTag = {2}});
  EXPECT_FALSE(model().GetSortAwardDataByIndex(2)->status.has_value()) << "a short list leaves the rest without one";
}

TEST_F(HeavenModel, TheReminderCountsItemsReachedRowsAndTheStorage) {
  struct Case {
    const char* name;
    int64_t draw_items;
    int count;
    std::vector<int32_t> statuses;
    bool stored;
    int remind;
  };
  // Status 0 is unclaimed and 2 is claimed. With 5 draws only the row needing 5 is reached, so {0,
  // 0, 0} reminds and {2, 0, 0} does not; with 20 draws all three are reached, but {2} leaves two
  // of them without a status.
  const Case cases[] = {
      {"nothing", 0, 0, {0, 0, 0}, false, 0},
      {"a draw item whatever the rows", 1, 0, {2, 2, 2}, false, 1},
      {"row 1 reached and unclaimed", 0, 5, {0, 0, 0}, false, 1},
      {"row 1 reached and claimed", 0, 5, {2, 0, 0}, false, 0},
      {"reached rows without a status count as claimed", 0, 20, {2}, false, 0},
      {"the storage holds a heaven item", 0, 0, {0, 0, 0}, true, 1},
  };
  int64_t series = 1;
  for (const Case& c : cases) {
    // The bag carries over from case to case, so it is changed only when the held number differs.
    // Adding puts a new stack beside what is held, which fits here because the cases move only
    // between none and one; going to none deletes every series handed out so far.
    const int64_t held = ItemData::Instance->GetItemNumInBagById(kDrawItem);
    if (held != c.draw_items) {
      if (c.draw_items > 0) Bag(kDrawItem, c.draw_items, series++);
      else
        for (int64_t s = 1; s < series; ++s) ItemData::Instance->DeleteOneItem(s);
      RunFrames(1);
    }
    Inject(SCTreasureData{.nActorCount = c.count, .tAwardsTag = c.statuses});
    // The negative cases store a class 0 record instead of an empty list, so they also prove that
    // a foreign item does not raise the reminder.
    Inject(SCEvaluationStorageInfo{.storage_list = c.stored ? std::vector<MsgItemRecord>{Stored(kGem, kHeaven, 9)}
                                                             : std::vector<MsgItemRecord>{Stored(kGem, 0, 9)}});
    EXPECT_EQ(Remind(), c.remind) << c.name;
  }
}

TEST_F(HeavenModel, OnlyAnAddedOrChangedDrawItemRecountsAndTheStorageMessageDoes) {
  std::vector<std::string> recounts;
  // The recorder takes the place of the reminder's check, so each recount of this reminder shows
  // up as one entry. Its 0 keeps the reminder itself quiet.
  RemindManager::Instance->RegisterCheckRemind([&](const std::string& n) {
    recounts.push_back(n);
    return 0;
  }, RemindName::HeavenTreasure);
  Bag(kGem, 1, 1);
  EXPECT_TRUE(recounts.empty()) << "another item";
  Bag(kDrawItem, 1, 2);
  EXPECT_EQ(recounts.size(), 1u) << "a draw item added";
  recounts.clear();
  // Series 2 is the draw item added just above.
  ItemData::Instance->DeleteOneItem(2);
  RunFrames(2);
  EXPECT_TRUE(recounts.empty()) << "deleting the last draw item recounts nothing";
  Inject(SCEvaluationStorageInfo{});
  EXPECT_EQ(recounts.size(), 1u) << "the storage message";
  recounts.clear();
  Inject(SCTreasureData{});
  EXPECT_EQ(recounts.size(), 2u) << "the data message recounts before and after asking for the warehouse";
}

// ---- the scratch and the flight

TEST_F(HeavenModel, ADrawAnswerFliesTheParticlesOfTheDrawStoredLast) {
  struct Case {
    int index;
    int play;
    size_t particles;
  };
  // Buttons 1, 2 and 3 fly 1, 3 and 5 particles. An answer that does not ask for the effect flies
  // none, and neither does an index outside the three buttons.
  const Case cases[] = {{1, 1, 1}, {2, 1, 3}, {3, 1, 5}, {2, 0, 0}, {4, 1, 0}};
  for (const Case& c : cases) {
    // The recorder keeps earlier flights, so each case counts from here.
    const size_t before = flights().size();
    // A festival page's write, then this draw's: the answer flies with the last.
    model().SetCurIndex(1);
    model().SetXunbaoEffectPos({1, 1}, {2, 2});
    // The scratch lives in the base class, so a write through the base reference replaces the one
    // made through the model. Had the first write survived, the flights would start at (1, 1).
    TreasureData& alias = model();
    alias.SetCurIndex(c.index);
    alias.SetXunbaoEffectPos({100, 50}, {900, 300});
    EXPECT_EQ(model().GetCurIndex(), c.index);
    Inject(SCTreasureData{.bIsPlayEffect = c.play, .nActorCount = 1});
    ASSERT_EQ(flights().size() - before, c.particles) << c.index << "/" << c.play;
    for (size_t i = before; i < flights().size(); ++i) {
      EXPECT_EQ(flights()[i].start, (Vec2{100, 50}));
      EXPECT_EQ(flights()[i].end, (Vec2{900, 300}));
    }
  }
}

// ---- the draw window

TEST_F(HeavenWindow, ADrawShortOfItemsOpensTheQuickBuyAndSendsNothing) {
  OpenDraw();
  Bag(kDrawItem, 3, 1);
  // These marker values belong to no button tapped here, so any write by the refused draw would
  // show in the checks below.
  model().SetCurIndex(3);
  model().SetXunbaoEffectPos({7, 7}, {8, 8});
  sink().ClearSent();
  TakeHints();
  // Button 2 needs 5 draw items and the bag holds 3, so the draw is refused on the client.
  TapNode(view().GetWidget("btn_search_2"));
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSTreasureReq>().empty());
  ASSERT_NE(view().GetQuickBuy(), nullptr);
  EXPECT_TRUE(view().GetQuickBuy()->IsOpen());
  // One entry for each of the two quick-buy rows in the table.
  EXPECT_EQ(view().GetQuickBuy()->GetData().size(), 2u);
  EXPECT_EQ(model().GetCurIndex(), 3) << "the scratch unchanged";
  EXPECT_EQ(model().GetXunbaoEffectPos().first, (Vec2{7, 7}));
  bool notice = false;
  for (const auto& [kind, text] : TakeHints()) notice |= text == "材料不足";
  EXPECT_TRUE(notice);
  auto* cost = dynamic_cast<Label*>(view().GetWidget("lbl_cost_2"));
  ASSERT_NE(cost, nullptr);
  // Held number first, then the cost.
  EXPECT_EQ(cost->getString(), "3/5");
}

TEST_F(HeavenWindow, ADoubleTapDrawsOnceFromTheButtonsPoint) {
  // The flight points are measured from the screen's centre, so the size is fixed before the
  // window opens: 1136 by 640 puts the centre at (568, 320).
  director().SetScreenSize(1136, 640);
  stage_->UpdateViewSize();
  OpenDraw();
  Bag(kDrawItem, 5, 1);
  sink().ClearSent();
  TapNode(view().GetWidget("btn_search_2"));
  // No answer has come between the taps, so the gate closed by the first one swallows the second.
  TapNode(view().GetWidget("btn_search_2"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSTreasureReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nActType, 1);
  EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nIndex, 2);
  EXPECT_EQ(model().GetCurIndex(), 2);
  // Button 2 starts 235 left of the centre and 230 from it vertically, at (333, 90). Neighbouring
  // buttons lie 150 apart.
  EXPECT_FLOAT_EQ(model().GetXunbaoEffectPos().first.x, 568 - 235);
  EXPECT_FLOAT_EQ(model().GetXunbaoEffectPos().first.y, 320 - 230);
  const float starts[] = {568 - 385, 568 - 235, 568 - 85};
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(view().EffectPoints(i, 1136, 640).first.x, starts[i - 1]) << i;
  // The answer opens the gate again.
  Inject(SCTreasureData{.bIsPlayEffect = 1, .nActorCount = 5});
  // The bag still holds 5, because only the server takes items away and none of these messages
  // did. Button 1 costs 1, so the gate alone could stop this draw.
  TapNode(view().GetWidget("btn_search_1"));
  RunFrames(2);
  // Counted since the clear above: the first draw and this one.
  EXPECT_EQ(sink().Sent<CSTreasureReq>().size(), 2u) << "the draw after the answer";
}

TEST_F(HeavenWindow, RewardRowsShowTheirMarkTheirButtonAndTheirHighlight) {
  OpenDraw();
  Inject(SCTreasureData{.nActorCount = 7, .tAwardsTag = {2, 0, 0}});
  ASSERT_NE(Row(1), nullptr);
  EXPECT_FALSE(RowNode(1, "btn_get")->isVisible()) << "claimed: no button";
  EXPECT_TRUE(RowNode(1, "img_has_get")->isVisible());
  EXPECT_TRUE(RowNode(2, "btn_get")->isVisible());
  EXPECT_FALSE(RowNode(2, "img_has_get")->isVisible());
  EXPECT_FALSE(Row(2)->CanGetReward()) << "10 draws needed, 7 made";
  sink().ClearSent();
  TakeHints();
  // The button is visible on an unreached row too; the tap is what checks the count, and it
  // answers with a notice.
  TapNode(RowNode(2, "btn_get"));
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSTreasureReq>().empty());
  bool notice = false;
  for (const auto& [kind, text] : TakeHints()) notice |= text == "抽取次数不足，无法领取";
  EXPECT_TRUE(notice);

  // Exactly 10 draws reach the row that needs 10.
  Inject(SCTreasureData{.nActorCount = 10, .tAwardsTag = {2, 0, 0}});
  EXPECT_TRUE(Row(2)->CanGetReward());
  TapNode(RowNode(2, "btn_get"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSTreasureReq>().size(), 1u);
  // Type 2 claims a row, where type 1 draws and type 0 asks for the data; the index is the row's
  // number from 1.
  EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nActType, 2);
  EXPECT_EQ(sink().Sent<CSTreasureReq>()[0].nIndex, 2);
}

TEST_F(HeavenWindow, EightShowPrizesLeaveTheNinthPlaceEmptyAndTheStoreGlowsOnlyWithAHeavenItem) {
  OpenDraw();
  EXPECT_EQ(view().GetShowCellCount(), 8u);
  Node* glow = view().GetWidget("btn_store_effect");
  ASSERT_NE(glow, nullptr);
  // The glow is added as a child node, so it is detected as growth over this starting number.
  const size_t plain = glow->getChildren().size();
  Inject(SCEvaluationStorageInfo{.storage_list = {Stored(kGem, 0, 1)}});
  EXPECT_EQ(glow->getChildren().size(), plain) << "another class's item";
  Inject(SCEvaluationStorageInfo{.storage_list = {Stored(kGem, kHeaven, 2)}});
  EXPECT_GT(glow->getChildren().size(), plain);
}

TEST_F(HeavenWindow, TheRemainingTimeShowsAsTheWindowLoadsBeforeItsFirstSecond) {
  Inject(SCTreasureState{.endTime = static_cast<int64_t>(MiniNow()) + 3600 * 10});
  // Opened by hand because the Open helper runs extra frames after loading, and this test must
  // read the line as soon as the index is loaded.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HeavenTreasureView));
  for (int i = 0; i < 60 && !view().IsLoadedIndex(view().GetShowIndex()); ++i) Step(kFrameSeconds);
  ASSERT_TRUE(view().IsLoadedIndex(view().GetShowIndex()));
  auto* line = dynamic_cast<RichText*>(view().GetWidget("rich_time"));
  ASSERT_NE(line, nullptr);
  std::string text;
  for (const RichElement& e : line->getElements()) text += e.text;
  EXPECT_NE(text.find("剩余时间"), std::string::npos) << "the line waited for the timer's first tick: " << text;
}

TEST_F(HeavenWindow, PastTheEndTheTimeCountsBelowZeroAndReLaysTheHudEverySecondUntilRelease) {
  // 50 units are five seconds. After 2.05 seconds about three remain and the HUD is left alone;
  // four more seconds pass the end by about one.
  Inject(SCTreasureState{.endTime = static_cast<int64_t>(MiniNow()) + 50});
  Open(ViewName::HeavenTreasureView);
  // Drops the flushes made by the state message and the opening.
  IconPosFlushes();
  Advance(2.05);
  EXPECT_EQ(IconPosFlushes(), 0) << "three seconds left";
  Advance(4);
  EXPECT_LT(view().GetRemainTime(), 0);
  EXPECT_GE(IconPosFlushes(), 2);
  view().Close();
  view().Release();
  RunFrames(2);
  // Flushes from closing are dropped here, so the three seconds that follow can only show a timer
  // still running.
  IconPosFlushes();
  Advance(3);
  EXPECT_EQ(IconPosFlushes(), 0) << "the timer went with the release";
}

// ---- the storage window

TEST_F(HeavenStore, TheStorageShowsTheHeavenItemsOverFourPages) {
  std::vector<MsgItemRecord> list;
  // Of the 230 records the first has class 0, leaving 229 for this window. It has 200 cells, 50 to
  // each of four pages, so 29 find no place.
  for (int i = 0; i < 230; ++i) list.push_back(Stored(i % 2 ? kGem : kBox, i == 0 ? 0 : kHeaven, i + 1));
  Inject(SCEvaluationStorageInfo{.storage_list = list});
  Open(ViewName::HeavenTreasureStoreView);
  ASSERT_NE(store().GetGrid(), nullptr);
  EXPECT_EQ(store().GetGrid()->GetCellCount(), 200);
  // The layout has more page toggles than the four in use, and the spare ones must be hidden.
  for (int i = 4; i < 8; ++i) {
    Node* t = store().GetWidget("toggle_radio" + std::to_string(i));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isVisible()) << i;
  }
  auto* first = dynamic_cast<BaseCell*>(store().GetGrid()->GetCell(0));
  ASSERT_NE(first, nullptr);
  // Series run from 1, so 2 in the first cell means that filtering left no gap.
  EXPECT_EQ(first->GetData().AsObject<MsgItemRecord>()->series, 2) << "the other class's record left out";
  auto* last = dynamic_cast<BaseCell*>(store().GetGrid()->GetCell(199));
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->HasData()) << "the first 200 shown";
}

TEST_F(HeavenStore, ADoubleTapOnACellOpensItsTipWhichTakesTheHeavenItemsOut) {
  Inject(SCEvaluationStorageInfo{.storage_list = {Stored(kGem, kHeaven, 5)}});
  Open(ViewName::HeavenTreasureStoreView);
  // Cells are built in steps from a shared pool; tapping before it runs dry could reach a cell
  // that has no item yet.
  for (int i = 0; i < 60 && BaseRender::StepPoolCount() > 0; ++i) Step(kFrameSeconds);
  RunFrames(2);
  Node* slot = store().GetGrid()->GetCell(0)->GetView();
  ASSERT_NE(slot, nullptr);
  sink().ClearSent();
  TapNode(slot);
  TapNode(slot);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_WHOLE_XUNBAO_BAG);
  EXPECT_TRUE(ItemTipService::Instance->GetLastIsDoubleClick());
  ASSERT_EQ(sink().Sent<CSEvaluationStorageGet>().size(), 1u) << "the tip's take-out on a double tap";
  EXPECT_EQ(sink().Sent<CSEvaluationStorageGet>()[0].store_class, kHeaven);
  // An empty cell opens nothing.
  const int before = ItemTipService::Instance->GetLastFrom();
  // A second's pause keeps the next taps from pairing with the earlier ones.
  Advance(1);
  TapNode(store().GetGrid()->GetCell(1)->GetView());
  TapNode(store().GetGrid()->GetCell(1)->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), before);
  EXPECT_EQ(sink().Sent<CSEvaluationStorageGet>().size(), 1u);
}

TEST_F(HeavenStore, ExtractRecycleOnceAndClosingRedrawsTheDrawWindow) {
  OpenDraw();
  Open(ViewName::HeavenTreasureStoreView);
  sink().ClearSent();
  TapNode(store().GetWidget("btn_extract"));
  TapNode(store().GetWidget("btn_use"));
  // The recycle button is tapped twice with no answer in between, while extract is tapped once.
  TapNode(store().GetWidget("btn_use"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSEvaluationStorageGet>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSEvaluationStorageGet>()[0].op, 0);
  EXPECT_EQ(sink().Sent<CSEvaluationStorageGet>()[0].store_class, kHeaven);
  ASSERT_EQ(sink().Sent<CSCommonActivStoreRecycle>().size(), 1u) << "a double tap recycles once";
  EXPECT_EQ(sink().Sent<CSCommonActivStoreRecycle>()[0].n_type, kHeaven);
  // Closing redraws the draw window: its count text follows the model.
  Inject(SCTreasureData{.nActorCount = 0});
  // The model is changed directly, without a message, so no handler redraws the window and 42 can
  // only appear through the redraw that closing the storage causes.
  model().SetTreasureData(SCTreasureData{.nActorCount = 42});
  store().Close();
  RunFrames(3);
  auto* total = dynamic_cast<RichText*>(view().GetWidget("rich_total_recharge"));
  ASSERT_NE(total, nullptr);
  std::string text;
  for (const RichElement& e : total->getElements()) text += e.text;
  EXPECT_NE(text.find("42"), std::string::npos) << text;
}

}  // namespace
