// The wheel draw pages on their shipped layouts: the records and red dots of the five kinds; the
// draw road of the three wheels (tap, won slot, the turn, the collect, the popup), the turn from
// where the pointer rests, too few draws, only the armed page turning, the popup's draws, the
// stop on closing, the faults (a crafted name in every log row, a collect naming no reward, no
// collect answer, no pointer) and the lantern draw (no lanterns, the joy value's fraction).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "festival_host.h"
#include "game/common/festival_rich_line.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/marble_record.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "protocol/msg_registry.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include <nlohmann/json.hpp>

namespace {

using Data = CommonNewActivityData;

WheelSlotEntry Slot(int lib, int pos, int index, int id, std::optional<int> job = {}) {
  WheelSlotEntry e;
  e.LibID = lib;
  e.pos = pos;
  e.index = index;
  e.id = id;
  e.count = 1;
  e.prob = 10;
  e.job = job;
  return e;
}

// Eight slots in the shown library (slot 8 for profession 2 only, slot 7 for every role), the
// same indexes in the personal one under other items.
WheelDrawConfig SmallWheel() {
  WheelDrawConfig c;
  c.onceValue = 100;
  c.clientShowAward = {AwardEntry{.type = 0, .id = 23, .count = 1}, AwardEntry{.type = 0, .id = 24, .count = 2}};
  std::vector<WheelSlotEntry> server, personal;
  for (int k = 1; k <= 7; ++k) server.push_back(Slot(1, k, k, 100 + k, k == 7 ? std::optional<int>(0) : std::nullopt));
  server.push_back(Slot(1, 8, 8, 108, 2));
  for (int k = 1; k <= 8; ++k) personal.push_back(Slot(2, k, k, 200 + k));
  c.server.lib = {server};
  c.personal.lib = {personal};
  c.JoyfulValueInfo = {{98, 100}, {328, 350}, {648, 700}};
  return c;
}

// (p1, p2) of every festival request of this class sent since the last clear.
std::vector<std::pair<int, int>> Sent(const MessageSink& sink, uint16_t type) {
  std::vector<std::pair<int, int>> out;
  for (const auto& f : sink.sent()) {
    if (f.type != type) continue;
    std::string reason;
    const std::optional<nlohmann::json> j = protocol::Messages().ByType(type)->from_body(f.body, reason);
    if (j) out.emplace_back((*j)["n_parm_1"].get<int>(), (*j)["n_parm_2"].get<int>());
  }
  return out;
}
using Requests = std::vector<std::pair<int, int>>;

std::vector<RichRun::Kind> KindsOf(const std::string& markup) {
  std::vector<RichRun::Kind> out;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out.push_back(r.kind);
  return out;
}
std::string TextOf(const std::string& markup) {
  std::string s;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) s += r.text;
  return s;
}

class WheelPages : public FestivalHost {
 protected:
  const std::string kView1 = ViewName::CommonNewActivityView1;
  const std::string kView14 = ViewName::CommonNewActivityView14;
  const std::string kView22 = ViewName::CommonNewActivityView22;
  const std::string kView12 = ViewName::CommonNewActivityView12;

  // The festival host's main stage took the scene over, the platform host's plain UI node with
  // it: pages stand under the stage's UI root.
  Node& stage() { return *stage_->GetUiRoot(); }

  WheelPages() {
    MakeCtrl();
    first_charge_ = std::make_unique<RecordingWindow>(ViewName::ChargeFirst);
    vip_ = std::make_unique<RecordingWindow>(ViewName::Vip);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
    wheel = SmallWheel();
    consume.needValue = 200;
    consume.AwardList = {wheel.server.lib.front()};
    consume.clientShowAwards = wheel.clientShowAward;
  }
  ~WheelPages() override {
    for (auto& p : pages_) p->DeleteMe();
  }

  struct Wheel {
    const char* name;
    int type;
    int record;  // its layout record in festival_wheel_ui_cfg
    std::string view;
    uint16_t request;
  };
  std::vector<Wheel> Wheels() const {
    return {{"recharge", T::ChargeTurnTable, 1, kView1, msg_type::CSReqBackstageActTenOp},
            {"bento", T::LoveBento, 2, kView14, msg_type::CSReqMotherDayOpt},
            {"consumption", T::ConsumeTurnTable, 3, kView22, msg_type::CSHungryGhostFestivalReq}};
  }

  // The page of `w` on its layout, placed on the stage, fed the record of `draws` draws.
  ChargeTurnTableRender* Make(const Wheel& w, int draws, std::string award_string = "",
                              std::vector<std::string> records = {}) {
    std::vector<FestivalLayoutRow> rows = {{"festival_wheel_ui_cfg", w.record, {2}}};
    std::unique_ptr<ChargeTurnTableRender> page;
    if (w.type == T::ChargeTurnTable) page = std::make_unique<ChargeTurnTableRender>(w.view, w.type, 2, rows);
    if (w.type == T::LoveBento) page = std::make_unique<LoveBentoRender>(w.view, w.type, 2, rows);
    if (w.type == T::ConsumeTurnTable) page = std::make_unique<ConsumeTurnTableRender>(w.view, w.type, 2, rows);
    page->SetData(Record(w, draws, award_string, records));
    EXPECT_TRUE(page->IsUiCreated()) << w.name;
    stage().addChild(page->TakeView());
    ChargeTurnTableRender* p = page.get();
    pages_.push_back(std::move(page));
    return p;
  }
  FestivalPageRecord Record(const Wheel& w, int draws, const std::string& award_string = "",
                            const std::vector<std::string>& records = {}, int pending = 0) {
    const FestivalCall call{w.view, w.type, 0, &data()};
    if (w.type == T::ConsumeTurnTable) {
      FestivalConsumeWheelRecord r;
      r.surplusCount = draws;
      r.m_nIndex = pending;
      return Data::GetCommonConsumeTurnTable(call, &r, &consume);
    }
    FestivalBentoRecord r;
    r.surplusCount = draws;
    if (!award_string.empty()) r.awardString = award_string;
    r.records = records;
    if (w.type == T::LoveBento) return Data::GetCommonLoveBento(call, &r, &wheel);
    FestivalWheelRecord plain;
    plain.surplusCount = draws;
    plain.awardString = r.awardString;
    plain.records = records;
    return Data::GetCommonChargeTurnTable(call, &plain, &wheel);
  }
  static KindValuePtr Awards(std::vector<int> ids) {
    WheelAwardList list;
    for (int id : ids) list.push_back(Slot(1, 1, 1, id));
    return KindValuePtr::Make(std::move(list));
  }
  bool RechargeAskedFor() const { return first_charge_->IsOpen() || vip_->IsOpen(); }

  WheelDrawConfig wheel;
  ConsumeWheelConfig consume;
  std::unique_ptr<RecordingWindow> first_charge_, vip_;
  std::vector<std::unique_ptr<CommonActivityRender>> pages_;
};

TEST_F(WheelPages, TheRecordsAndRedDotsOfTheFiveKinds) {
  const FestivalCall call{kView1, T::ChargeTurnTable, 0, &data()};
  // Without a record or a config: the default records and no dot.
  FestivalWheelRecord r;
  r.surplusCount = 4;
  for (const FestivalPageRecord& built :
       {Data::GetCommonChargeTurnTable(call, nullptr, &wheel), Data::GetCommonChargeTurnTable(call, &r, nullptr)}) {
    const WheelPageRecord* d = built.As<WheelPageRecord>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nCanNum, 0);
    EXPECT_TRUE(d->tAwardList.empty() && d->tServerRecordList.empty() && !d->nQuestVal);
  }
  EXPECT_EQ(Data::GetCommonChargeTurnTableRemidNum(call, nullptr, &wheel), 0);
  EXPECT_EQ(Data::GetCommonChargeTurnTableRemidNum(call, &r, nullptr), 4);
  EXPECT_EQ(Data::GetCommonMarbleRemidNum(call, &r, nullptr), 0);
  EXPECT_EQ(Data::GetCommonMarbleRemidNum(call, &r, &wheel), 4);

  // The recharge record: slot 8 is another profession's, slot 7's job 0 is everyone's; the wins
  // resolve their index texts (one that is no number names nothing); a short log text pads.
  r.awardString = "3|x|8|7";
  r.records = {"甲|灵石|2", "乙|仙石", ""};
  const FestivalPageRecord wr = Data::GetCommonChargeTurnTable(call, &r, &wheel);
  const auto* w = wr.As<WheelPageRecord>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nCanNum, 4);
  EXPECT_EQ(w->nOnceRechargeNum, 100);
  EXPECT_EQ(w->tShowAwardList.size(), 2u);
  ASSERT_EQ(w->tAwardList.size(), 7u);
  EXPECT_EQ(w->tAwardList.back().id, 107);
  ASSERT_EQ(w->tPersionRecordList.size(), 2u);
  EXPECT_EQ(w->tPersionRecordList[0].id, 103);
  EXPECT_EQ(w->tPersionRecordList[1].id, 107);
  EXPECT_EQ(w->tServerRecordList, (std::vector<std::vector<std::string>>{
                                      {"甲", "灵石", "2"}, {"乙", "仙石", ""}, {"", "", ""}}));
  // Profession 2 sees slot 8 and its win.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  EXPECT_EQ(Data::GetCommonChargeTurnTable(call, &r, &wheel).As<WheelPageRecord>()->tAwardList.size(), 8u);
  EXPECT_EQ(Data::GetCommonChargeTurnTable(call, &r, &wheel).As<WheelPageRecord>()->tPersionRecordList.size(), 3u);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  // An empty server.lib[1]: the personal library is shown.
  WheelDrawConfig personal_only = wheel;
  personal_only.server.lib = {{}};
  EXPECT_EQ(Data::GetCommonChargeTurnTable(call, &r, &personal_only).As<WheelPageRecord>()->tAwardList.front().id, 201);

  // The marble board: the personal slots by index, 10 and 11 the big prize.
  WheelDrawConfig board;
  std::vector<WheelSlotEntry> holes;
  for (int k = 1; k <= 12; ++k) holes.push_back(Slot(2, k, k, 300 + k));
  board.personal.lib = {holes};
  const FestivalPageRecord mr = Data::GetCommonMarble(call, &r, &board);
  const auto* m = mr.As<MarbleRecord>();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->tAwardList.size(), 11u);
  EXPECT_EQ(m->tAwardList[8].id, 309);
  for (int k : {9, 10}) {
    EXPECT_EQ(m->tAwardList[k].id, 7065);
    EXPECT_EQ(m->tAwardList[k].effect, 45);
  }

  // The bento: its quest numbers come with its record into the window's special list.
  FestivalBentoRecord bento;
  bento.surplusCount = 2;
  bento.nQuestVal = 60;
  bento.nQuestCfg = 100;
  data().SetCommonNewActivityTypeData(kView14, T::LoveBento, KindValuePtr::Make(bento), KindValuePtr::Make(wheel));
  const FestivalPageRecord br = data().GetCommonNewActivityTypeData(kView14, T::LoveBento);
  const auto* b = br.As<WheelPageRecord>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->nQuestVal, 60);
  EXPECT_EQ(b->nQuestCfg, 100);
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView14, T::LoveBento), 2);
  EXPECT_FALSE(Data::GetCommonLoveBento(call, nullptr, &wheel).As<WheelPageRecord>()->nQuestVal);

  // The consumption wheel: AwardList[1] as the shown library; its log as it came.
  FestivalConsumeWheelRecord c;
  c.surplusCount = 1;
  c.m_nIndex = 3;
  c.roleAry = {{"丙", 23, 2}};
  const FestivalPageRecord cr = Data::GetCommonConsumeTurnTable(call, &c, &consume);
  const auto* cw = cr.As<ConsumeWheelPageRecord>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->nOnceRechargeNum, 200);
  EXPECT_EQ(cw->tAwardList.size(), 7u);
  EXPECT_EQ(cw->tServerRecordList.size(), 1u);
  EXPECT_EQ(cw->actData->m_nIndex, 3);
  EXPECT_TRUE(cw->tPersionRecordList.empty());
  struct Dot {
    int surplus;
    bool with_config;
    int dot;
  };
  for (const Dot d : {Dot{0, true, 0}, Dot{5, true, 1}, Dot{5, false, 0}}) {
    c.surplusCount = d.surplus;
    EXPECT_EQ(Data::GetCommonConsumeTurnTableRemidNum(call, &c, d.with_config ? &consume : nullptr), d.dot) << d.surplus;
  }

  // The lantern: its dot is lit from one draw's joy value.
  FestivalLanternRecord lantern;
  lantern.lantern_list = {1};
  for (const Dot d : {Dot{99, true, 0}, Dot{100, true, 1}, Dot{950, false, 0}}) {
    lantern.xi_qi_zhi = d.surplus;
    EXPECT_EQ(Data::GetCommonLanternNum(call, &lantern, d.with_config ? &wheel : nullptr), d.dot) << d.surplus;
  }
  const FestivalPageRecord lr = Data::GetCommonLantern(call, &lantern, &wheel);
  const auto* l = lr.As<LanternPageRecord>();
  EXPECT_EQ(l->nCanNum, 950);
  EXPECT_EQ(l->tLanternList.size(), 1u);
  EXPECT_EQ(l->tSeverConfig.JoyfulValueInfo.size(), 3u);
}

TEST_F(WheelPages, EachWheelDrawsTurnsCollectsAndShowsThePopup) {
  for (const Wheel& w : Wheels()) {
    SCOPED_TRACE(w.name);
    sink().ClearSent();
    ChargeTurnTableRender* page = Make(w, 12);
    EXPECT_FALSE(page->m_bTen || page->m_bThisViewReqTurn || page->b_runAction);
    EXPECT_EQ(page->GetSlotCells().size(), 7u) << "another profession's slot has no cell";
    ASSERT_NE(page->GetPointer(), nullptr);
    EXPECT_TRUE(page->IsStartEnabled());

    // A tap on the start area as a player taps it: (1, 1), armed.
    TapNode(page->GetStartArea());
    EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 1}}));
    EXPECT_TRUE(page->m_bThisViewReqTurn);
    // The won slot turns the pointer from rest: 0 degrees to slot 3.
    page->PlayTurnTable(3);
    EXPECT_TRUE(page->b_runAction);
    EXPECT_FALSE(page->m_bThisViewReqTurn);
    EXPECT_FALSE(page->IsStartEnabled());
    TapNode(page->GetStartArea());
    EXPECT_EQ(Sent(sink(), w.request).size(), 1u) << "a turning wheel takes no tap";
    Advance(4.9);
    EXPECT_EQ(Sent(sink(), w.request).size(), 1u);
    Advance(0.2);
    EXPECT_NEAR(page->GetPointer()->getRotation(), 2250, 1e-3);
    // The turn's end collects; the consumption wheel is idle at once, the others await.
    EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 1}, {2, 1}}));
    EXPECT_EQ(page->b_runAction, w.type != T::ConsumeTurnTable);
    // The awards: the popup, idle.
    page->OpenTrunTableView(Awards({103}));
    ASSERT_NE(page->GetPopup(), nullptr);
    EXPECT_TRUE(page->GetPopup()->IsOpen());
    EXPECT_EQ(page->GetPopup()->GetTipsTitle(), "恭喜获得");
    ASSERT_EQ(page->GetPopup()->GetRewardData().size(), 1u);
    EXPECT_EQ(page->GetPopup()->GetRewardData()[0]["id"].AsInt(), 103);
    EXPECT_FALSE(page->b_runAction);
    EXPECT_TRUE(page->IsStartEnabled());
    page->GetPopup()->Close();

    // Resting at 315 degrees (slot 8), a new slot 1 turns 1845 and rests at 0; from -20 it is
    // read as 340 and turns 1820.
    for (const auto& [from, turn] : {std::pair{315.0f, 1845.0}, std::pair{-20.0f, 1820.0}}) {
      page->GetPointer()->setRotation(from);
      page->OnClickActTwoTurnTableStart();
      page->PlayTurnTable(1);
      Advance(5.1);
      EXPECT_NEAR(page->GetPointer()->getRotation() - from, turn, 1e-3) << from;
      EXPECT_NEAR(std::fmod(page->GetPointer()->getRotation(), 360.0), 0, 1e-3) << from;
      page->OpenTrunTableView(Awards({101}));
      page->GetPopup()->Close();
    }
  }
}

TEST_F(WheelPages, WithTooFewDrawsTheRechargeWheelsStillDrawAndAskForRechargeAndTheConsumptionWheelRefuses) {
  for (const Wheel& w : Wheels()) {
    SCOPED_TRACE(w.name);
    sink().ClearSent();
    first_charge_->SetOpen(false);
    vip_->SetOpen(false);
    TakeHints();
    ChargeTurnTableRender* page = Make(w, 9);
    page->OnClickTenToggle();
    EXPECT_TRUE(page->m_bTen);
    page->OnClickActTwoTurnTableStart();
    if (w.type == T::ConsumeTurnTable) {
      EXPECT_TRUE(Sent(sink(), w.request).empty());
      const auto hints = TakeHints();
      ASSERT_EQ(hints.size(), 1u);
      EXPECT_EQ(hints[0].second, "次数不足");
      EXPECT_FALSE(RechargeAskedFor());
    } else {
      EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 10}}));
      // The first-recharge offer lasts (no first-recharge state yet): its window.
      EXPECT_TRUE(first_charge_->IsOpen());
    }
    EXPECT_FALSE(page->m_bThisViewReqTurn);
    const float at = page->GetPointer()->getRotation();
    page->PlayTurnTable(2);
    Advance(5.1);
    EXPECT_EQ(page->GetPointer()->getRotation(), at) << "unarmed: nothing turns";
    EXPECT_FALSE(page->b_runAction);
  }
}

TEST_F(WheelPages, OnlyTheArmedPageTurnsAndOnlyOnceForAFloodOfSlots) {
  const Wheel w = Wheels()[0];
  ChargeTurnTableRender* shown = Make(w, 12);
  ChargeTurnTableRender* rebuilt = Make(w, 12);
  shown->OnClickActTwoTurnTableStart();
  // The other page (another tab, or the page built anew) is not armed: it turns nothing.
  rebuilt->PlayTurnTable(4);
  EXPECT_FALSE(rebuilt->b_runAction);
  // A slot that names nothing leaves the page armed, with a line.
  ClearLog();
  shown->PlayTurnTable(-1);
  EXPECT_TRUE(shown->m_bThisViewReqTurn);
  EXPECT_TRUE(LogHas("names no slot"));
  // A flood of slots in one frame: one turn.
  for (int k = 0; k < 50; ++k) shown->PlayTurnTable(2);
  Advance(5.1);
  EXPECT_NEAR(shown->GetPointer()->getRotation(), 2205, 1e-3);
  EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 1}, {2, 1}}));

  // Without a pointer the page turns nothing and sends no collect; the answer wait gives up.
  ChargeTurnTableRender* bare = Make(w, 12);
  bare->GetPointer()->removeFromParent();
  ASSERT_EQ(bare->GetPointer(), nullptr);
  sink().ClearSent();
  bare->OnClickActTwoTurnTableStart();
  bare->PlayTurnTable(2);
  EXPECT_FALSE(bare->b_runAction);
  Advance(AnswerWait::TimeoutSeconds() + 0.1);
  EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 1}}));
  EXPECT_FALSE(bare->m_bThisViewReqTurn);
  EXPECT_TRUE(bare->IsStartEnabled());
}

TEST_F(WheelPages, ThePopupsButtonsDrawAndCollectWithoutTurningAndReopenItWithTheNewRewards) {
  for (const Wheel& w : Wheels()) {
    SCOPED_TRACE(w.name);
    ChargeTurnTableRender* page = Make(w, 11);
    page->OpenTrunTableView(Awards({101}));
    sink().ClearSent();
    first_charge_->SetOpen(false);
    page->GetPopup()->ClickOne();
    EXPECT_FALSE(page->GetPopup()->IsOpen());
    EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 1}, {2, 1}}));
    const float at = page->GetPointer()->getRotation();
    page->PlayTurnTable(5);
    Advance(5.1);
    EXPECT_EQ(page->GetPointer()->getRotation(), at);
    page->OpenTrunTableView(Awards({104, 105}));
    EXPECT_TRUE(page->GetPopup()->IsOpen());
    EXPECT_EQ(page->GetPopup()->GetRewardData().size(), 2u);
    // Ten with eleven left: both requests, no recharge window.
    sink().ClearSent();
    page->GetPopup()->ClickTen();
    EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 10}, {2, 10}}));
    EXPECT_FALSE(RechargeAskedFor());
  }
  // Nine left: the recharge wheel still sends both and asks for the recharge window between;
  // the consumption wheel refuses.
  for (const Wheel& w : {Wheels()[0], Wheels()[2]}) {
    ChargeTurnTableRender* page = Make(w, 9);
    page->OpenTrunTableView(Awards({101}));
    sink().ClearSent();
    page->GetPopup()->ClickTen();
    if (w.type == T::ConsumeTurnTable) {
      EXPECT_TRUE(Sent(sink(), w.request).empty());
    } else {
      EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 10}, {2, 10}}));
      EXPECT_TRUE(first_charge_->IsOpen());
    }
  }
}

TEST_F(WheelPages, ClosingWhileTheWheelTurnsStopsItAtZeroAndCollectsAtOnce) {
  for (const Wheel& w : Wheels()) {
    SCOPED_TRACE(w.name);
    ChargeTurnTableRender* page = Make(w, 12);
    sink().ClearSent();
    page->DirectStopTurn();
    EXPECT_TRUE(Sent(sink(), w.request).empty()) << "not turning: nothing";
    page->OnClickTenToggle();
    page->OnClickActTwoTurnTableStart();
    page->PlayTurnTable(6);
    Advance(2);
    page->DirectStopTurn();
    EXPECT_EQ(page->GetPointer()->getRotation(), 0);
    EXPECT_EQ(Sent(sink(), w.request), (Requests{{1, 10}, {2, 10}}));
    EXPECT_FALSE(page->b_runAction || page->m_bThisViewReqTurn);
    Advance(5);
    EXPECT_EQ(Sent(sink(), w.request).size(), 2u) << "the stopped turn's end collects nothing";
  }
  // The consumption wheel released while its stored record names a won slot collects it.
  const Wheel w = Wheels()[2];
  auto page = std::make_unique<ConsumeTurnTableRender>(w.view, w.type, 3,
                                                       std::vector<FestivalLayoutRow>{{"festival_wheel_ui_cfg", 3, {3}}});
  page->SetData(Record(w, 12, "", {}, 4));
  page->OnClickTenToggle();
  page->OnClickActTwoTurnTableStart();
  sink().ClearSent();
  page->DeleteMe();
  EXPECT_EQ(Sent(sink(), w.request), (Requests{{2, 10}}));
}

TEST_F(WheelPages, ACollectNamingNoRewardOrNoAnswerAtAllLeavesThePageFreeToDrawAgain) {
  for (const Wheel& w : {Wheels()[0], Wheels()[1]}) {
    SCOPED_TRACE(w.name);
    ChargeTurnTableRender* page = Make(w, 12);
    page->OnClickActTwoTurnTableStart();
    page->PlayTurnTable(2);
    Advance(5.1);
    ASSERT_TRUE(page->b_runAction);
    // A collect of 3 with 2 won slots: the store hands an empty list.
    FestivalWheelRecord answer;
    answer.surplusCount = 11;
    answer.type = 3;
    answer.awardString = "1|2";
    const KindValuePtr awards = KindValuePtr::Make(Data::CollectAwards(&wheel, answer.awardString, answer.type));
    page->OpenTrunTableView(awards);
    EXPECT_FALSE(page->GetPopup()->IsOpen());
    EXPECT_FALSE(page->b_runAction);
    EXPECT_TRUE(page->IsStartEnabled());

    // No answer at all: idle after the wait, with the line.
    page->OnClickActTwoTurnTableStart();
    page->PlayTurnTable(2);
    Advance(5.1);
    ClearLog();
    Advance(AnswerWait::TimeoutSeconds() - 0.5);
    EXPECT_TRUE(page->b_runAction);
    Advance(0.6);
    EXPECT_FALSE(page->b_runAction);
    EXPECT_TRUE(page->IsStartEnabled());
    EXPECT_TRUE(LogHas("[AnswerWait] no answer to"));
  }
}

TEST_F(WheelPages, ACraftedNameInEveryLogRowShowsAsPlainText) {
  const std::string crafted = "{btn;1;领奖;9;9}";
  for (const Wheel& w : Wheels()) {
    SCOPED_TRACE(w.name);
    ChargeTurnTableRender* page = nullptr;
    if (w.type == T::ConsumeTurnTable) {
      page = Make(w, 1);
      FestivalConsumeWheelRecord r;
      r.surplusCount = 1;
      r.roleAry = {{crafted, 900, 2}, {"丁", 999999, 1}};
      page->SetData(Data::GetCommonConsumeTurnTable({w.view, w.type, 0, &data()}, &r, &consume));
    } else {
      page = Make(w, 1, "", {crafted + "|{i;23}|紫"});
    }
    ListView* log = page->GetLogList();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(RunUntil([&] { return log->GetItemAt(1) != nullptr; }, 5));
    auto* row = dynamic_cast<FestivalLogRow*>(log->GetItemAt(1));
    ASSERT_NE(row, nullptr);
    const std::string line = row->Line();
    for (RichRun::Kind k : KindsOf(line)) EXPECT_EQ(k, RichRun::Kind::Text) << line;
    EXPECT_NE(TextOf(line).find(crafted), std::string::npos) << line;
    if (w.type == T::ConsumeTurnTable) {
      EXPECT_NE(TextOf(line).find("强化石*2"), std::string::npos) << line;
      // An item without a config: "error" in green.
      auto* unknown = dynamic_cast<FestivalLogRow*>(log->GetItemAt(2));
      ASSERT_NE(unknown, nullptr);
      EXPECT_NE(unknown->Line().find("{wordcolor;" + C3b2Str(COLOR3B.GREEN) + ";error*1}"), std::string::npos)
          << unknown->Line();
    } else {
      EXPECT_NE(TextOf(line).find("{i;23}"), std::string::npos) << "the reward text is text too";
      // A quality that is no number takes the default colour.
      EXPECT_NE(line.find(C3b2Str(FestivalRichLine::QualityColor(0))), std::string::npos) << line;
    }
  }
}

TEST_F(WheelPages, TheRecordLinkOpensThePlayersWinsAndARedrawRefreshesThem) {
  const Wheel w = Wheels()[0];
  ChargeTurnTableRender* page = Make(w, 3, "3|7");
  ASSERT_NE(page->GetRecordLink(), nullptr);
  EXPECT_EQ(page->GetRecordLink()->getPosition(), (Vec2{285, 50}));
  ASSERT_NE(PersonRecordTip::Instance, nullptr);
  TapNode(page->GetRecordLink());
  ASSERT_TRUE(PersonRecordTip::Instance->IsOpen());
  EXPECT_EQ(PersonRecordTip::Instance->GetTitle(), "我的记录");
  ASSERT_EQ(PersonRecordTip::Instance->GetList().size(), 2u);
  EXPECT_EQ(PersonRecordTip::Instance->GetList()[1]["id"].AsInt(), 107);
  page->SetData(Record(w, 2, "3|7|1"));
  EXPECT_EQ(PersonRecordTip::Instance->GetList().size(), 3u);
  PersonRecordTip::Instance->Close();
  // The bento's link stands lower; the consumption wheel has none.
  EXPECT_EQ(Make(Wheels()[1], 1)->GetRecordLink()->getPosition(), (Vec2{285, 44}));
  EXPECT_EQ(Make(Wheels()[2], 1)->GetRecordLink(), nullptr);
}

TEST_F(WheelPages, ASlotWithoutAPlaceholderGetsNoCellAndOneLine) {
  wheel.server.lib.front().push_back(Slot(1, 9, 9, 109));
  wheel.server.lib.front().push_back(Slot(1, 10, 12, 112));
  ClearLog();
  ChargeTurnTableRender* page = Make(Wheels()[0], 3);
  EXPECT_EQ(page->GetSlotCells().size(), 7u);
  EXPECT_EQ(logging::CapturedCount("has no placeholder in the page layout"), 1u);
  // The cells stand at their placeholders: slot 1 straight above the wheel's centre.
  EXPECT_EQ(page->GetSlotCells()[0]->GetView()->getPosition().x, 320);
}

TEST_F(WheelPages, TheBentoCountsItsFoodAndShowsTheDaysQuest) {
  const Wheel w = Wheels()[1];
  struct Case {
    int64_t val, cfg;
    std::string line;
  };
  const std::vector<Case> cases = {{60, 100, "今日充值进度：60/100"}, {100, 100, "今日充值任务已完成"}, {0, 0, ""}};
  for (const Case& c : cases) {
    data().SetSpecialList(kView14, 1, {c.val, c.cfg});
    ChargeTurnTableRender* page = Make(w, 3);
    auto shown = [&](const char* name) {
      std::string text;
      if (auto* rich = dynamic_cast<RichText*>(page->GetWidgets().at(name).get()))
        for (const RichElement& e : rich->getElements()) text += e.text;
      return text;
    };
    EXPECT_EQ(shown("rich_love_bento"), c.line) << c.val;
    EXPECT_EQ(shown("rich_op_number"), "剩余便当：3份");
  }
  EXPECT_EQ(Make(w, 3)->GetWidgets().count("btn_help"), 0u) << "the bento has no rules button";
}

// The item lookups the festival records and log rows read, in one table (an empty bag counts 0).
TEST_F(WheelPages, TheItemLookupsTheRecordsRead) {
  struct Case {
    int id;
    int type;
    bool config;
    std::string name;
    C3b colour;
    int64_t in_bag;
  };
  const std::vector<Case> cases = {
      {900, 0, true, "强化石", *ITEM_COLOR[1], 0},
      {502, 0, true, "法师石", *ITEM_COLOR[3], 0},
      {424242, 0, false, "error", COLOR3B.GREEN, 0},
      {0, 0, false, "error", COLOR3B.GREEN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ClearLog();
    EXPECT_EQ(ItemData::Instance->GetItemConfig(c.id, c.type) != nullptr, c.config);
    if (c.id > 0 && !c.config) EXPECT_TRUE(LogHas("找不到物品配置")) << "an id without a config says so";
    EXPECT_EQ(ItemData::Instance->GetItemName(c.id), c.name);
    EXPECT_EQ(ItemData::Instance->GetItemColor(c.id), c.colour);
    EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(c.id), c.in_bag);
  }
}

class LanternPage : public WheelPages {
 protected:
  LanternRender* MakeLantern(int64_t joy, std::vector<int32_t> lanterns) {
    auto page = std::make_unique<LanternRender>(kView12, T::Lantern, 5,
                                                std::vector<FestivalLayoutRow>{{"festival_wheel_ui_cfg", 4, {5}}});
    FestivalLanternRecord r;
    r.xi_qi_zhi = joy;
    r.lantern_list = std::move(lanterns);
    page->SetData(Data::GetCommonLantern({kView12, T::Lantern, 0, &data()}, &r, &wheel));
    stage().addChild(page->TakeView());
    LanternRender* p = page.get();
    pages_.push_back(std::move(page));
    return p;
  }
  Node* Widget(LanternRender* page, const char* name) {
    auto it = page->GetWidgets().find(name);
    return it == page->GetWidgets().end() ? nullptr : it->second.get();
  }
};

TEST_F(LanternPage, WithoutLanternsThePageHasNoGridAndNoWorkingButtons) {
  LanternRender* page = MakeLantern(950, {});
  EXPECT_FALSE(page->IsBuilt());
  EXPECT_TRUE(page->GetGridCells().empty());
  sink().ClearSent();
  TapNode(Widget(page, "btn_lantern"));
  EXPECT_TRUE(Sent(sink(), msg_type::CSReqLanternFestival).empty());
}

TEST_F(LanternPage, TheJoyValueAllowsItsFractionOfDrawsAndTheCollectOpensThePopup) {
  LanternRender* page = MakeLantern(950, {1, 2});
  ASSERT_TRUE(page->IsBuilt());
  ASSERT_EQ(page->GetGridCells().size(), 9u);
  for (int key = 0; key < 9; ++key)
    EXPECT_EQ(page->GetGridCells()[key]->GetView()->isVisible(), key != 4) << key;
  auto* consume = dynamic_cast<RichText*>(Widget(page, "rich_consume_num"));
  ASSERT_NE(consume, nullptr);
  std::string shown;
  for (const RichElement& e : consume->getElements()) shown += e.text;
  EXPECT_EQ(shown, "当前喜气值：950（每次消耗100）");

  sink().ClearSent();
  TakeHints();
  TapNode(Widget(page, "btn_lantern"));
  EXPECT_EQ(Sent(sink(), msg_type::CSReqLanternFestival), (Requests{{1, 1}, {2, 1}}));
  page->OnClickTenToggle();
  TapNode(Widget(page, "btn_lantern"));
  EXPECT_EQ(Sent(sink(), msg_type::CSReqLanternFestival).size(), 2u) << "9.5 draws: ten refused";
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "喜气值不足");

  // The collect's awards open the popup (made on first use); an empty list opens nothing.
  page->OpenTrunTableView(KindValuePtr::Make(WheelAwardList{}));
  EXPECT_EQ(page->GetPopup(), nullptr);
  page->OpenTrunTableView(Awards({23}));
  ASSERT_NE(page->GetPopup(), nullptr);
  EXPECT_TRUE(page->GetPopup()->IsOpen());
  sink().ClearSent();
  page->GetPopup()->ClickTen();
  EXPECT_TRUE(Sent(sink(), msg_type::CSReqLanternFestival).empty());
  page->OpenTrunTableView(Awards({23}));
  page->GetPopup()->ClickOne();
  EXPECT_EQ(Sent(sink(), msg_type::CSReqLanternFestival), (Requests{{1, 1}, {2, 1}}));
}

}  // namespace
