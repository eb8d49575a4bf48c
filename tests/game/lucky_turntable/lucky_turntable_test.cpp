// The lucky turntable on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, role, a few items) with the reminder manager, a gate that answers
// through the function-opening checks, a recording HUD and recharge window, the server's clock
// and opening day, a small wheel table of our own and the real controller, model and windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/text/text_tables.h"
#include "game/common/draw_road.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_view.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "protocol/lucky_turntable_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr double kDay = 86400;
// 2026-12-01 00:00 in the server's zone (UTC+8), a server opened that day.
constexpr double kOpen = 1796054400;

LuckyTurntableCell Cell(int item_id) {
  LuckyTurntableCell c;
  AwardEntry a;
  a.id = item_id;
  a.count = 1;
  c.awards.push_back(a);
  return c;
}

// Term 1 and 2 with eight cells, term 3 without any; eight draws a wheel; terms end on days 7, 14
// and 21.
LuckyTurntableActTable Wheel() {
  LuckyTurntableActTable t;
  t.turntableCfg.push_back({Cell(501), Cell(502), Cell(503), Cell(900), Cell(2901), Cell(501), Cell(502), Cell(503)});
  t.turntableCfg.push_back({Cell(900), Cell(900), Cell(900), Cell(900), Cell(900), Cell(900), Cell(900), Cell(2901)});
  t.turntableCfg.emplace_back();
  t.consumeScore = {50, 80, 120, 160, 200, 260, 320, 400};
  t.actTimeCfg = {{1, 7}, {8, 14}, {15, 21}};
  return t;
}

struct State {
  int open = 1;
  int rand_idx = 0;
  int64_t score = 500;
  int64_t flag = 0;
  std::optional<double> charge;
  std::optional<int> term = 1;
};

SCLuckyTurntableInfo StateMsg(const State& s) {
  SCLuckyTurntableInfo m;
  m.openFlag = s.open;
  m.msgType = 1;
  m.randIdx = s.rand_idx;
  m.resetCount = 0;
  m.score = s.score;
  m.awardFlag = s.flag;
  m.charge = s.charge;
  m.nTerm = s.term;
  return m;
}

// The words a markup text shows.
std::string Plain(const std::string& markup) {
  std::string out;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out += r.text;
  return out;
}

std::string TextOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

class LuckyTurntable : public ItemWindowHost {
 protected:
  LuckyTurntable() {
    remind_ = std::make_unique<RemindManager>();
    other_ = std::make_unique<OtherData>();
    ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int> tab, bool) {
      if (auto answer = fun_open_checks::Ask(name, tab)) return *answer;
      return CanShowResult{true, ""};
    });
    LuckyTurntableActConfig = std::make_shared<const LuckyTurntableActTable>(Wheel());
    SetDay(3);
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    vip_ = std::make_unique<RecordingWindow>(ViewName::Vip);
    ctrl_ = std::make_unique<LuckyTurntableCtrl>();
  }
  ~LuckyTurntable() override {
    ctrl_.reset();
    vip_.reset();
    hud_.reset();
    other_.reset();
    remind_.reset();
    LuckyTurntableActConfig.reset();
  }

  // The server's clock at noon of open-server day `day`.
  void SetDay(int day) {
    other_->SetOpenServerTime(kOpen);
    TimeService::Instance->SyncServerTime(kOpen + (day - 1) * kDay + 12 * 3600);
  }

  LuckyTurntableData& data() { return *ctrl_->data; }
  LuckyTurntableView& view() { return *ctrl_->GetView(); }
  LuckyTurntableRecordView& records() { return *ctrl_->GetRecordView(); }
  void Push(const SCLuckyTurntableInfo& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  void Push(const State& s) { Push(StateMsg(s)); }
  int Count() { return RemindManager::Instance->GetRemind(RemindName::LuckyTurntable); }
  int IconPosFlushes() {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
    hud_->flushes.clear();
    return n;
  }
  // The request kinds sent since the last call.
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const CSLuckyTurntableReq& r : sink().Sent<CSLuckyTurntableReq>()) out.push_back(r.reqType);
    sink().ClearSent();
    return out;
  }
  void OpenWheel() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::LuckyTurntableView));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }));
    RunFrames(2);
  }
  // Closes the window and lets its release run.
  void CloseAndRelease() {
    view().Close();
    Advance(XuiBaseView::kReleaseDelay + 1);
    ASSERT_FALSE(view().IsLoaded());
  }
  std::string Rich(const char* name) { return TextOf(view().GetWidget(name)); }
  std::string Lang(const char* key) { return Language::Instance->Text("LuckyTurntable", key); }
  template <class... A>
  std::string LangF(const char* key, const A&... a) {
    return Language::Instance->Format("LuckyTurntable", key, a...);
  }

  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<RecordingWindow> vip_;
  std::unique_ptr<LuckyTurntableCtrl> ctrl_;
};

TEST_F(LuckyTurntable, TheArrowTurnsSixTurnsAndMoreOntoTheMiddleOfTheDrawnCell) {
  struct Case {
    float from;
    int cell;
    double degrees;
  };
  const Case cases[] = {{22.5f, 1, 2160}, {22.5f, 8, 2475}, {112.5f, 3, 2160}, {-20, 1, 1842.5}, {382.5f, 2, 2205}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    SCOPED_TRACE(c.cell);
    EXPECT_DOUBLE_EQ(draw_road::TurnDegreesExact(c.from, c.cell, LuckyTurntableView::kCellStep, LuckyTurntableView::kRestAngle),
                     c.degrees);
  }

  Push(State{});
  OpenWheel();
  EXPECT_FLOAT_EQ(view().GetArrow()->getRotation(), 22.5f);
  Push(State{.rand_idx = 8});
  ASSERT_TRUE(view().GetLastTurn().has_value());
  EXPECT_DOUBLE_EQ(*view().GetLastTurn(), 2475);
  Advance(draw_road::kTurnSeconds + 0.1);
  EXPECT_NEAR(std::fmod(view().GetArrow()->getRotation(), 360.0f), 337.5f, 1e-3);
}

TEST_F(LuckyTurntable, ADrawGoesOutOnceTurnsFiveSecondsThenClaimsAndAsksForTheRecords) {
  Push(State{});
  OpenWheel();
  EXPECT_EQ(Sent(), std::vector<int>{LuckyTurntableData::ServerRecord});
  EXPECT_TRUE(view().GetWidget("img_select")->isVisible());

  // A double tap and taps before the state: one draw.
  TapNode(view().GetArrow());
  TapNode(view().GetArrow());
  RunFrames(2);
  TapNode(view().GetArrow());
  RunFrames(2);
  EXPECT_EQ(Sent(), std::vector<int>{LuckyTurntableData::Draw});

  Push(State{.rand_idx = 3});
  EXPECT_TRUE(view().IsTurning());
  EXPECT_FALSE(view().GetWidget("img_select")->isVisible());
  // Taps while it turns send nothing; a state meanwhile does not restart the turn.
  TapNode(view().GetArrow());
  Push(State{.rand_idx = 3, .score = 400});
  const double turn = *view().GetLastTurn();
  Advance(draw_road::kTurnSeconds - 0.5);
  EXPECT_EQ(*view().GetLastTurn(), turn);
  EXPECT_TRUE(Sent().empty());

  Advance(0.6);
  EXPECT_FALSE(view().IsTurning());
  EXPECT_EQ(Sent(), (std::vector<int>{LuckyTurntableData::GetReward, LuckyTurntableData::ServerRecord}));
  EXPECT_TRUE(view().GetWidget("img_select")->isVisible());

  // The claim's answer greys the cell and moves the price to the next draw.
  Push(State{.rand_idx = 0, .score = 500, .flag = 0b100});
  EXPECT_TRUE(view().GetCell(3)->GetView()->isGray());
  EXPECT_TRUE(view().GetTakenMark(3)->isVisible());
  EXPECT_FALSE(view().GetCell(2)->GetView()->isGray());
  EXPECT_EQ(Rich("rich_price"), Plain(LangF("Cost", int64_t{80})));
  EXPECT_EQ(Rich("rich_remianTime"), Plain(LangF("RemainTime", 7)));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LuckyTurntable, AClaimInFlightIsNotSentAgainByAWindowThatLoadsBeforeItsAnswer) {
  Push(State{});
  OpenWheel();
  Push(State{.rand_idx = 5});
  Advance(draw_road::kTurnSeconds + 0.1);
  EXPECT_EQ(Sent(), (std::vector<int>{LuckyTurntableData::ServerRecord, LuckyTurntableData::GetReward,
                                      LuckyTurntableData::ServerRecord}));

  CloseAndRelease();
  OpenWheel();
  // The arrow waits on cell 5 without turning; only the opening's record request goes out.
  EXPECT_FALSE(view().IsTurning());
  EXPECT_FALSE(view().GetLastTurn().has_value());
  EXPECT_FLOAT_EQ(view().GetArrow()->getRotation(), 22.5f + 4 * 45);
  EXPECT_EQ(Sent(), std::vector<int>{LuckyTurntableData::ServerRecord});

  // The next state decides: a cell still pending turns and is claimed.
  Push(State{.rand_idx = 5});
  EXPECT_TRUE(view().IsTurning());
  Advance(draw_road::kTurnSeconds + 0.1);
  EXPECT_EQ(Sent(), (std::vector<int>{LuckyTurntableData::GetReward, LuckyTurntableData::ServerRecord}));

  // Released in the middle of a turn, before any claim: the next load turns and claims.
  CloseAndRelease();
  Push(State{.rand_idx = 2});
  OpenWheel();
  EXPECT_TRUE(view().IsTurning());
  Advance(draw_road::kTurnSeconds + 0.1);
  const std::vector<int> sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), LuckyTurntableData::GetReward), 1);
}

TEST_F(LuckyTurntable, TheRedDotAndThePriceFollowTheTakenCellsAndTheScore) {
  struct Case {
    const char* what;
    State state;
    int count;
    std::string price;  // the markup rich_price shows
  };
  const Case cases[] = {
      {"nothing taken: free", State{.score = 0, .flag = 0}, 1, Lang("Free")},
      {"closed", State{.open = 0, .flag = 0}, 0, Lang("Free")},
      {"two taken, 120 affordable", State{.score = 120, .flag = 0b11}, 1, LangF("Cost", int64_t{120})},
      {"two taken, 119 short", State{.score = 119, .flag = 0b11}, 0, LangF("Cost", int64_t{120})},
      // Bits past the eight cells mean nothing.
      {"a bit beyond the wheel", State{.score = 50, .flag = int64_t{1} << 20}, 1, LangF("Cost", int64_t{50})},
      // Every draw used: no dot and no price, where the price list past its end would read 0.
      {"every draw used", State{.score = 0, .flag = 0xff}, 0, ""},
  };
  Push(State{});
  OpenWheel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(c.state);
    EXPECT_EQ(Count(), c.count);
    EXPECT_EQ(Rich("rich_price"), Plain(c.price));
  }
  EXPECT_EQ(data().GetDrawPrice(0), 50);
  EXPECT_EQ(data().GetDrawPrice(7), 400);
  EXPECT_EQ(data().GetDrawPrice(8), 0);
  EXPECT_EQ(data().GetMaxTime(), 8);
}

TEST_F(LuckyTurntable, OnlyAStateThatChangesTheOpenFlagReLaysTheHudAndRecordsNeverCloseIt) {
  EXPECT_FALSE(data().GetActOpenState());
  // The first form, openFlag alone, is a state.
  SCLuckyTurntableInfo bare;
  bare.openFlag = 1;
  Push(bare);
  EXPECT_TRUE(data().GetActOpenState());
  EXPECT_EQ(IconPosFlushes(), 1);
  Push(State{.score = 900});
  EXPECT_EQ(IconPosFlushes(), 0);
  EXPECT_EQ(data().GetScore(), 900);

  // Record messages carry no state: the activity stays open whatever openFlag they carry.
  SCLuckyTurntableInfo records;
  records.msgType = 2;
  records.serverRecord = {{703, "甲"}};
  Push(records);
  records.msgType = 7;
  Push(records);
  EXPECT_TRUE(data().GetActOpenState());
  EXPECT_EQ(data().GetServerRecord().size(), 1u);
  EXPECT_EQ(IconPosFlushes(), 0);

  Push(State{.open = 0});
  EXPECT_FALSE(data().GetActOpenState());
  EXPECT_EQ(IconPosFlushes(), 1);
  EXPECT_EQ(Count(), 0);
}

TEST_F(LuckyTurntable, TheTermPicksTheCellsAndTheEndDay) {
  EXPECT_EQ(data().GetTermRow(3), 1);  // before any state
  Push(State{.term = 2});
  EXPECT_EQ(data().GetTermRow(3), 2);
  OpenWheel();
  EXPECT_EQ(view().GetCell(8)->GetCellItem().item_id, 2901);
  EXPECT_EQ(view().GetCell(1)->GetCellItem().item_id, 900);
  // A term beyond the rows reads the last one, here a wheel without cells.
  Push(State{.term = 9});
  EXPECT_EQ(data().GetTermRow(3), 3);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(view().GetCell(i)->GetCellItem().item_id, 0) << i;
  Push(State{.term = std::nullopt});
  EXPECT_EQ(data().GetTermRow(3), 1);
  EXPECT_EQ(view().GetCell(1)->GetCellItem().item_id, 501);
}

TEST_F(LuckyTurntable, TheCountDownRunsToTheEndOfTheTermsLastDayAndStopsThere) {
  SetDay(7);
  Push(State{});
  const int64_t day_end = static_cast<int64_t>(kOpen + 7 * kDay);
  ASSERT_TRUE(data().GetEndTime().has_value());
  EXPECT_EQ(*data().GetEndTime(), day_end);
  OpenWheel();
  EXPECT_TRUE(view().GetWidget("rich_countDown")->isVisible());
  // Noon and a few frames: 11 h 59 min and some seconds left.
  EXPECT_EQ(Rich("rich_countDown"), Plain(LangF("ActCountDown", TimeUtil::FormatSecond2Str(12 * 3600 - 1))));
  EXPECT_TRUE(view().IsCountDownRunning());

  // Past the end: the label goes and the tick stops.
  Advance(12 * 3600 + 60, 60.0);
  EXPECT_FALSE(view().GetWidget("rich_countDown")->isVisible());
  EXPECT_FALSE(view().IsCountDownRunning());

  // A window loaded after the term's last day has no end: the label stays as the layout has it.
  CloseAndRelease();
  SetDay(8);
  EXPECT_FALSE(data().GetEndTime().has_value());
  OpenWheel();
  EXPECT_FALSE(view().IsCountDownRunning());
  EXPECT_EQ(Rich("rich_countDown"), "");
}

TEST_F(LuckyTurntable, ACellOffTheWheelTurnsToNothingAndClaimsNothing) {
  Push(State{});
  OpenWheel();
  Sent();
  Push(State{.rand_idx = 9});
  EXPECT_FALSE(view().IsTurning());
  EXPECT_TRUE(LogHas("drawn cell 9 is not on the wheel"));
  Advance(draw_road::kTurnSeconds + 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LuckyTurntable, ThePersonalRecordsOpenTheRecordWindowAndANewListShowsAtTheNextOpening) {
  SCLuckyTurntableInfo m;
  m.openFlag = 1;
  m.msgType = 3;
  m.personalRecord = {{501, ""}, {502, ""}, {77777, ""}};
  Push(m);
  ASSERT_TRUE(RunUntil([&] { return records().IsOpen() && records().GetList() && records().GetList()->GetCount() == 3; }));
  RunFrames(2);
  BaseRender* third = records().GetList()->GetItemAt(3);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(TextOf(third->node_t_list.at("rich_content").get()).find("error"), std::string::npos);
  BaseRender* first = records().GetList()->GetItemAt(1);
  EXPECT_NE(TextOf(first->node_t_list.at("rich_content").get()).find("战士石"), std::string::npos);

  // While it is open, a new list replaces the parameter only.
  m.personalRecord = {{503, ""}};
  Push(m);
  EXPECT_EQ(records().GetList()->GetCount(), 3);
  const auto* param = records().view_param.AsObject<std::vector<MsgLuckyTurntableRecord>>();
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->size(), 1u);
  records().Close();
  RunFrames(2);
  records().Open();
  RunFrames(2);
  EXPECT_EQ(records().GetList()->GetCount(), 1);
}

TEST_F(LuckyTurntable, TheRechargeButtonOpensTheRechargeTab) {
  Push(State{.charge = 328});
  OpenWheel();
  EXPECT_NE(Rich("rich_charge").find("328"), std::string::npos) << Rich("rich_charge");
  TapNode(view().GetWidget("btn_recharge"));
  RunFrames(2);
  ASSERT_FALSE(vip_->opened_tabs.empty());
  EXPECT_EQ(vip_->opened_tabs.back(), TabIndex::vip_Charge);
}

}  // namespace
