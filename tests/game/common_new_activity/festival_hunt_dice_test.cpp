// The treasure-hunt records (milestones, the Qixi hunt, the limited hunt), the draw warehouse
// and its red dot, the award converter's flags, and the dice boards: their records, the roll on
// the manual clock (the request's second, the walk, the wrap, the arrival), the stores of other
// pages during a roll, no answer, the close call, and the two direction tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/festival_act_cfg_table.h"
#include "festival_host.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_func.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_dice_pages.h"
#include "game/common_new_activity/festival_hunt_pages.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_msg.h"
#include "protocol/msg_registry.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "support/net_temp_dir.h"
#include <nlohmann/json.hpp>

namespace {

using Data = CommonNewActivityData;

// An award without a job and one with job 0 both go to every profession in the cases below;
// another job limits it to that profession.
AwardEntry Award(int id, int count = 1, std::optional<int> job = std::nullopt) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  a.job = job;
  return a;
}

// p1 of every festival request of this class sent since the last clear.
std::vector<int> SentP1(const MessageSink& sink, uint16_t type) {
  std::vector<int> out;
  for (const auto& f : sink.sent()) {
    if (f.type != type) continue;
    std::string reason;
    const std::optional<nlohmann::json> j = protocol::Messages().ByType(type)->from_body(f.body, reason);
    if (j) out.push_back((*j)["n_parm_1"].get<int>());
  }
  return out;
}

// The store's record builders and reminder counts are static and take the record and config as
// pointers, so they are called here without a page. Profession 1 is set because awards are
// filtered by the role's job.
class HuntRecords : public FestivalHost {
 protected:
  HuntRecords() {
    MakeCtrl();
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  }
  const std::string kView7 = ViewName::CommonNewActivityView7;
  const std::string kView20 = ViewName::CommonNewActivityView20;
};

TEST_F(HuntRecords, MilestoneStatesBarAndRedDot) {
  const FestivalCall call{kView7, T::AllXunbao, 0, &data()};
  auto rows = [](std::vector<int64_t> counts) {
    XunbaoMilestoneConfig c;
    for (int64_t n : counts) c.push_back({n, {Award(23)}});
    return c;
  };
  struct Case {
    const char* what;
    std::vector<int64_t> counts;
    int64_t hunts;
    std::vector<int32_t> flags;
    std::vector<int32_t> states;
    int bar, dot;
  };
  // State 0 is not reached, 1 claimable and 2 claimed, and the dot is 1 while a row is claimable.
  // The bar follows how many rows are reached and not the hunts in proportion: one row gives 10,
  // two 27, three 49 and five 100, while six give 0. With 60 hunts and the flags {1}, row 1 is
  // claimed, row 2 passes 50 with its missing flag read as 0, and row 3 stays below 100.
  const Case cases[] = {
      {"35 hunts, row 1 unclaimed", {10, 50, 100}, 35, {0, 0, 0}, {1, 0, 0}, 10, 1},
      {"35 hunts, row 1 claimed", {10, 50, 100}, 35, {1, 0, 0}, {2, 0, 0}, 10, 0},
      {"100 hunts, nothing claimed", {10, 50, 100}, 100, {0, 0, 0}, {1, 1, 1}, 49, 1},
      {"a short flag list reads 0", {10, 50, 100}, 60, {1}, {2, 1, 0}, 27, 1},
      {"no row reached", {10, 50, 100}, 5, {}, {0, 0, 0}, 0, 0},
      {"a sixth row reached", {1, 2, 3, 4, 5, 6}, 6, {}, {1, 1, 1, 1, 1, 1}, 0, 1},
      {"the fifth row reached", {1, 2, 3, 4, 5, 6}, 5, {}, {1, 1, 1, 1, 1, 0}, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const XunbaoMilestoneConfig cfg = rows(c.counts);
    const FestivalAllXunbaoRecord r{c.hunts, c.flags};
    const FestivalPageRecord built = Data::GetCommonAllXunbao(call, &r, &cfg);
    const auto* p = built.As<AllXunbaoPageRecord>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tXunbaoFlags, c.states);
    EXPECT_EQ(p->nPercent, c.bar);
    EXPECT_EQ(Data::GetCommonAllXunbaoNum(call, &r, &cfg), c.dot);
  }
  const FestivalAllXunbaoRecord r{100, {}};
  EXPECT_FALSE(Data::GetCommonAllXunbao(call, &r, nullptr).As<AllXunbaoPageRecord>()->nPercent) << "the default record";
  EXPECT_EQ(Data::GetCommonAllXunbaoNum(call, nullptr, nullptr), 0);
}

TEST_F(HuntRecords, QixiGiftsBarAndTheWarehouseDot) {
  const FestivalCall call{kView20, T::QiXiXunbao, 0, &data()};
  QixiXunbaoConfig cfg;
  cfg.drawAwards = {{10, {Award(23)}}, {30, {Award(33, 1, 2), Award(34, 1, 1)}}, {60, {Award(301, 1, 0)}}};
  cfg.clientShowLib = {Award(2552)};
  // Tag 1 is "not yet": it reads claimable once the count is reached.
  FestivalQixiXunbaoRecord r{.nActorCount = 20, .tAwardsTag = {2, 1, 1}};
  const FestivalPageRecord built = Data::GetCommonQiXiXunbao(call, &r, &cfg);
  const auto* p = built.As<QixiXunbaoPageRecord>();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->tGiftList.size(), 3u);
  // Status 2 is claimed, 1 not reached and 0 claimable. The second gift needs 30 draws, so its tag
  // of 1 gives status 1 at 20 draws and status 0 at 30.
  EXPECT_EQ(p->tGiftList[0].status, 2);
  EXPECT_EQ(p->tGiftList[1].status, 1) << "30 draws not reached";
  EXPECT_EQ(p->nMaxCount, 60);
  EXPECT_FALSE(p->tCostCfg);
  // The second gift keeps only profession 1's award; the third's job 0 is everyone's.
  ASSERT_EQ(p->tGiftList[1].row.awards.size(), 1u);
  EXPECT_EQ(p->tGiftList[1].row.awards[0].id, 34);
  EXPECT_EQ(p->tGiftList[2].row.awards.size(), 1u);
  EXPECT_EQ(cfg.drawAwards[1].awards.size(), 2u) << "the config is not changed";
  // Each gift owns a third of the bar. At 20 draws the first third is full, and the second is
  // filled by (20 - 10) / (30 - 10), one half, so the bar stands at 1/3 + 1/6, or 50.
  EXPECT_EQ(QixiXunbaoPercent(p->tGiftList, 20), 50) << "W/3 + W/6";
  EXPECT_EQ(Data::GetCommonQiXiXunbaoRemidNum(call, &r, &cfg), 0);
  r.nActorCount = 30;
  EXPECT_EQ(Data::GetCommonQiXiXunbao(call, &r, &cfg).As<QixiXunbaoPageRecord>()->tGiftList[1].status, 0);
  EXPECT_EQ(Data::GetCommonQiXiXunbaoRemidNum(call, &r, &cfg), 1);

  // Every gift claimed: the dot follows the warehouse, through its messages.
  cfg.drawAwards.resize(1);
  r.tAwardsTag = {2};
  // From here the count is asked by view and type, so record and config have to be in the store.
  // Its one gift is claimed, which leaves the warehouse as the sole source of a dot.
  data().SetCommonNewActivityTypeData(kView20, T::QiXiXunbao, KindValuePtr::Make(r), KindValuePtr::Make(cfg));
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView20, T::QiXiXunbao), 0);
  MsgExploreItemRecord item;
  item.item_id = 23;
  item.series = 77;
  // Drops the flushes that came before, so the key checked below comes from the warehouse message.
  TakeHostFlushKeys();
  ExploreCtrl::Instance->OnWearHouseDataFrom(SCWearHouseDataFrom{{item}});
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView20, T::QiXiXunbao), 1);
  EXPECT_EQ(TakeHostFlushKeys(), std::vector<std::string>{"all"}) << "the glow follows";
  // Items leave by series and not by item id, so 12345 removes nothing and 77 empties the
  // warehouse and puts the dot out.
  ExploreCtrl::Instance->OnMoveToBag(SCMoveToBag{{12345}});
  EXPECT_EQ(ExploreCtrl::Instance->data->GetWearHouseAllData().size(), 1u) << "a series it does not hold";
  ExploreCtrl::Instance->OnMoveToBag(SCMoveToBag{{77}});
  EXPECT_TRUE(ExploreCtrl::Instance->data->GetWearHouseAllData().empty());
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView20, T::QiXiXunbao), 0);
  EXPECT_EQ(Data::GetCommonQiXiXunbaoRemidNum(call, nullptr, &cfg), 0);
}

TEST_F(HuntRecords, TheWarehouseRequests) {
  sink().ClearSent();
  ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  // Series 0 has to go out like another one and not be dropped as empty; both move requests carry
  // the number they were given.
  ExploreCtrl::Instance->SendMovetoBagReq(0);
  ExploreCtrl::Instance->SendMovetoBagReq(42);
  std::vector<uint16_t> types;
  std::vector<int64_t> series;
  for (const auto& f : sink().sent()) {
    types.push_back(f.type);
    if (f.type != msg_type::CSMovetoBagReq) continue;
    std::string reason;
    const std::optional<nlohmann::json> j = protocol::Messages().ByType(f.type)->from_body(f.body, reason);
    if (j) series.push_back((*j)["series"].get<int64_t>());
  }
  EXPECT_EQ(types, (std::vector<uint16_t>{msg_type::CSReturnWarehouseDataReq, msg_type::CSMovetoBagReq,
                                          msg_type::CSMovetoBagReq}));
  EXPECT_EQ(series, (std::vector<int64_t>{0, 42}));
}

TEST_F(HuntRecords, LimitedHuntSlotsCarryTheirOwnFlags) {
  const FestivalCall call{ViewName::CommonNewActivityView19, T::LimitXunbao, 0, &data()};
  LimitXunbaoConfig cfg;
  cfg.AwardTableLib = {Award(1), Award(2), Award(3)};
  cfg.turnTableLoop = 3;
  cfg.consumes = {Award(0, 88)};
  // The leading fields are the slots' flags and the resets used. One reset used of turnTableLoop 3
  // leaves 2, and the third slot has no flag and reads 0.
  const FestivalLimitXunbaoRecord r{{0, 2}, 1, 0, {{"{btn;1;x;1;1}", 23, 2}}};
  const FestivalPageRecord built = Data::GetCommonLimitXunbao(call, &r, &cfg);
  const auto* p = built.As<LimitXunbaoPageRecord>();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->tAwardList.size(), 3u);
  EXPECT_EQ(p->tAwardList[1].flag, 2);
  EXPECT_EQ(p->tAwardList[2].flag, 0) << "past the flag list";
  EXPECT_EQ(p->nConsume, 88);
  EXPECT_EQ(p->nLeftResetTimes, 2);
  EXPECT_EQ(p->nTotalResetTimes, 3);
  EXPECT_EQ(p->tServerRecords.size(), 1u);
  // The config is used again with the second slot's flag at 0. A builder that wrote flags into the
  // shared award table would still show the 2 of the first build.
  const FestivalLimitXunbaoRecord other{{2, 0}, 0, 0, {}};
  EXPECT_EQ(Data::GetCommonLimitXunbao(call, &other, &cfg).As<LimitXunbaoPageRecord>()->tAwardList[1].flag, 0)
      << "no build's flags stay behind";
}

TEST_F(HuntRecords, TheConverterFlagsAndTheAwardOverload) {
  const std::vector<AwardEntry> list = {Award(1, 1, 1), Award(2, 1, 2), Award(3, 1, 0), Award(4)};
  std::vector<AwardEntry> bound = list;
  // The last award has no job and passes each filter, so it is the last one out in all four cases
  // and its bind mark can be read from the back.
  bound[3].bind = 1;
  struct Case {
    const char* what;
    int prof;
    bool with_index, with_bind, by_job;
    std::vector<int> ids, indexes;
    int last_bind;
  };
  // An index is the award's place in the full list and not in the filtered one: profession 1 loses
  // the second award and keeps 1, 3 and 4, with a gap. Without numbering the index stays 0.
  const Case cases[] = {
      {"every flag, profession 1", 1, true, true, true, {1, 3, 4}, {1, 3, 4}, 1},
      {"every flag, profession 2", 2, true, true, true, {2, 3, 4}, {2, 3, 4}, 1},
      {"not by profession", 1, true, true, false, {1, 2, 3, 4}, {1, 2, 3, 4}, 1},
      {"unnumbered and unbound", 1, false, false, true, {1, 3, 4}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, c.prof);
    std::vector<int> ids, indexes;
    const auto out = CommonFunc::ChangeDataListByParam(bound, c.with_index, c.with_bind, c.by_job);
    for (const auto& a : out) {
      ids.push_back(a.id);
      indexes.push_back(a.index);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(indexes, c.indexes);
    EXPECT_EQ(out.back().is_bind, c.last_bind);
    if (c.by_job) {
      std::vector<int> kept;
      for (const AwardEntry& a : CommonDataManager::GetAttrByJob(bound)) kept.push_back(a.id);
      EXPECT_EQ(kept, c.ids) << "the award overload keeps the same entries";
    }
  }
}

// ------------------------------------------------------------------------------ dice boards

DragonTreasureConfig DragonRing(int cells, int laps) {
  DragonTreasureConfig c;
  c.consumeOnce = 50;
  // Every seventh cell has item id 0, which the board draws as a box; on 28 cells these are 7, 14,
  // 21 and 28.
  for (int k = 1; k <= cells; ++k) c.awardItems.push_back({Award(k % 7 == 0 ? 0 : 20 + k)});
  // A lap's reward ids start with its number, so lap 2 gives 201 and 202 and the first id alone
  // names the lap.
  for (int lap = 1; lap <= laps; ++lap) c.bigItems.push_back({{1, Award(100 * lap + 1)}, {2, Award(100 * lap + 2)}});
  return c;
}

TEST_F(HuntRecords, DragonLapSetsAndTakenRewards) {
  const FestivalCall call{ViewName::CommonNewActivityView16, T::DragonTreasure, 9, &data()};
  const DragonTreasureConfig cfg = DragonRing(28, 3);
  struct Case {
    int round;
    int first_id;
  };
  // The round is held between the first and the last lap set: 9 takes the set of lap 3, and 0 and
  // -4 take that of lap 1.
  for (const Case& c : {Case{1, 101}, Case{2, 201}, Case{3, 301}, Case{9, 301}, Case{0, 101}, Case{-4, 101}}) {
    SCOPED_TRACE(c.round);
    // tStatusList names the taken rewards by index and is not a list of flags, so 2 marks the
    // second reward although it comes first in the list.
    const FestivalDiceRecord r{.nCellIndex = 3, .nLeftTimes = 2, .nRound = c.round, .tStatusList = {2, 7}};
    const FestivalPageRecord built = Data::GetCommonDragonTreasure(call, &r, &cfg);
    const auto* p = built.As<DicePageRecord>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->tBigRewardList.size(), 2u);
    EXPECT_EQ(p->tBigRewardList[0].row.awards.id, c.first_id);
    EXPECT_EQ(p->tBigRewardList[0].nStatus, 0);
    EXPECT_EQ(p->tBigRewardList[1].nStatus, 1) << "index 7 names no reward and is ignored";
    EXPECT_EQ(p->tRewardList.size(), 28u);
    EXPECT_EQ(p->entry, 9u);
  }
  // A roll left lights the dot, but only with a config to roll on.
  const FestivalDiceRecord r{.nLeftTimes = 1};
  EXPECT_EQ(Data::GetCommonDragonTreasureRemidNum(call, &r, &cfg), 1);
  EXPECT_EQ(Data::GetCommonDragonTreasureRemidNum(call, &r, nullptr), 0);
  const FestivalDiceRecord none{};
  EXPECT_EQ(Data::GetCommonDragonTreasureRemidNum(call, &none, &cfg), 0);
  EXPECT_TRUE(Data::GetCommonDragonTreasure(call, nullptr, &cfg).As<DicePageRecord>()->tRewardList.empty());
}

// Drives a board page without the host window. Store puts a record in, Redraw hands the page what
// the store now holds for it, and Advance moves the manual clock that the roll, the walk and the
// wait for an answer run on.
class DiceBoards : public FestivalHost {
 protected:
  const std::string kView15 = ViewName::CommonNewActivityView15;
  const std::string kView16 = ViewName::CommonNewActivityView16;

  DiceBoards() {
    MakeCtrl();
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
    dragon = DragonRing(28, 2);
    for (int k = 1; k <= 20; ++k) chess.awardItems.push_back({{Award(40 + k)}});
  }
  ~DiceBoards() override {
    // DeleteMe runs while the controller and the stage still exist, since this destructor's body
    // comes before the base's.
    for (auto& p : pages_) p->DeleteMe();
  }
  Node& stage() { return *stage_->GetUiRoot(); }

  // Stores the board's record and hands the page its rebuilt record, as the host window does.
  void Store(const std::string& view, int type, FestivalDiceRecord r) {
    const KindValuePtr cfg = type == T::DragonTreasure ? KindValuePtr::Make(dragon) : KindValuePtr::Make(chess);
    data().SetCommonNewActivityTypeData(view, type, KindValuePtr::Make(r), cfg);
  }
  // After a store for another page type this hands over the dice record unchanged, which the page
  // has to tell from a fresh answer.
  void Redraw(DiceBoardRender* page) { page->SetData(data().GetCommonNewActivityTypeData(page->GetName(), page->GetType())); }
  DiceBoardRender* Make(const std::string& view, int type, FestivalDiceRecord r) {
    Store(view, type, r);
    std::vector<FestivalLayoutRow> rows = {{"festival_dice_ui_cfg", type == T::DragonTreasure ? 1 : 2, {4}}};
    std::unique_ptr<DiceBoardRender> page;
    if (type == T::DragonTreasure) page = std::make_unique<DragonTreasureRender>(view, type, 4, rows);
    else page = std::make_unique<HappyChessboardRender>(view, type, 4, rows);
    page->SetData(data().GetCommonNewActivityTypeData(view, type));
    EXPECT_TRUE(page->IsUiCreated());
    // The view goes to the stage, while the page object stays in pages_; the returned pointer
    // holds until the fixture is destroyed.
    stage().addChild(page->TakeView());
    DiceBoardRender* p = page.get();
    pages_.push_back(std::move(page));
    return p;
  }
  uint16_t Request(const DiceBoardRender* page) const {
    return page->GetType() == T::DragonTreasure ? msg_type::CSDragonTreasureReq : msg_type::CSChildrenDayReq;
  }
  std::vector<int> Sent(const DiceBoardRender* page) { return SentP1(sink(), Request(page)); }
  // The figure is placed PosY above its cell, so that is taken off before it is compared with a
  // cell's spot.
  Vec2 FigureAt(const DiceBoardRender* page) const {
    const Vec2 p = page->GetFigure()->GetView()->getPosition();
    return Vec2(p.x, p.y - page->PosY());
  }
  // Moves the clock to just past a whole second.
  void ToSecondStart() { Advance(std::ceil(Now()) - Now() + 0.01); }

  DragonTreasureConfig dragon;
  HappyChessConfig chess;
  std::vector<std::unique_ptr<CommonActivityRender>> pages_;
};

TEST_F(DiceBoards, TheRequestGoesOutOnTheFirstTickAfterTheSecondChanges) {
  DiceBoardRender* page = Make(kView16, T::DragonTreasure, {.nCellIndex = 2, .nLeftTimes = 3});
  struct Case {
    const char* what;
    double into_second;  // where in its second the click falls
    double before, after;  // no request by `before` s after the click, a request by `after`
  };
  // The request waits for the clock's second to change and not for a time after the click. A click
  // at 0.95 has it out 0.15 s later, at 1.10; a click at 0.02 still has none at 0.92 and has it at
  // 1.12.
  for (const Case& c : {Case{"just before the second", 0.95, 0.0, 0.15}, Case{"just after it", 0.02, 0.9, 1.1}}) {
    SCOPED_TRACE(c.what);
    ToSecondStart();
    Advance(c.into_second - 0.01);
    sink().ClearSent();
    page->OnClickLotteryBtn();
    EXPECT_TRUE(page->GetDieLayer()->isVisible());
    if (c.before > 0) Advance(c.before);
    EXPECT_TRUE(Sent(page).empty());
    Advance(c.after - c.before);
    // The first number 1 asks for a roll; 2, further on, asks for the reward.
    EXPECT_EQ(Sent(page), std::vector<int>{1});
    EXPECT_TRUE(page->IsRequestOut());
    // The answer ends this roll: no roll, a hidden die.
    Store(kView16, T::DragonTreasure, {.nCellIndex = 2, .nLeftTimes = 3});
    // nDiceNum is 0 in this answer, so there is nothing to walk. The page is idle again, which
    // lets the second case press the same board.
    Redraw(page);
    EXPECT_FALSE(page->IsCycling());
    EXPECT_FALSE(page->GetDieLayer()->isVisible());
  }
}

TEST_F(DiceBoards, ARollWalksCellByCellWrapsAndTakesTheReward) {
  for (int type : {T::DragonTreasure, T::HappyChessboard}) {
    SCOPED_TRACE(type);
    const std::string& view = type == T::DragonTreasure ? kView16 : kView15;
    const int last = type == T::DragonTreasure ? 28 : 20;
    // One cell short of the last, so that the walk has to cross from the ring's end to cell 1.
    DiceBoardRender* page = Make(view, type, {.nCellIndex = last - 1, .nLeftTimes = 2});
    EXPECT_EQ(FigureAt(page), page->CellSpot(last - 1));
    ToSecondStart();
    sink().ClearSent();
    page->OnClickLotteryBtn();
    Advance(1.05);
    ASSERT_EQ(Sent(page), std::vector<int>{1});
    // Face 3 from the last cell but one: to the last cell, then cells 1 and 2.
    Store(view, type, {.nCellIndex = 2, .nDiceNum = 3, .nLeftTimes = 1});
    Redraw(page);
    EXPECT_FALSE(page->IsCycling());
    EXPECT_TRUE(page->GetDieLayer()->isVisible()) << "until the figure arrives";
    EXPECT_NE(dynamic_cast<ImageView*>(page->GetDieImage())->getTexturePath().find("dice_white_3"), std::string::npos);
    // After 0.41 s the face has been shown and is hidden, and the walk then takes a step each half
    // second.
    Advance(0.41);
    EXPECT_FALSE(page->GetDieImage()->isVisible());
    std::vector<int> cells;
    // The bound of 8 ticks turns a walk that does not end into a failed comparison instead of a
    // hang.
    for (int tick = 0; tick < 8 && page->IsWalking(); ++tick) {
      Advance(0.5);
      cells.push_back(page->GetCurCell());
    }
    // n + 1 ticks for the three cells: the first steps onto the cell the figure stands on.
    EXPECT_EQ(cells, (std::vector<int>{last, 1, 2, 2}));
    // The reward is asked for on arrival: the 2 joins the list after the walk, and the die layer
    // goes with it.
    EXPECT_EQ(Sent(page), (std::vector<int>{1, 2}));
    EXPECT_EQ(FigureAt(page), page->CellSpot(2));
    EXPECT_FALSE(page->GetDieLayer()->isVisible());
  }
}

TEST_F(DiceBoards, CellZeroStandsOnCellOneAndAnUnknownCellJumps) {
  DiceBoardRender* page = Make(kView15, T::HappyChessboard, {.nCellIndex = 0, .nLeftTimes = 1});
  // A record at cell 0 has no cell of its own and uses the spot of cell 1.
  EXPECT_EQ(FigureAt(page), page->CellSpot(1));
  EXPECT_EQ(page->CellSpot(0), page->CellSpot(1));
  ToSecondStart();
  sink().ClearSent();
  page->OnClickLotteryBtn();
  Advance(1.05);
  // A cell beyond the ring: the figure stands at cell 1's spot and the reward is asked at once.
  Store(kView15, T::HappyChessboard, {.nCellIndex = 99, .nDiceNum = 9, .nLeftTimes = 0});
  Redraw(page);
  // Face 9 would take far more than a second at half a second a cell, so an idle page after 1 s
  // shows that there was no walk.
  Advance(1);
  EXPECT_FALSE(page->IsWalking());
  EXPECT_EQ(Sent(page), (std::vector<int>{1, 2}));
  EXPECT_EQ(FigureAt(page), page->CellSpot(1));
  // No roll left: a notice, nothing sent.
  sink().ClearSent();
  page->OnClickLotteryBtn();
  EXPECT_FALSE(page->IsCycling());
  EXPECT_TRUE(Sent(page).empty());
}

TEST_F(DiceBoards, AnotherPagesStoreLeavesTheRollRunning) {
  DiceBoardRender* page = Make(kView16, T::DragonTreasure, {.nCellIndex = 1, .nLeftTimes = 2});
  ToSecondStart();
  sink().ClearSent();
  page->OnClickLotteryBtn();
  // While cycling, before the request: another page of the window is stored and redrawn.
  data().SetCommonNewActivityTypeData(kView16, T::DailyRecharge, {}, {});
  // The redraw brings the old dice record, not an answer. Taking it for one would end the roll and
  // ask for a reward before the roll request had gone out.
  Redraw(page);
  EXPECT_TRUE(page->IsCycling());
  EXPECT_TRUE(Sent(page).empty()) << "no take-reward for nothing";
  Advance(1.05);
  EXPECT_EQ(Sent(page), std::vector<int>{1});
  // While the request is out: a flood of other stores.
  for (int k = 0; k < 5; ++k) {
    data().SetCommonNewActivityTypeData(kView16, T::DailyRecharge, {}, {});
    Redraw(page);
  }
  EXPECT_TRUE(page->IsRequestOut());
  EXPECT_TRUE(page->IsCycling());
  // The real answer then walks and takes its reward.
  Store(kView16, T::DragonTreasure, {.nCellIndex = 2, .nDiceNum = 1, .nLeftTimes = 1});
  Redraw(page);
  // 0.41 s for the face, then two half-second ticks, since one cell takes n + 1 = 2, and a margin.
  Advance(0.41 + 0.5 * 2 + 0.01);
  EXPECT_EQ(Sent(page), (std::vector<int>{1, 2}));
  EXPECT_EQ(page->GetCurCell(), 2);
}

TEST_F(DiceBoards, TheOwnRecordBeforeTheRequestEndsTheRoll) {
  DiceBoardRender* page = Make(kView16, T::DragonTreasure, {.nCellIndex = 1, .nLeftTimes = 2});
  ToSecondStart();
  sink().ClearSent();
  page->OnClickLotteryBtn();
  // The values equal the first record's, but a new store of the board's own type counts as an
  // answer even before the request is out. The roll ends and the reward is asked for, so 2 is sent
  // without a 1. Compare the case above, where the same redraw without such a store changed
  // nothing.
  Store(kView16, T::DragonTreasure, {.nCellIndex = 1, .nLeftTimes = 2});
  Redraw(page);
  EXPECT_FALSE(page->IsCycling());
  EXPECT_EQ(Sent(page), std::vector<int>{2});
}

TEST_F(DiceBoards, NoAnswerEndsTheRollAfterTheWait) {
  DiceBoardRender* page = Make(kView16, T::DragonTreasure, {.nCellIndex = 1, .nLeftTimes = 2});
  ToSecondStart();
  page->OnClickLotteryBtn();
  Advance(1.05);
  ASSERT_TRUE(page->IsRequestOut());
  // Past the wait's own limit with 0.2 s to spare, read from AnswerWait so that the case follows a
  // changed limit.
  Advance(AnswerWait::TimeoutSeconds() + 0.2);
  EXPECT_FALSE(page->IsRequestOut());
  EXPECT_FALSE(page->IsCycling());
  EXPECT_FALSE(page->GetDieLayer()->isVisible()) << "the page takes touches again";
}

TEST_F(DiceBoards, TheCloseCallAsksOnlyWhileARollIsPending) {
  DiceBoardRender* page = Make(kView15, T::HappyChessboard, {.nCellIndex = 4, .nLeftTimes = 2});
  sink().ClearSent();
  page->OnFlushRoleDice();
  EXPECT_TRUE(Sent(page).empty()) << "nothing pending";
  EXPECT_EQ(FigureAt(page), page->CellSpot(4));
  ToSecondStart();
  page->OnClickLotteryBtn();
  // 0.2 s into a roll that began at the start of a second, the request is not out yet. The close
  // call still asks for the reward, so 2 goes without a 1, and the roll is over.
  Advance(0.2);
  page->OnFlushRoleDice();
  EXPECT_EQ(Sent(page), std::vector<int>{2});
  EXPECT_FALSE(page->IsCycling());
  EXPECT_FALSE(page->GetDieLayer()->isVisible());
}

TEST_F(DiceBoards, TheDragonBoardRefreshesOnlyWithoutAPendingReward) {
  DragonTreasureRender* page =
      static_cast<DragonTreasureRender*>(Make(kView16, T::DragonTreasure, {.nCellIndex = 3, .nLeftTimes = 1, .nRound = 1}));
  ASSERT_EQ(page->GetCells().size(), 28u);
  // The index counts from 0 and the cells from 1: gray(2) is cell 3, where the figure stands, and
  // gray(3) is the cell ahead of it.
  auto gray = [&](size_t k) { return page->GetCells()[k]->GetView()->isGray(); };
  EXPECT_TRUE(gray(2));
  EXPECT_FALSE(gray(3));
  // Index 6 is cell 7, which has item id 0 and shows a box; it is closed while the figure is at 3.
  EXPECT_NE(page->GetCells()[6]->icon()->getTexturePath().find("img_close_box"), std::string::npos);
  // A pending reward: the board stays as it was.
  Store(kView16, T::DragonTreasure, {.nCellIndex = 8, .nDiceNum = 5, .nLeftTimes = 0, .nRound = 2});
  Redraw(page);
  // nDiceNum 5 means a reward is still to be taken. Cell 6 stays in colour and the box stays shut,
  // although the record already has the figure at 8.
  EXPECT_FALSE(gray(5));
  EXPECT_NE(page->GetCells()[6]->icon()->getTexturePath().find("img_close_box"), std::string::npos);
  Store(kView16, T::DragonTreasure, {.nCellIndex = 8, .nDiceNum = 0, .nLeftTimes = 0, .nRound = 2});
  Redraw(page);
  // With nDiceNum back at 0 the board catches up: cell 8 turns gray and the box at 7, now behind
  // the figure, is open.
  EXPECT_TRUE(gray(7));
  EXPECT_NE(page->GetCells()[6]->icon()->getTexturePath().find("img_open_box"), std::string::npos);
}

TEST_F(DiceBoards, BothDirectionTables) {
  // No data and no layout rows: Direction needs only the cell number, so the pages are asked
  // without being built.
  DragonTreasureRender dragon_page(kView16, T::DragonTreasure, 4, {});
  HappyChessboardRender chess_page(kView15, T::HappyChessboard, 4, {});
  using D = DiceBoardRender;
  struct Case {
    const DiceBoardRender* page;
    std::vector<int> cells;
    int facing;
  };
  // Neighbouring cells pin the turns: the dragon board faces right at 6 and turns down at 7, and
  // it faces left at 12 and up at 13. Cells outside the ring have a direction too: 0 faces right
  // on both boards, 40 down on the dragon board and 30 up on the chessboard.
  const Case cases[] = {
      {&dragon_page, {0, 1, 6, 26}, D::kRight}, {&dragon_page, {7, 11, 22, 25, 28, 40}, D::kDown},
      {&dragon_page, {12, 17, 21}, D::kLeft},   {&dragon_page, {13, 16, 27}, D::kUp},
      {&chess_page, {0, 4, 14, 18}, D::kRight}, {&chess_page, {10, 13}, D::kDown},
      {&chess_page, {6, 9}, D::kLeft},          {&chess_page, {5, 19, 20, 30}, D::kUp},
  };
  for (const Case& c : cases)
    for (int cell : c.cells) EXPECT_EQ(c.page->Direction(cell), c.facing) << c.page->GetName() << " cell " << cell;
}

// Both boards' cells stand inside the page, each on its placeholder's centre, and the cells of
// one ring never cover one another by more than their frames.
TEST_F(DiceBoards, TheCellsStandOnTheirPlaceholdersInsideThePage) {
  for (const int type : {T::DragonTreasure, T::HappyChessboard}) {
    SCOPED_TRACE(type);
    DiceBoardRender* page = Make(type == T::DragonTreasure ? kView16 : kView15, type, {.nCellIndex = 1, .nLeftTimes = 1});
    const Size size(920, 440);  // the host window's page panel
    const size_t ring = type == T::DragonTreasure ? 28 : 20;
    ASSERT_EQ(page->GetCells().size(), ring);
    std::vector<Rect> boxes;
    for (size_t k = 0; k < ring; ++k) {
      const Rect box = page->GetCells()[k]->GetView()->getBoundingBox();
      EXPECT_GE(box.minX(), 0) << "cell " << k + 1;
      EXPECT_GE(box.minY(), 0) << "cell " << k + 1;
      EXPECT_LE(box.maxX(), size.width) << "cell " << k + 1;
      EXPECT_LE(box.maxY(), size.height) << "cell " << k + 1;
      const Vec2 spot = page->CellSpot(static_cast<int>(k) + 1);
      EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, spot.x) << "cell " << k + 1;
      EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, spot.y) << "cell " << k + 1;
      boxes.push_back(box);
    }
    for (size_t a = 0; a < ring; ++a)
      for (size_t b = a + 1; b < ring; ++b) {
        // Each pair is checked once. A shared strip may be long if it is at most 2 wide: 2 by 60
        // passes, 3 by 3 does not.
        const Rect both = boxes[a].intersection(boxes[b]);
        EXPECT_TRUE(both.empty() || std::min(both.size.width, both.size.height) <= 2) << "cells " << a + 1 << " and " << b + 1;
      }
  }
}

// The chessboard stands only in host view 15, which no server message opens: its tab is drawn
// by the real host window over the shipped page table with a record handed in.
class ChessboardWindow : public FestivalHost {
 protected:
  const std::string kView15 = ViewName::CommonNewActivityView15;
  ChessboardWindow() {
    // Both this flag and the page table are read when the controller is made, so they are set
    // before MakeCtrl. The table is a copy, so the shared shipped one stays untouched.
    real_host_window = true;
    RegisterFestivalActCfgTable(registry());
    pages = std::make_shared<FestivalActCfg>(*GetFestivalActCfg());
    MakeCtrl();
    SetServerClock(1700000000);
    for (int k = 1; k <= 20; ++k) chess.awardItems.push_back({{Award(k % 5 == 0 ? 0 : 40 + k, k % 3 + 1)}});
    chess.consumeOnce = 20;
  }
  HappyChessConfig chess;
};

TEST_F(ChessboardWindow, TheChessboardTabDrawsItsHandedInRecord) {
  auto owned = std::make_unique<SoftwareRenderer>();
  // The director takes ownership of the renderer, so a plain pointer is kept for saving the
  // picture at the end.
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  data().SetCommonNewActivityTypeData(kView15, T::HappyChessboard,
                                      KindValuePtr::Make(FestivalDiceRecord{.nCellIndex = 7, .nLeftTimes = 3}),
                                      KindValuePtr::Make(chess));
  data().SetIsOpen(kView15, 1);
  CommonNewActivityView& window = *ctrl().GetView();
  ASSERT_TRUE(ViewManager::Instance->Open(kView15, 4));
  // Opening and loading take some frames. The loop stops as soon as the window has its tab bar and
  // gives up after 30 frames, and the assertions below then report it.
  for (int i = 0; i < 30 && !(window.IsOpen() && window.IsLoaded() && window.GetTabbar()); ++i) Step(kFrameSeconds);
  RunFrames(3);
  auto* page = dynamic_cast<HappyChessboardRender*>(window.GetActivityRender(kView15, 4));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->GetView()->isVisibleInTree());
  ASSERT_EQ(page->GetCells().size(), 20u);
  // Every cell and the figure on the screen.
  const float w = HandleRenderUnit->GetWidth(), h = HandleRenderUnit->GetHeight();
  // A box is given in its parent's coordinates, so both corners go through the parent to world
  // space before they are held against the screen.
  auto on_screen = [&](const Node* n) {
    const Rect box = n->getBoundingBox();
    const Vec2 lo = n->getParent()->convertToWorldSpace(box.origin);
    const Vec2 hi = n->getParent()->convertToWorldSpace(Vec2(box.maxX(), box.maxY()));
    return lo.x >= 0 && lo.y >= 0 && hi.x <= w && hi.y <= h;
  };
  for (size_t k = 0; k < page->GetCells().size(); ++k) EXPECT_TRUE(on_screen(page->GetCells()[k]->GetView())) << "cell " << k + 1;
  const Vec2 figure = page->GetFigure()->GetView()->getPosition();
  EXPECT_EQ(Vec2(figure.x, figure.y - page->PosY()), page->CellSpot(7));
  Step(kFrameSeconds);
  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  auto file = std::filesystem::path(pictures.path()) / "festival_chessboard.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "festival_chessboard.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
}

// ------------------------------------------------------------------------------ hunt pages

class HuntPages : public FestivalHost {
 protected:
  const std::string kView19 = ViewName::CommonNewActivityView19;
  const std::string kView20 = ViewName::CommonNewActivityView20;

  HuntPages() {
    MakeCtrl();
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    // Eight slots put 45 degrees between neighbours on the turntable, which the angles below rest
    // on.
    limit.AwardTableLib = {Award(1), Award(2), Award(3), Award(4), Award(5), Award(6), Award(7), Award(8)};
    limit.turnTableLoop = 2;
    limit.consumes = {Award(0, 88)};
    qixi.drawAwards = {{10, {Award(23)}}, {30, {Award(33)}}, {60, {Award(301)}}};
    // Two cost rows for three draw buttons, so the third price keeps the layout's text.
    qixi.drawCost = std::vector<QixiCostRow>{{20, 1}, {180, 10}};
    for (int k = 0; k < 12; ++k) qixi.clientShowLib.push_back(Award(30 + k));
    // Recording windows stand under the names that the page buttons lead to, so opening a window
    // is seen without the real one.
    explore_window_ = std::make_unique<RecordingWindow>(ViewName::Explore);
    store_window_ = std::make_unique<RecordingWindow>(ViewName::TreasureStoreView);
    treasure_ = std::make_unique<HeavenTreasureCtrl>();
  }
  ~HuntPages() override {
    for (auto& p : pages_) p->DeleteMe();
  }
  Node& stage() { return *stage_->GetUiRoot(); }

  template <class Page>
  Page* Make(const std::string& view, int type, int tab, int record, KindValuePtr actData, KindValuePtr config) {
    data().SetCommonNewActivityTypeData(view, type, std::move(actData), std::move(config));
    // record picks the row of festival_hunt_ui_cfg to build: 1 the limited hunt, 2 the Qixi hunt,
    // 3 the milestones and 4 the showcase.
    auto page = std::make_unique<Page>(view, type, tab, std::vector<FestivalLayoutRow>{{"festival_hunt_ui_cfg", record, {tab}}});
    // The record comes back from the store and not from the arguments, so the page gets what the
    // store's builder made of them.
    page->SetData(data().GetCommonNewActivityTypeData(view, type));
    EXPECT_TRUE(page->IsUiCreated());
    stage().addChild(page->TakeView());
    Page* p = page.get();
    pages_.push_back(std::move(page));
    return p;
  }
  LimitXunbaoRender* MakeLimit(std::vector<int32_t> flags = {}) {
    return Make<LimitXunbaoRender>(kView19, T::LimitXunbao, 3, 1, KindValuePtr::Make(FestivalLimitXunbaoRecord{flags, 0, 0, {}}),
                                   KindValuePtr::Make(limit));
  }
  QixiXunbaoRender* MakeQixi(FestivalQixiXunbaoRecord r) {
    return Make<QixiXunbaoRender>(kView20, T::QiXiXunbao, 4, 2, KindValuePtr::Make(r), KindValuePtr::Make(qixi));
  }
  // (p1, p2) of the requests of this class.
  std::vector<std::pair<int, int>> Sent(uint16_t type) {
    std::vector<std::pair<int, int>> out;
    for (const auto& f : sink().sent()) {
      if (f.type != type) continue;
      std::string reason;
      const std::optional<nlohmann::json> j = protocol::Messages().ByType(type)->from_body(f.body, reason);
      if (j) out.emplace_back((*j)["n_parm_1"].get<int>(), (*j)["n_parm_2"].get<int>());
    }
    return out;
  }
  using Requests = std::vector<std::pair<int, int>>;

  LimitXunbaoConfig limit;
  QixiXunbaoConfig qixi;
  std::unique_ptr<RecordingWindow> explore_window_, store_window_;
  std::unique_ptr<HeavenTreasureCtrl> treasure_;
  std::vector<std::unique_ptr<CommonActivityRender>> pages_;
};

TEST_F(HuntPages, TheLimitedHuntTurnsFromWhereThePointerRestsAndCollects) {
  LimitXunbaoRender* page = MakeLimit({0, 2});
  ASSERT_NE(page->GetPointer(), nullptr);
  ASSERT_EQ(page->GetSlots().size(), 8u);
  EXPECT_TRUE(page->GetSlots()[1]->GetCell()->GetView()->isGray());
  EXPECT_TRUE(page->GetSlots()[1]->GetMark()->isVisible());
  EXPECT_FALSE(page->GetSlots()[0]->GetMark()->isVisible());
  EXPECT_EQ(page->GetCostNumber()->GetText(), "88");
  sink().ClearSent();
  // A result for a page that did not ask: nothing turns, nothing is collected.
  page->PlayTurnTable(3);
  EXPECT_FALSE(page->IsTurning());
  page->OnClickDraw();
  page->OnClickDraw();
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq), (Requests{{1, 0}, {1, 0}})) << "a press while asked draws again";
  page->GetPointer()->setRotation(100);
  page->PlayTurnTable(3);
  EXPECT_TRUE(page->IsTurning());
  page->OnClickDraw();
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq).size(), 2u) << "a press while turning sends nothing";
  Advance(5.1);
  // Slot 3 lies at (3 - 1) * 45 = 90 degrees. From 100 the pointer goes 350 on to reach it and
  // five full turns besides, 2150 in all, so it ends at 2250, which is six turns and 90.
  EXPECT_NEAR(page->GetPointer()->getRotation(), 100 + 2150, 1e-3);
  EXPECT_NEAR(std::fmod(page->GetPointer()->getRotation(), 360.0), 90, 1e-3);
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq).back(), std::make_pair(2, 0));
  EXPECT_FALSE(page->IsTurning());
}

TEST_F(HuntPages, TheLimitedHuntSkipsAndStopsOnClosing) {
  LimitXunbaoRender* page = MakeLimit();
  sink().ClearSent();
  // With skip on the result is collected at once, the pointer stays.
  page->OnClickSkip();
  EXPECT_TRUE(page->GetWidgets().at("img_skip")->isVisible());
  page->OnClickDraw();
  page->PlayTurnTable(5);
  EXPECT_FALSE(page->IsTurning());
  EXPECT_EQ(page->GetPointer()->getRotation(), 0);
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq), (Requests{{1, 0}, {2, 0}}));
  // Closing the window while the pointer turns: back to 0 and collected.
  page->OnClickSkip();
  // The second press on skip has switched it off again, so this draw turns the pointer.
  page->OnClickDraw();
  page->PlayTurnTable(4);
  Advance(1);
  ASSERT_TRUE(page->IsTurning());
  page->DirectStopTurn();
  EXPECT_EQ(page->GetPointer()->getRotation(), 0);
  EXPECT_FALSE(page->IsTurning());
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq).back(), std::make_pair(2, 0));
  // The count is kept and the clock runs past the time the turn would have ended, to catch a timer
  // that still fires.
  const size_t sent = Sent(msg_type::CSSingleDayActReq).size();
  Advance(5);
  EXPECT_EQ(Sent(msg_type::CSSingleDayActReq).size(), sent) << "the stopped turn collects nothing more";
  // A fresh page starts with skip off.
  EXPECT_FALSE(MakeLimit()->IsSkip());
}

TEST_F(HuntPages, QixiDrawsAskForTheWarehouseAndKeepTheFlyPath) {
  QixiXunbaoRender* page = MakeQixi({.nActorCount = 20, .tAwardsTag = {2, 1, 1}});
  ASSERT_EQ(page->GetGifts().size(), 3u);
  EXPECT_EQ(page->GetShowCells().size(), 12u);
  EXPECT_EQ(page->GetWidgets().at("lbl_cost_1")->getName(), "lbl_cost_1");
  EXPECT_EQ(dynamic_cast<Label*>(page->GetWidgets().at("lbl_cost_2").get())->getString(), "180");
  EXPECT_EQ(dynamic_cast<Label*>(page->GetWidgets().at("lbl_cost_3").get())->getString(), "0") << "no third cost row: as laid out";
  struct Case {
    int k;
    float start_x;
  };
  // 568 and 320 are half of the 1136 by 640 handed in, and the three starts lie 148 apart, one for
  // each draw button; the end is the same for all.
  for (const Case& c : {Case{1, 568 - 52}, Case{2, 568 + 96}, Case{3, 568 + 244}}) {
    const auto [start, end] = page->FlyPath(c.k, 1136, 640);
    EXPECT_FLOAT_EQ(start.x, c.start_x) << c.k;
    EXPECT_FLOAT_EQ(start.y, 320 - 230);
    EXPECT_FLOAT_EQ(end.x, 568 + 330 + 70);
    EXPECT_FLOAT_EQ(end.y, 320 - 26 - 120);
  }
  sink().ClearSent();
  // One press sends the draw with its button number and also asks for the warehouse, whose content
  // the reward dot depends on.
  page->OnClickDraw(2);
  EXPECT_EQ(Sent(msg_type::CSQixiActReq), (Requests{{2, 2}}));
  EXPECT_EQ(sink().SentCount(msg_type::CSReturnWarehouseDataReq), 1u);
  EXPECT_EQ(HeavenTreasureCtrl::Instance->data->GetCurIndex(), 2);
  const auto [start, end] = HeavenTreasureCtrl::Instance->data->GetXunbaoEffectPos();
  // The stored path is worked out for the real stage size, so the expected one is asked for with
  // that size and not 1136 by 640.
  EXPECT_EQ(start, page->FlyPath(2, HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight()).first);
}

// The hunt showcase shows the shipped showcase of the hunt's current library (six prizes in the
// first, four in the second, none past the last): a long row widened to the left of its
// placeholder, a short one moved to its right; a host view stored without config shows the
// same; the button opens the hunt window and leaves the host window open.
TEST_F(HuntPages, TheShowcaseFollowsTheLibraryAndItsLength) {
  const std::string kView5 = ViewName::CommonNewActivityView5;
  const Rect ph(220, 180, 520, 100);  // the layout's ph_treasure_list
  struct Case {
    int lib;
    size_t items;
    float x;
  };
  using F = FineTreasureRender;
  for (const Case& c : {Case{1, 6, ph.origin.x - F::kWiden}, Case{2, 4, ph.origin.x + F::kFewShift},
                        Case{9, 0, ph.origin.x + F::kFewShift}}) {
    SCOPED_TRACE(c.lib);
    // The library is chosen before the store and the pages are made, so both pages are built on
    // it.
    explore_->data->SetLibIndex(c.lib);
    auto* one = Make<F>(kView1, T::FindTreasure, 5, 4, KindValuePtr{}, KindValuePtr{});
    auto* five = Make<F>(kView5, T::FindTreasure, 6, 4, KindValuePtr{}, KindValuePtr{});
    ASSERT_NE(one->GetRecord(), nullptr);
    ASSERT_NE(five->GetRecord(), nullptr);
    EXPECT_EQ(one->GetRecord()->tListTreasure.size(), c.items);
    auto ids = [](const FineTreasureRender* p) {
      std::vector<int> out;
      for (const AwardEntry& a : p->GetRecord()->tListTreasure) out.push_back(a.id);
      return out;
    };
    EXPECT_EQ(ids(one), ids(five));
    ASSERT_NE(one->GetList(), nullptr);
    EXPECT_EQ(one->GetList()->GetCount(), static_cast<int>(c.items));
    const Node* list = one->GetList()->GetView();
    EXPECT_FLOAT_EQ(list->getPosition().x, c.x);
    EXPECT_FLOAT_EQ(list->getPosition().y, ph.origin.y);
    EXPECT_FLOAT_EQ(list->getContentSize().width, ph.size.width + F::kWiden);
  }
  // The host window is opened first, so that a close would be counted.
  host_window_->SetOpen(true);
  dynamic_cast<F*>(pages_.front().get())->OnClickTreasure();
  EXPECT_TRUE(explore_window_->IsOpen());
  EXPECT_EQ(host_window_->closes, 0) << "the host window stays open";
}

// The gifts on the bar, their texts included, stay clear of the twelve showcase cells.
TEST_F(HuntPages, QixiGiftsStandClearOfTheShowcaseCells) {
  QixiXunbaoRender* page = MakeQixi({.nActorCount = 20, .tAwardsTag = {1, 1, 1}});
  ASSERT_EQ(page->GetGifts().size(), 3u);
  for (const auto& gift : page->GetGifts()) {
    const Rect g = gift->GetView()->getBoundingBox();
    for (size_t k = 0; k < page->GetShowCells().size(); ++k)
      EXPECT_FALSE(g.intersects(page->GetShowCells()[k]->GetView()->getBoundingBox()))
          << "gift " << gift->GetIndex() << " over cell " << k + 1;
  }
}

TEST_F(HuntPages, QixiGiftsClaimOnlyWhenReachedAndTheStoreLeadsToTheWarehouse) {
  QixiXunbaoRender* page = MakeQixi({.nActorCount = 20, .tAwardsTag = {2, 1, 1}});
  // This pointer is used again after the second SetData, so the page has to update its gifts in
  // place and not make new ones.
  GiftItemRender* second = page->GetGifts()[1].get();
  // The effect may not exist before it is first needed, so null counts as not shown here; once the
  // gift is reached it has to exist.
  EXPECT_FALSE(second->GetEffect() && second->GetEffect()->isVisible()) << "not reached: no effect";
  EXPECT_FALSE(second->GetReceived()->isVisible());
  EXPECT_TRUE(page->GetGifts()[0]->GetReceived()->isVisible());
  sink().ClearSent();
  // OnClickGift counts from 1, so 2 is the gift at index 1. It needs 30 draws and the record has
  // 20.
  page->OnClickGift(2);
  EXPECT_TRUE(Sent(msg_type::CSQixiActReq).empty()) << "the item tip opens instead";
  // Reached: the effect plays and a press claims it.
  data().SetCommonNewActivityTypeData(kView20, T::QiXiXunbao,
                                      KindValuePtr::Make(FestivalQixiXunbaoRecord{.nActorCount = 30, .tAwardsTag = {2, 1, 1}}),
                                      KindValuePtr::Make(qixi));
  page->SetData(data().GetCommonNewActivityTypeData(kView20, T::QiXiXunbao));
  ASSERT_NE(second->GetEffect(), nullptr);
  EXPECT_TRUE(second->GetEffect()->isVisible());
  page->OnClickGift(2);
  // Claims and draws share this message: 1 with the gift's place claims, and 2 with the button's
  // number draws.
  EXPECT_EQ(Sent(msg_type::CSQixiActReq), (Requests{{1, 2}}));
  // The store button: the hunt window's warehouse, never the store window.
  page->OnClickStore();
  EXPECT_TRUE(explore_window_->IsOpen());
  ASSERT_FALSE(explore_window_->opened_tabs.empty());
  EXPECT_EQ(explore_window_->opened_tabs.back(), 1) << "the hunt window's first tab, explore_main";
  ASSERT_FALSE(explore_window_->flushes.empty());
  EXPECT_EQ(explore_window_->flushes.back().key, "flush_store");
  EXPECT_FALSE(store_window_->IsOpen());
}

TEST_F(HuntPages, MilestoneCellsByStateAndTheGoToButtonByView) {
  XunbaoMilestoneConfig rows = {{10, {Award(23)}}, {50, {Award(33)}}, {100, {Award(301)}}};
  auto* rune_window = new RecordingWindow(ViewName::ExploreRune);
  std::unique_ptr<RecordingWindow> rune(rune_window);
  struct Case {
    int view;
    const char* title;
    RecordingWindow* leads_to;
  };
  const Case cases[] = {{7, "activity_title_12", explore_window_.get()}, {27, "activity_title_13", rune_window}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string view(FestivalViewName(c.view));
    // 60 hunts with the first flag set give all three states: row 1 claimed, row 2 claimable and
    // row 3, at 100, not reached.
    auto* page = Make<AllXunbaoRender>(view, T::AllXunbao, 6, 3,
                                       KindValuePtr::Make(FestivalAllXunbaoRecord{60, {1, 0, 0}}), KindValuePtr::Make(rows));
    ASSERT_EQ(page->GetCells().size(), 3u);
    EXPECT_TRUE(page->GetCells()[0]->GetView()->isGray()) << "claimed";
    EXPECT_TRUE(page->GetWidgets().at("img_get_1")->isVisible());
    EXPECT_FALSE(page->GetCells()[1]->GetView()->isGray());
    EXPECT_FALSE(page->GetWidgets().at("img_get_2")->isVisible());
    EXPECT_NE(dynamic_cast<ImageView*>(page->GetWidgets().at("img_top_bg").get())->getTexturePath().find(c.title), std::string::npos);
    sink().ClearSent();
    // The rows that may not be claimed are pressed first; had they sent anything, it would stand
    // before the one pair expected.
    page->OnClickRow(1);
    page->OnClickRow(3);
    page->OnClickRow(2);
    const uint16_t request = c.view == 7 ? msg_type::CSReqLuckyKoi : msg_type::CSXianbaoReq;
    EXPECT_EQ(Sent(request), (Requests{{2, 0}})) << "only the claimable row";
    page->OnClickGoto();
    EXPECT_TRUE(c.leads_to->IsOpen());
  }
}

}  // namespace
